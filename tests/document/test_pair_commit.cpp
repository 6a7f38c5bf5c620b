#include "document/CompanionPicture.h"
#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"
#include "document/PairCommit.h"
#include "document/WeatherDocument.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// A save interrupted at each point between its steps leaves a document beside its
// own picture, as a reader finds it; the next save finishes or undoes it cleanly.
class TestPairCommit : public QObject
{
    Q_OBJECT

    static QByteArray Bitmap(QRgb colour)
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        return bytes;
    }

    static WeatherDocument Document(const QString &memo)
    {
        WeatherDocument doc;
        doc.memo = memo;
        return doc;
    }

    static QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static bool Put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // The documents kept aside in folder: every document but weather1.nbf and w.nbf.
    static QStringList KeptDocuments(const QString &folder)
    {
        QStringList kept;
        const QStringList names =
            QDir(folder).entryList({QStringLiteral("*.nbf")}, QDir::Files | QDir::CaseSensitive, QDir::Name);
        for (const QString &name : names) {
            if (name != QLatin1String("weather1.nbf") && name != QLatin1String("w.nbf"))
                kept << QDir(folder).filePath(name);
        }
        return kept;
    }

    // The memo of the document at path and the picture a reader takes for it.
    static std::pair<QString, QByteArray> ReadPair(const QString &path)
    {
        WeatherDocument doc;
        if (!ReadDocumentData(doc, path).GoOn())
            return {};
        return {doc.memo, LoadCompanionPicture(doc.PicturePath, path).bytes};
    }

