#include "document/Cp932Codec.h"
#include "document/DocumentFile.h"
#include "document/DocumentMessages.h"
#include "document/Folders.h"
#include "document/NewDocument.h"
#include "document/WeatherDocument.h"
#include "document/Workspace.h"
#include "plot/MapGeometry.h"
#include "support/TestFiles.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

QList<QByteArray> physicalLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A document with every field filled with a distinct text.
WeatherDocument filledDocument()
{
    WeatherDocument doc;
    doc.ClearFields();
    for (int i = 0; i < kHeaderFields; ++i)
        doc.header[std::size_t(i)] = QStringLiteral("h%1").arg(i);
    int n = 0;
    auto fill = [&n](auto &entries) {
        for (auto &e : entries)
            for (auto &f : e.fields)
                f = QString::number(++n);
    };
    fill(doc.stations);
    fill(doc.ships);
    fill(doc.systems);
    for (auto &s : doc.series)
        fill(s.points);
    doc.memo = QStringLiteral("一行目\n二行目, コンマ付き\n\n四行目");
    return doc;
}

} // namespace

class TestDocumentFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void formPicturePath_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("picture");
        QTest::newRow("nbf") << "/d/DATA/weather1.nbf"
                             << "/d/DATA/weather1.BMP";
        QTest::newRow("two-letter extension") << "/d/a.ab"
                                              << "/d/a.BMP";
        QTest::newRow("one-letter extension") << "/d/a.b"
                                              << "/d/a.BMP";
        QTest::newRow("four-letter extension") << "/d/a.abcd"
                                               << "/d/a.BMP";
        QTest::newRow("no dot") << "/d/report"
                                << "/d/report.BMP";
        QTest::newRow("dot too far back") << "/d/a.abcde"
                                          << "/d/a.abcde.BMP";
        QTest::newRow("trailing dot") << "/d/name."
                                      << "/d/name.BMP";
        QTest::newRow("dot in the folder stays") << "/d/v1.2/ab"
                                                 << "/d/v1.2/ab.BMP";
        QTest::newRow("dot in a Windows folder stays") << "C:\\v.1\\ab"
                                                       << "C:\\v.1\\ab.BMP";
        QTest::newRow("last dot counts") << "/d/a.b.nbf"
                                         << "/d/a.b.BMP";
    }
    void formPicturePath()
    {
        QFETCH(QString, document);
        QFETCH(QString, picture);
        QCOMPARE(FormPicturePath(document), picture);
    }

    void freshDocumentHas2478Lines()
    {
        Workspace ws(Folders(path("data"), path("fresh")));
        QVERIFY(NewDocument(ws).isEmpty());
        const QString doc = path("fresh/DATA/weather1.nbf");
        QCOMPARE(ws.values.DocumentPath, doc);
        QCOMPARE(SaveDocument(ws.document, doc, ws.folders.WorkPicturePath()), QString());

        const QByteArray bytes = ReadBytes(doc);
        QVERIFY(bytes.endsWith("\"Ver.2.0\"\r\n"));
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n')); // every line end is CR LF
        const QList<QByteArray> lines = physicalLines(bytes);
        QCOMPARE(lines.size(), 2478);
        QCOMPARE(lines[0], QByteArray("\"\",\"\",\"\",\"\",\"\"\r"));
        for (int i = 1; i <= 2475; ++i)
            QCOMPARE(lines[i], QByteArray("\"\"\r"));
        QCOMPARE(lines[2476], "\"" + path("fresh/DATA/weather1.BMP").toUtf8() + "\",\"\"\r");
        QCOMPARE(lines[2477], QByteArray("\"Ver.2.0\"\r"));
        QCOMPARE(ws.document.picturePath, path("fresh/DATA/weather1.BMP"));
        QCOMPARE(ReadBytes(path("fresh/DATA/weather1.BMP")), ReadBytes(ws.folders.WorkPicturePath()));

        const QImage blank(ws.folders.WorkPicturePath());
        QCOMPARE(blank.size(), kCanvasPixels);
        QCOMPARE(blank.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(blank.pixel(799, 539), qRgb(0, 0, 0));
    }

    void unsetFieldsAreEmptyLines()
    {
        // After start-up the tables are unset; a store of the ship sheet sets fields 0 to 5 only.
        WeatherDocument doc;
        for (auto &ship : doc.ships)
            for (int f = 0; f < ShSpare; ++f)
                ship.fields[std::size_t(f)] = QString();
        WriteBitmap(path("work.bmp"), 0xff000000);
        QCOMPARE(SaveDocument(doc, path("unset.nbf"), path("work.bmp")), QString());

        const QList<QByteArray> lines = physicalLines(ReadBytes(path("unset.nbf")));
        QCOMPARE(lines.size(), 2478);
        for (int i = 1; i <= 550; ++i)
            QCOMPARE(lines[i], QByteArray("\r")); // station fields unset
        for (int e = 0; e < kEntries; ++e)
            for (int f = 0; f < kShipFields; ++f)
                QCOMPARE(lines[551 + e * kShipFields + f], QByteArray(f == ShSpare ? "\r" : "\"\"\r"));

        WeatherDocument back;
        QCOMPARE(ReadDocumentData(back, path("unset.nbf")).outcome, ReadResult::Read);
        QVERIFY(back.ships[54].fields[ShSpare].isSet());
        QCOMPARE(back.ships[54].fields[ShSpare].text(), QString());
        QCOMPARE(back.stations[0].fields[0].text(), QString());
    }

    void roundTripKeepsEveryField()
    {
        WeatherDocument doc = filledDocument();
        doc.header[0] = QStringLiteral("山田, 太郎");
        doc.ships[10].fields[ShSpare] = QStringLiteral("spare survives");
        const QByteArray picture = WriteBitmap(path("work2.bmp"), 0xff336699);
        QCOMPARE(SaveDocument(doc, path("full.nbf"), path("work2.bmp")), QString());

        WeatherDocument back;
        QCOMPARE(ReadDocumentData(back, path("full.nbf")).outcome, ReadResult::Read);
        QCOMPARE(back, doc);
        QCOMPARE(back.memo, QStringLiteral("一行目\n二行目, コンマ付き\n\n四行目"));
        QCOMPARE(ReadBytes(path("full.BMP")), picture);
        // The memo spans four physical lines inside one pair of quotes.
        QCOMPARE(physicalLines(ReadBytes(path("full.nbf"))).size(), 2478 + 3);
    }

    // Every fixed text of the program's windows, keypads and messages (one a line,
    // spaces included) survives cp932 both ways.
    void vocabularyRoundTripsThroughCp932_data()
    {
        QTest::addColumn<QString>("text");
        QFile file(SourceDir() + "/tests/document/vocabulary.txt");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList texts = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(texts.size() > 300);
        for (const QString &t : texts)
            QTest::newRow(qPrintable(QLatin1Char('[') + t + QLatin1Char(']'))) << t;
    }
    void vocabularyRoundTripsThroughCp932()
    {
        QFETCH(QString, text);
        Cp932Codec codec;
        QByteArray bytes;
        QCOMPARE(codec.Encode(text, bytes), qsizetype(-1));
        QCOMPARE(codec.Decode(bytes), text);
    }

    void quoteAndLookAlikes()
    {
        WeatherDocument doc = filledDocument();
        doc.header[0] = QStringLiteral("say \"hi\"");
        doc.memo = QStringLiteral("5\u301C10\u2212\u2016 m");
        WriteBitmap(path("work3.bmp"), 0xff000000);
        QCOMPARE(SaveDocument(doc, path("quote.nbf"), path("work3.bmp")), QString());

        WeatherDocument back;
        QCOMPARE(ReadDocumentData(back, path("quote.nbf")).outcome, ReadResult::Read);
        QCOMPARE(back.header[0], QStringLiteral("say \u201Dhi\u201D"));
        QCOMPARE(back.header[1], doc.header[1]); // later fields are not shifted
        QCOMPARE(back.memo, QStringLiteral("5\uFF5E10\uFF0D\u2225 m"));
        QCOMPARE(back.stations, doc.stations);
    }

    void unencodableCharacterIsRefused_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("expected");
        QTest::newRow("emoji in memo") << QStringLiteral("晴れ\n😀") << QString()
                                       << QStringLiteral("気象メモ の 4 文字目「😀」");
        QTest::newRow("rare kanji in the entrant name")
            << QString() << QStringLiteral("𠮷田") << QStringLiteral("各地の天気（入力者氏名） の 1 文字目「𠮷」");
        QTest::newRow("hangul") << QStringLiteral("ab한") << QString() << QStringLiteral("3 文字目「한」");
    }
    void unencodableCharacterIsRefused()
    {
        QFETCH(QString, memo);
        QFETCH(QString, header);
        QFETCH(QString, expected);
        WriteBitmap(path("work4.bmp"), 0xff000000);
        WeatherDocument old = filledDocument();
        QCOMPARE(SaveDocument(old, path("keep.nbf"), path("work4.bmp")), QString());
        const QByteArray before = ReadBytes(path("keep.nbf"));
        const QByteArray pictureBefore = WriteBitmap(path("keep.BMP"), 0xff123456);

        WeatherDocument doc = filledDocument();
        doc.memo = memo;
        doc.header[0] = header;
        const QString error = SaveDocument(doc, path("keep.nbf"), path("work4.bmp"));
        QVERIFY2(error.contains(expected), qPrintable(error));
        QCOMPARE(ReadBytes(path("keep.nbf")), before);
        QCOMPARE(ReadBytes(path("keep.BMP")), pictureBefore);
        QCOMPARE(doc.picturePath, QString());
    }

    void failedWriteLeavesOldFilesIntact()
    {
        const QByteArray work = WriteBitmap(path("work5.bmp"), 0xff00ff00);
        WeatherDocument doc = filledDocument();
        QCOMPARE(SaveDocument(doc, path("atomic.nbf"), path("work5.bmp")), QString());
        const QByteArray docBefore = ReadBytes(path("atomic.nbf"));
        const QByteArray picBefore = ReadBytes(path("atomic.BMP"));

        // Missing work picture: nothing is touched.
        doc.memo = QStringLiteral("changed");
        QVERIFY(!SaveDocument(doc, path("atomic.nbf"), path("missing.bmp")).isEmpty());
        QCOMPARE(ReadBytes(path("atomic.nbf")), docBefore);

        // A disk that fills up in the middle of the document: the picture (small)
        // fits, the document does not. Neither file may change.
        WriteBitmap(path("work5.bmp"), 0xffff0000);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const QString error = SaveDocument(doc, path("atomic.nbf"), path("work5.bmp"));
        setrlimit(RLIMIT_FSIZE, &old);
        QVERIFY(!error.isEmpty());
        QCOMPARE(ReadBytes(path("atomic.nbf")), docBefore);
        QCOMPARE(ReadBytes(path("atomic.BMP")), picBefore);
        QVERIFY(work != ReadBytes(path("work5.bmp")));
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("atomic*")}, QDir::Files).size(), 2); // no temp left
    }

    void versionTagOtherThanCurrent()
    {
        WeatherDocument doc = filledDocument();
        WriteBitmap(path("work6.bmp"), 0xff000000);
        QCOMPARE(SaveDocument(doc, path("old.nbf"), path("work6.bmp")), QString());
        QByteArray bytes = ReadBytes(path("old.nbf"));
        bytes.replace("\"Ver.2.0\"", "\"Ver.1.0\"");
        WriteBytes(path("old.nbf"), bytes);

        Folders folders(path("data"), path("w6"));
        WeatherDocument back;
        const ReadResult r = ReadDocument(back, path("old.nbf"), folders);
        QCOMPARE(r.outcome, ReadResult::VersionWarning);
        QCOMPARE(r.message, DocumentMessages::kVersionError);
        QVERIFY(r.GoOn());
        QCOMPARE(back.stations, doc.stations);

        // No tag at all is the same case.
        bytes.chop(QByteArray("\"Ver.1.0\"\r\n").size());
        WriteBytes(path("old.nbf"), bytes);
        QCOMPARE(ReadDocument(back, path("old.nbf"), folders).outcome, ReadResult::VersionWarning);
    }

    void malformedFileLeavesDocumentAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("ends in the stations") << QByteArray("\"a\",\"b\",\"c\",\"d\",\"e\"\r\n\"1\"\r\n\"2\"\r\n");
        QTest::newRow("memo quote never closed") << QByteArray("\"\",\"\",\"\",\"\",\"\"\r\n") +
                                                        QByteArray("\"\"\r\n").repeated(2475) +
                                                        QByteArray("\"x.BMP\",\"memo without end\r\n");
    }
    void malformedFileLeavesDocumentAlone()
    {
        QFETCH(QByteArray, content);
        WriteBytes(path("bad.nbf"), content);
        WeatherDocument doc = filledDocument();
        const WeatherDocument before = doc;
        const ReadResult r = ReadDocument(doc, path("bad.nbf"), Folders(path("data"), path("w7")));
        QCOMPARE(r.outcome, ReadResult::Malformed);
        QCOMPARE(r.message, DocumentMessages::kVersionError);
        QVERIFY(!r.GoOn());
        QCOMPARE(doc, before);
    }

    void missingFileIsAnOpenError()
    {
        WeatherDocument doc = filledDocument();
        const WeatherDocument before = doc;
        const ReadResult r = ReadDocument(doc, path("nothing-here.nbf"), Folders(path("data"), path("w8")));
        QCOMPARE(r.outcome, ReadResult::OpenFailed);
        QCOMPARE(r.message, DocumentMessages::kOpenError);
        QCOMPARE(doc, before);
    }

    void lfOnlyLineEndsAndUnquotedFields()
    {
        QByteArray content = "\"n\", 2026 ,\"12\",\"13\",\"09\"\n";
        content += " 1013 \n\n";
        content += QByteArray("\"\"\n").repeated(2475 - 2);
        content += "\"p.BMP\",\"a\r\nb\"\n\"Ver.2.0\"\n";
        WriteBytes(path("lf.nbf"), content);
        WeatherDocument doc;
        QCOMPARE(ReadDocumentData(doc, path("lf.nbf")).outcome, ReadResult::Read);
        QCOMPARE(doc.header[1], QStringLiteral("2026"));
        QCOMPARE(doc.stations[0].fields[0].text(), QStringLiteral("1013"));
        QCOMPARE(doc.stations[0].fields[1].text(), QString());
        QCOMPARE(doc.memo, QStringLiteral("a\nb"));
    }

    void companionPicture()
    {
        // Written in one folder, then the pair moved to another one.
        const QByteArray red = WriteBitmap(path("work9.bmp"), 0xffff0000);
        WeatherDocument doc = filledDocument();
        QDir().mkpath(path("a"));
        QDir().mkpath(path("b"));
        QCOMPARE(SaveDocument(doc, path("a/m.nbf"), path("work9.bmp")), QString());
        QVERIFY(QFile::rename(path("a/m.nbf"), path("b/m.nbf")));
        QVERIFY(QFile::rename(path("a/m.BMP"), path("b/m.BMP")));

        Folders folders(path("data"), path("w9"));
        WeatherDocument back;
        ReadResult r = ReadDocument(back, path("b/m.nbf"), folders);
        QCOMPARE(r.outcome, ReadResult::Read);
        QCOMPARE(ReadBytes(folders.WorkPicturePath()), red);

        // Recorded path not a bitmap (the document itself): never copied; the one beside is used.
        QByteArray bytes = ReadBytes(path("b/m.nbf"));
        bytes.replace(path("a/m.BMP").toUtf8(), path("b/m.nbf").toUtf8());
        WriteBytes(path("b/m.nbf"), bytes);
        QCOMPARE(ReadDocument(back, path("b/m.nbf"), folders).outcome, ReadResult::Read);
        QCOMPARE(ReadBytes(folders.WorkPicturePath()), red);

        // Neither exists: picture error, data read, work picture blank.
        QVERIFY(QFile::remove(path("b/m.BMP")));
        r = ReadDocument(back, path("b/m.nbf"), folders);
        QCOMPARE(r.outcome, ReadResult::PictureFailed);
        QCOMPARE(r.message, DocumentMessages::kPictureError);
        QVERIFY(!r.GoOn());
        QCOMPARE(back.stations, doc.stations);
        const QImage blank(folders.WorkPicturePath());
        QCOMPARE(blank.size(), kCanvasPixels);
        QCOMPARE(blank.pixel(400, 300), qRgb(0, 0, 0));
    }

    void newDocumentKeepsPicturePath()
    {
        Workspace ws(Folders(path("data"), path("w10")));
        ws.document = filledDocument();
        ws.document.picturePath = QStringLiteral("/old/place.BMP");
        ws.values.DocumentPath = QStringLiteral("/somewhere/else.nbf");
        QVERIFY(NewDocument(ws).isEmpty());
        QCOMPARE(ws.values.DocumentPath, path("w10/DATA/weather1.nbf"));
        QCOMPARE(ws.document.picturePath, QStringLiteral("/old/place.BMP"));
        QCOMPARE(ws.document.memo, QString());
        QVERIFY(ws.document.ships[3].fields[ShSpare].isSet());
        QVERIFY(QFileInfo(path("w10/TENKIZU/NBFWORK.JPG")).isFile());
    }
};

QTEST_GUILESS_MAIN(TestDocumentFile)
#include "test_document_file.moc"
