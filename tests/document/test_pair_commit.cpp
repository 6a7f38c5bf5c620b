#include "document/CompanionPicture.h"
#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"
#include "document/PairCommit.h"
#include "document/WeatherDocument.h"

#include <QBuffer>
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
            QVERIFY(Put(PendingPicturePath(picturePath), newPicture));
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
        QVERIFY(!QFile::exists(PendingPicturePath(picturePath)));
        QCOMPARE(Bytes(documentPath), documentReplaced ? newText : oldText);
        QCOMPARE(Bytes(picturePath), expected.second);
        QCOMPARE(ReadPair(documentPath), expected);

        // The next save from the interrupted state again.
        if (pendingDocument)
            QVERIFY(Put(PendingDocumentPath(documentPath), newText));
        if (pendingPicture)
            QVERIFY(Put(PendingPicturePath(picturePath), newPicture));
        if (documentReplaced && pendingPicture)
            QVERIFY(Put(picturePath, oldPicture));
        const QByteArray thirdPicture = Bitmap(qRgb(0, 200, 0));
        WeatherDocument third = Document(QStringLiteral("third"));
        QCOMPARE(SaveDocumentWithPicture(third, documentPath, thirdPicture), QString());
        QCOMPARE(ReadPair(documentPath), std::pair(QStringLiteral("third"), thirdPicture));
        QCOMPARE(Bytes(picturePath), thirdPicture);
        QVERIFY(!QFile::exists(PendingDocumentPath(documentPath)));
        QVERIFY(!QFile::exists(PendingPicturePath(picturePath)));
    }

    // A pending picture without its document is only taken for the document it belongs to.
    void pendingPictureOfAnotherDocument()
    {
        QTemporaryDir dir;
        const QString documentPath = dir.filePath(QStringLiteral("weather1.nbf"));
        const QByteArray picture = Bitmap(qRgb(200, 0, 0));
        WeatherDocument doc = Document(QStringLiteral("one"));
        QCOMPARE(SaveDocumentWithPicture(doc, documentPath, picture), QString());
        QVERIFY(Put(PendingPicturePath(FormPicturePath(dir.filePath(QStringLiteral("weather2.nbf")))),
                    Bitmap(qRgb(0, 0, 200))));
        QCOMPARE(ReadPair(documentPath), std::pair(QStringLiteral("one"), picture));
    }
};

QTEST_MAIN(TestPairCommit)
#include "test_pair_commit.moc"