private slots:
    void interrupted_data()
    {
        // Which files the interrupted save had made; whether its document was in place.
        QTest::addColumn<bool>("pendingDocument");
        QTest::addColumn<bool>("pendingPicture");
        QTest::addColumn<bool>("documentReplaced");
        QTest::newRow("before anything") << false << false << false;
        QTest::newRow("pending document written") << true << false << false;
        QTest::newRow("both pending files written") << true << true << false;
        QTest::newRow("document replaced") << false << true << true;
        QTest::newRow("picture replaced too") << false << false << true;
    }

    void interrupted()
    {
        QFETCH(bool, pendingDocument);
        QFETCH(bool, pendingPicture);
        QFETCH(bool, documentReplaced);

        QTemporaryDir dir;
        const QString documentPath = dir.filePath(QStringLiteral("weather1.nbf"));
        const QString picturePath = FormPicturePath(documentPath);
        const QByteArray oldPicture = Bitmap(qRgb(200, 0, 0));
        const QByteArray newPicture = Bitmap(qRgb(0, 0, 200));
        WeatherDocument old = Document(QStringLiteral("old"));
        QCOMPARE(SaveDocumentWithPicture(old, documentPath, oldPicture), QString());
        const QByteArray oldText = Bytes(documentPath);

        // The state the save was killed in, made by hand.
        const QByteArray newText = FormatDocument(Document(QStringLiteral("new")), picturePath, nullptr);
        QVERIFY(!newText.isEmpty());
        if (pendingDocument)
            QVERIFY(Put(PendingDocumentPath(documentPath), newText));
        if (pendingPicture)
            QVERIFY(Put(PendingPicturePath(documentPath), newPicture));
        if (documentReplaced) {
            QVERIFY(Put(documentPath, newText));
            if (!pendingPicture)
                QVERIFY(Put(picturePath, newPicture));
        }

        const auto expected = documentReplaced ? std::pair{QStringLiteral("new"), newPicture}
                                               : std::pair{QStringLiteral("old"), oldPicture};
        QCOMPARE(ReadPair(documentPath), expected);

        // Finishing leaves the same pair under the final names alone.
        QCOMPARE(FinishInterruptedSave(documentPath), QString());
        QVERIFY(!QFile::exists(PendingDocumentPath(documentPath)));
        QVERIFY(!QFile::exists(PendingPicturePath(documentPath)));
        QCOMPARE(Bytes(documentPath), documentReplaced ? newText : oldText);
        QCOMPARE(Bytes(picturePath), expected.second);
        QCOMPARE(ReadPair(documentPath), expected);

        // The next save from the interrupted state again.
        if (pendingDocument)
            QVERIFY(Put(PendingDocumentPath(documentPath), newText));
        if (pendingPicture)
            QVERIFY(Put(PendingPicturePath(documentPath), newPicture));
        if (documentReplaced && pendingPicture)
            QVERIFY(Put(picturePath, oldPicture));
        const QByteArray thirdPicture = Bitmap(qRgb(0, 200, 0));
        WeatherDocument third = Document(QStringLiteral("third"));
        QString notice;
        QCOMPARE(SaveDocumentWithPicture(third, documentPath, thirdPicture, &notice), QString());
        QCOMPARE(ReadPair(documentPath), std::pair(QStringLiteral("third"), thirdPicture));
        QCOMPARE(Bytes(picturePath), thirdPicture);
        QVERIFY(!QFile::exists(PendingDocumentPath(documentPath)));
        QVERIFY(!QFile::exists(PendingPicturePath(documentPath)));

        // The document the rolled-back save was writing is kept aside with its picture,
        // and the user told where.
        const QStringList kept = KeptDocuments(dir.path());
        QCOMPARE(kept.size(), pendingDocument ? 1 : 0);
        if (pendingDocument) {
            QVERIFY2(notice.contains(QDir::toNativeSeparators(kept.constFirst())), qPrintable(notice));
            QCOMPARE(ReadPair(kept.constFirst()),
                     std::pair(QStringLiteral("new"), pendingPicture ? newPicture : oldPicture));
        } else {
            QCOMPARE(notice, QString());
        }
    }

    // A pending picture without its document is only taken for the document it belongs to.
    void pendingPictureOfAnotherDocument()
    {
        QTemporaryDir dir;
        const QString documentPath = dir.filePath(QStringLiteral("weather1.nbf"));
        const QByteArray picture = Bitmap(qRgb(200, 0, 0));
        WeatherDocument doc = Document(QStringLiteral("one"));
        QCOMPARE(SaveDocumentWithPicture(doc, documentPath, picture), QString());
        QVERIFY(Put(PendingPicturePath(dir.filePath(QStringLiteral("weather2.nbf"))), Bitmap(qRgb(0, 0, 200))));
        QCOMPARE(ReadPair(documentPath), std::pair(QStringLiteral("one"), picture));
    }

    // w.nbf, w.NBF and w share the picture w.BMP. A save of w.NBF interrupted at any point
    // never lends its picture to w.nbf, and a save of w.nbf leaves it for w.NBF to finish.
    void sameStem_data()
    {
        QTest::addColumn<bool>("documentReplaced");
        QTest::newRow("both pending files written") << false;
        QTest::newRow("document replaced") << true;
    }
    void sameStem()
    {
        QFETCH(bool, documentReplaced);
        QTemporaryDir dir;
        const QString lower = dir.filePath(QStringLiteral("w.nbf"));
        const QString upper = dir.filePath(QStringLiteral("w.NBF"));
        const QByteArray oldPicture = Bitmap(qRgb(200, 0, 0));
        const QByteArray newPicture = Bitmap(qRgb(0, 0, 200));
        WeatherDocument old = Document(QStringLiteral("old"));
        QCOMPARE(SaveDocumentWithPicture(old, lower, oldPicture), QString());
        const QByteArray newText = FormatDocument(Document(QStringLiteral("new")), FormPicturePath(upper), nullptr);
        QVERIFY(Put(documentReplaced ? upper : PendingDocumentPath(upper), newText));
        QVERIFY(Put(PendingPicturePath(upper), newPicture));

        QCOMPARE(ReadPair(lower), std::pair(QStringLiteral("old"), oldPicture));
        if (documentReplaced)
            QCOMPARE(ReadPair(upper), std::pair(QStringLiteral("new"), newPicture));
        WeatherDocument again = Document(QStringLiteral("again"));
        QCOMPARE(SaveDocumentWithPicture(again, lower, oldPicture), QString());
        QCOMPARE(ReadPair(lower), std::pair(QStringLiteral("again"), oldPicture));
        QCOMPARE(Bytes(PendingPicturePath(upper)), newPicture);
        QCOMPARE(KeptDocuments(dir.path()), QStringList()); // nothing of w.NBF's kept aside as w.nbf's
    }

    // A pending picture under the name earlier versions gave it (the picture's name +
    // ".pending") is still finished or rolled back once, unless another document of that
    // picture has an unfinished save it may belong to.
    void earlierPendingName_data()
    {
        QTest::addColumn<QString>("pendingDocument"); // "", "own" or "other's": whose pending document stands
        QTest::addColumn<bool>("documentReplaced");
        QTest::newRow("committed") << QString() << true;
        QTest::newRow("rolled back") << QStringLiteral("own") << false;
        QTest::newRow("another document's unfinished save") << QStringLiteral("other's") << false;
    }
    void earlierPendingName()
    {
        QFETCH(QString, pendingDocument);
        QFETCH(bool, documentReplaced);
        QTemporaryDir dir;
        const QString documentPath = dir.filePath(QStringLiteral("w.nbf"));
        const QString picturePath = FormPicturePath(documentPath);
        const QString earlierName = picturePath + QStringLiteral(".pending");
        const QByteArray oldPicture = Bitmap(qRgb(200, 0, 0));
        const QByteArray newPicture = Bitmap(qRgb(0, 0, 200));
        WeatherDocument old = Document(QStringLiteral("old"));
        QCOMPARE(SaveDocumentWithPicture(old, documentPath, oldPicture), QString());
        const QByteArray newText = FormatDocument(Document(QStringLiteral("new")), picturePath, nullptr);
        const QString other = dir.filePath(QStringLiteral("w"));
        if (documentReplaced)
            QVERIFY(Put(documentPath, newText));
        if (pendingDocument == QLatin1String("own"))
            QVERIFY(Put(PendingDocumentPath(documentPath), newText));
        if (pendingDocument == QLatin1String("other's"))
            QVERIFY(Put(PendingDocumentPath(other), newText));
        QVERIFY(Put(earlierName, newPicture));

        const auto expected = documentReplaced ? std::pair{QStringLiteral("new"), newPicture}
                                               : std::pair{QStringLiteral("old"), oldPicture};
        QCOMPARE(ReadPair(documentPath), expected);
        QString notice;
        WeatherDocument third = Document(QStringLiteral("third"));
        QCOMPARE(SaveDocumentWithPicture(third, documentPath, oldPicture, &notice), QString());
        QCOMPARE(ReadPair(documentPath), std::pair(QStringLiteral("third"), oldPicture));
        if (pendingDocument == QLatin1String("other's")) {
            QCOMPARE(Bytes(earlierName), newPicture); // left for w's save to finish
            QCOMPARE(notice, QString());
            return;
        }
        QVERIFY(!QFile::exists(earlierName));
        const QStringList kept = KeptDocuments(dir.path());
        QCOMPARE(kept.size(), pendingDocument.isEmpty() ? 0 : 1);
        if (!kept.isEmpty())
            QCOMPARE(ReadPair(kept.constFirst()), std::pair(QStringLiteral("new"), newPicture));
    }

    // Keeping the document of a rolled-back save aside: one that does not read is kept
    // byte for byte; a keeping aside cut off (its copy made, the save not yet rolled back)
    // is not made twice; a pending document that is empty or no file is no save's.
    void keptAside_data()
    {
        QTest::addColumn<QString>("pending"); // what stands under the pending document's name
        QTest::addColumn<int>("kept");        // how many documents are kept aside afterwards
        QTest::newRow("a document") << QStringLiteral("document") << 1;
        QTest::newRow("bytes that do not read") << QStringLiteral("garbage") << 1;
        QTest::newRow("already kept aside once") << QStringLiteral("kept once") << 1;
        QTest::newRow("an empty file") << QStringLiteral("empty") << 0;
        QTest::newRow("a folder") << QStringLiteral("folder") << 0;
    }
    void keptAside()
    {
        QFETCH(QString, pending);
        QFETCH(int, kept);
        QTemporaryDir dir;
        const QString documentPath = dir.filePath(QStringLiteral("weather1.nbf"));
        const QString pendingPath = PendingDocumentPath(documentPath);
        const QByteArray oldPicture = Bitmap(qRgb(200, 0, 0));
        const QByteArray newPicture = Bitmap(qRgb(0, 0, 200));
        WeatherDocument old = Document(QStringLiteral("old"));
        QCOMPARE(SaveDocumentWithPicture(old, documentPath, oldPicture), QString());
        const QByteArray newText =
            FormatDocument(Document(QStringLiteral("new")), FormPicturePath(documentPath), nullptr);
        const QByteArray garbage("not a document\r\n");
        if (pending == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(pendingPath + QStringLiteral("/inside")));
        else
            QVERIFY(Put(pendingPath, pending == QLatin1String("empty")     ? QByteArray()
                                     : pending == QLatin1String("garbage") ? garbage
                                                                           : newText));
        if (pending != QLatin1String("folder"))
            QVERIFY(Put(PendingPicturePath(documentPath), newPicture));
        if (pending == QLatin1String("kept once")) {
            // The copy a cut-off keeping aside made, under the name it will choose again.
            const QString first = dir.filePath(
                QStringLiteral("weather1-%1.nbf")
                    .arg(QFileInfo(pendingPath).lastModified().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
            WeatherDocument copy = Document(QStringLiteral("new"));
            QCOMPARE(SaveDocumentWithPicture(copy, first, newPicture), QString());
        }

        QString notice;
        WeatherDocument third = Document(QStringLiteral("third"));
        const QString error = SaveDocumentWithPicture(third, documentPath, oldPicture, &notice);
        if (pending == QLatin1String("folder")) {
            QVERIFY2(error.contains(QStringLiteral("削除できません")), qPrintable(error));
            QCOMPARE(notice, QString());
            QCOMPARE(KeptDocuments(dir.path()), QStringList());
            return;
        }
        QCOMPARE(error, QString());
        QCOMPARE(ReadPair(documentPath), std::pair(QStringLiteral("third"), oldPicture));
        const QStringList keptDocuments = KeptDocuments(dir.path());
        QCOMPARE(keptDocuments.size(), kept);
        QCOMPARE(notice.isEmpty(), kept == 0);
        if (pending == QLatin1String("garbage"))
            QCOMPARE(Bytes(keptDocuments.constFirst()), garbage);
        else if (kept == 1)
            QCOMPARE(ReadPair(keptDocuments.constFirst()), std::pair(QStringLiteral("new"), newPicture));
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("*.pending")}, QDir::AllEntries | QDir::Hidden).isEmpty());
    }
};

QTEST_MAIN(TestPairCommit)
#include "test_pair_commit.moc"
