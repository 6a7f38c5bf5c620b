/*
 * Exercises the saving and reading of .nbf documents and their .BMP picture pair on real files in
 * temporary folders. Each test builds a WeatherDocument, usually FilledDocument so that every
 * field is distinct, and saves it with SaveDocument beside a work picture made by WriteBitmap. It
 * then checks the raw bytes, or parses them back with ReadDocumentData or ReadDocument and
 * compares. The failure tests check that a refused or failed save leaves the earlier document and
 * picture byte for byte and leaves no extra file. The reading tests cover malformed, oversized and
 * wrongly tagged files, the search for a usable companion picture, and the reader's line and field
 * rules.
 */
#include "document/CanvasSize.h"
#include "document/Cp932Codec.h"
#include "document/DocumentFile.h"
#include "document/DocumentMessages.h"
#include "document/Folders.h"
#include "document/NewDocument.h"
#include "document/WeatherDocument.h"
#include "document/WorkPicture.h"
#include "document/Workspace.h"
#include "support/TestFiles.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Splits on LF only, so CR stays at the end of each line, which is why the expected lines below
// end in "\r"; a single empty piece after the final LF is dropped, so "a\r\nb\r\n" gives "a\r" and
// "b\r".
QList<QByteArray> PhysicalLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A document with every field filled with a distinct text.
WeatherDocument FilledDocument()
{
    WeatherDocument doc;
    // ClearFields runs first so the tables start cleared before the loops overwrite them; the
    // header fields become "h0", "h1" and so on.
    doc.ClearFields();
    for (int i = 0; i < kHeaderFields; ++i)
        doc.ReportHeader[std::size_t(i)] = QStringLiteral("h%1").arg(i);
    // One counter runs across stations, ships, systems and every series, so no two fields share a
    // text and a field read back into the wrong slot shows as a mismatch.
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
    // The memo holds line breaks, a comma and an empty line, to test quoting that spans several
    // physical lines.
    doc.memo = QStringLiteral("一行目\n二行目, コンマ付き\n\n四行目");
    return doc;
}

} // namespace

class TestDocumentFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Every slot of this class shares m_dir, so the tests that use Path pick file names of their
    // own.
    QString Path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Each row pairs a document path with the picture path FormPicturePath should form. An
    // extension of zero to four letters after the file name's last dot is replaced by ".BMP", and
    // a five-letter extension or no dot keeps the whole name with ".BMP" appended. Dots in folder
    // names, with either kind of slash, never count as the extension.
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

    // NewDocument must return no error and set the document path under the work root's DATA
    // folder. The saved blank file must have exactly 2478 lines: a header of five empty quoted
    // fields, 2475 one-field lines, the picture and memo line, and the version tag.
    void freshDocumentHas2478Lines()
    {
        Workspace ws(Folders(Path("data"), Path("fresh")));
        QVERIFY(NewDocument(ws).isEmpty());
        const QString doc = Path("fresh/DATA/weather1.nbf");
        QCOMPARE(ws.values.DocumentPath, doc);
        QCOMPARE(SaveDocument(ws.document, doc, ws.folders.WorkPicturePath()), QString());

        const QByteArray bytes = ReadBytes(doc);
        QVERIFY(bytes.endsWith("\"Ver.2.0\"\r\n"));
        // Counting CR LF against LF proves there is no bare LF: 2478 lines give 2478 of each.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n')); // every line end is CR LF
        const QList<QByteArray> lines = PhysicalLines(bytes);
        QCOMPARE(lines.size(), 2478);
        QCOMPARE(lines[0], QByteArray("\"\",\"\",\"\",\"\",\"\"\r"));
        for (int i = 1; i <= 2475; ++i)
            QCOMPARE(lines[i], QByteArray("\"\"\r"));
        // The picture line records the absolute picture path that FormPicturePath forms, followed
        // by an empty memo.
        QCOMPARE(lines[2476], "\"" + Path("fresh/DATA/weather1.BMP").toUtf8() + "\",\"\"\r");
        QCOMPARE(lines[2477], QByteArray("\"Ver.2.0\"\r"));
        QCOMPARE(ws.document.PicturePath, Path("fresh/DATA/weather1.BMP"));
        // Saving copies the work picture beside the document, so the two files match byte for
        // byte.
        QCOMPARE(ReadBytes(Path("fresh/DATA/weather1.BMP")), ReadBytes(ws.folders.WorkPicturePath()));

        const QImage blank(ws.folders.WorkPicturePath());
        // The blank work picture has the canvas size and is black; the checked pixel (799, 539)
        // assumes the canvas is at least 800×540.
        QCOMPARE(blank.size(), kCanvasPixels);
        QCOMPARE(blank.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(blank.pixel(799, 539), qRgb(0, 0, 0));
    }

    void unsetFieldsAreEmptyLines()
    {
        // After start-up the tables are unset; a store of the ship sheet sets fields 0 to 5 only.
        WeatherDocument doc;
        // Assigning QString() marks a field as set with empty text, which is written as "". Fields
        // left untouched since start-up stay unset and are written as an empty line.
        for (auto &ship : doc.ships)
            for (int f = 0; f < ShSpare; ++f)
                ship.fields[std::size_t(f)] = QString();
        WriteBitmap(Path("work.bmp"), 0xff000000);
        QCOMPARE(SaveDocument(doc, Path("unset.nbf"), Path("work.bmp")), QString());

        const QList<QByteArray> lines = PhysicalLines(ReadBytes(Path("unset.nbf")));
        QCOMPARE(lines.size(), 2478);
        for (int i = 1; i <= 550; ++i)
            QCOMPARE(lines[i], QByteArray("\r")); // station fields unset
        for (int e = 0; e < kEntries; ++e)
            for (int f = 0; f < kShipFields; ++f)
                QCOMPARE(lines[551 + e * kShipFields + f], QByteArray(f == ShSpare ? "\r" : "\"\"\r"));

        WeatherDocument back;
        QCOMPARE(ReadDocumentData(back, Path("unset.nbf")).outcome, ReadResult::Read);
        // An empty line reads back as a set field with empty text, so the unset state does not
        // survive a round trip.
        QVERIFY(back.ships[54].fields[ShSpare].isSet());
        QCOMPARE(back.ships[54].fields[ShSpare].text(), QString());
        QCOMPARE(back.stations[0].fields[0].text(), QString());
    }

    void roundTripKeepsEveryField()
    {
        WeatherDocument doc = FilledDocument();
        // A comma inside a quoted field must stay in that field.
        doc.ReportHeader[0] = QStringLiteral("山田, 太郎");
        doc.ships[10].fields[ShSpare] = QStringLiteral("spare survives");
        const QByteArray picture = WriteBitmap(Path("work2.bmp"), 0xff336699);
        QCOMPARE(SaveDocument(doc, Path("full.nbf"), Path("work2.bmp")), QString());

        WeatherDocument back;
        QCOMPARE(ReadDocumentData(back, Path("full.nbf")).outcome, ReadResult::Read);
        // Comparing whole documents covers every table; the picture is copied to full.BMP, the
        // name FormPicturePath gives for full.nbf.
        QCOMPARE(back, doc);
        QCOMPARE(back.memo, QStringLiteral("一行目\n二行目, コンマ付き\n\n四行目"));
        QCOMPARE(ReadBytes(Path("full.BMP")), picture);
        // The memo spans four physical lines inside one pair of quotes.
        QCOMPARE(PhysicalLines(ReadBytes(Path("full.nbf"))).size(), 2478 + 3);
    }

    // Every fixed text of the program's windows, keypads and messages (one a line,
    // spaces included) survives cp932 both ways.
    void vocabularyRoundTripsThroughCp932_data()
    {
        QTest::addColumn<QString>("text");
        // vocabulary.txt is read from the source tree that SourceDir gives; a failed open or 300
        // texts or fewer fails the data function, so a missing file cannot pass with no rows.
        QFile file(SourceDir() + "/tests/document/vocabulary.txt");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList texts = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(texts.size() > 300);
        // Each row is named by its text in brackets, so leading or trailing spaces show in the
        // test log.
        for (const QString &t : texts)
            QTest::newRow(qPrintable(QLatin1Char('[') + t + QLatin1Char(']'))) << t;
    }
    void vocabularyRoundTripsThroughCp932()
    {
        QFETCH(QString, text);
        Cp932Codec codec;
        QByteArray bytes;
        // Every vocabulary text is expected to give -1 from Encode and then to decode to exactly
        // the same text.
        QCOMPARE(codec.Encode(text, bytes), qsizetype(-1));
        QCOMPARE(codec.Decode(bytes), text);
    }

    void quoteAndLookAlikes()
    {
        WeatherDocument doc = FilledDocument();
        // A straight double quote cannot be written as it is inside a quoted field; it comes back
        // as U+201D, the right double quotation mark.
        doc.ReportHeader[0] = QStringLiteral("say \"hi\"");
        // The memo mixes the wave dash, the minus sign, the double vertical line, the yen sign and
        // the overline, each of which comes back as the cp932 look-alike shown in the expected
        // memo.
        doc.memo = QStringLiteral("5\u301C10\u2212\u2016 m \u00A5100 \u203E");
        WriteBitmap(Path("work3.bmp"), 0xff000000);
        QCOMPARE(SaveDocument(doc, Path("quote.nbf"), Path("work3.bmp")), QString());

        WeatherDocument back;
        QCOMPARE(ReadDocumentData(back, Path("quote.nbf")).outcome, ReadResult::Read);
        QCOMPARE(back.ReportHeader[0], QStringLiteral("say \u201Dhi\u201D"));
        QCOMPARE(back.ReportHeader[1], doc.ReportHeader[1]); // later fields are not shifted
        // The yen sign and the overline come back as their full-width forms, not as "\\" and "~".
        QCOMPARE(back.memo, QStringLiteral("5\uFF5E10\uFF0D\u2225 m \uFFE5100 \uFFE3"));
        // The stations are compared as well, to show that the substitutions in the header and the
        // memo did not disturb the tables.
        QCOMPARE(back.stations, doc.stations);
    }

    // Each row puts one character cp932 cannot carry in the memo or the first header field. The
    // error must give the field where named, the position counted from 1, and the character. For
    // example, the emoji after "晴れ\n" is the 4th character, with the newline counted and the emoji
    // counted as one.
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
        WriteBitmap(Path("work4.bmp"), 0xff000000);
        // A good pair, keep.nbf and keep.BMP, is made first and the picture is then rewritten in
        // another colour, so a refused save that touched either file would show.
        WeatherDocument old = FilledDocument();
        QCOMPARE(SaveDocument(old, Path("keep.nbf"), Path("work4.bmp")), QString());
        const QByteArray before = ReadBytes(Path("keep.nbf"));
        const QByteArray pictureBefore = WriteBitmap(Path("keep.BMP"), 0xff123456);

        WeatherDocument doc = FilledDocument();
        doc.memo = memo;
        doc.ReportHeader[0] = header;
        // The refused save must leave both files unchanged and PicturePath empty; the successful
        // saves in other tests are the ones that set it.
        const QString error = SaveDocument(doc, Path("keep.nbf"), Path("work4.bmp"));
        QVERIFY2(error.contains(expected), qPrintable(error));
        QCOMPARE(ReadBytes(Path("keep.nbf")), before);
        QCOMPARE(ReadBytes(Path("keep.BMP")), pictureBefore);
        QCOMPARE(doc.PicturePath, QString());
    }

    void failedWriteLeavesOldFilesIntact()
    {
        const QByteArray work = WriteBitmap(Path("work5.bmp"), 0xff00ff00);
        WeatherDocument doc = FilledDocument();
        QCOMPARE(SaveDocument(doc, Path("atomic.nbf"), Path("work5.bmp")), QString());
        const QByteArray docBefore = ReadBytes(Path("atomic.nbf"));
        const QByteArray picBefore = ReadBytes(Path("atomic.BMP"));

        // Missing work picture: nothing is touched.
        doc.memo = QStringLiteral("changed");
        // With the work picture missing, the save fails and the document keeps its old bytes.
        QVERIFY(!SaveDocument(doc, Path("atomic.nbf"), Path("missing.bmp")).isEmpty());
        QCOMPARE(ReadBytes(Path("atomic.nbf")), docBefore);

        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("atomic*")}, QDir::Files).size(), 2); // no temp left
    }

    // A disk that fills up anywhere in either file: the old pair stays byte for
    // byte, the save says so, and no temporary file is left behind. An empty
    // document (10 KB) and a tiny picture fit the write buffers whole, so only a
    // flushed and checked write sees their failure.
    void fullDiskLeavesOldPairIntact_data()
    {
        // Each row gives the picture size, whether the document is filled or cleared, and the byte
        // limit that FileSizeLimit sets for the second save only.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<qint64>("limit");
        const QSize full(800, 540);
        const QSize tiny(4, 3);
        QTest::newRow("nothing fits") << full << true << qint64(0);
        QTest::newRow("4 KB") << full << true << qint64(4096);
        QTest::newRow("middle of the picture") << full << true << qint64(800 * 540 * 2);
        QTest::newRow("small picture fits, document does not") << tiny << true << qint64(4096);
        // A small pair stays in the write buffers until the very end.
        QTest::newRow("small pair, nothing fits") << tiny << false << qint64(0);
        QTest::newRow("small pair, 4 KB") << tiny << false << qint64(4096);
    }
    void fullDiskLeavesOldPairIntact()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, filled);
        QFETCH(qint64, limit);
        // A folder of its own, so the final count sees only work.bmp, pair.nbf and pair.BMP.
        QTemporaryDir dir;
        const QString work = dir.filePath("work.bmp");
        WriteBitmap(work, 0xff00ff00, picture.width(), picture.height());
        WeatherDocument doc = FilledDocument();
        if (!filled)
            doc.ClearFields();
        const QString file = dir.filePath("pair.nbf");
        QCOMPARE(SaveDocument(doc, file, work), QString());
        const QByteArray docBefore = ReadBytes(file);
        const QByteArray picBefore = ReadBytes(dir.filePath("pair.BMP"));

        // The work picture changes colour and the memo changes, so a save that reached the disk
        // would differ from the old pair.
        WriteBitmap(work, 0xffff0000, picture.width(), picture.height());
        doc.memo = QStringLiteral("changed");
        // Guards the premise of the small-pair rows: if FormatDocument produced 16000 bytes or
        // more, those rows would no longer test a failure that is seen only when the data is
        // flushed.
        QVERIFY(filled || FormatDocument(doc, file, nullptr).size() < 16000);
        QString error;
        {
            // FileSizeLimit lives only for this block, so the reads and the folder listing after
            // it run without the limit.
            FileSizeLimit small(limit);
            error = SaveDocument(doc, file, work);
        }
        QVERIFY2(error.contains(QStringLiteral("書き込めません")), qPrintable(error));
        QCOMPARE(ReadBytes(file), docBefore);
        QCOMPARE(ReadBytes(dir.filePath("pair.BMP")), picBefore);
        // The document in memory keeps its new memo after the failed save.
        QCOMPARE(doc.memo, QStringLiteral("changed"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3); // no temporary file left
    }

    // The blank work picture on a full disk: the old picture stays, the reason is told.
    void workPictureOnAFullDisk()
    {
        // EnsureWorkFolders must succeed before the old work picture, a small 80×54 one, is put in
        // place.
        const Folders folders(Path("data"), Path("wfull"));
        QCOMPARE(folders.EnsureWorkFolders(), QString());
        const QByteArray old = WriteBitmap(folders.WorkPicturePath(), 0xff336699, 80, 54);
        QString error;
        {
            FileSizeLimit small(4096);
            // With 4096 bytes allowed, ClearWorkPicture fails; the old picture must remain, and
            // the TENKIZU folder must hold no file other than NBFWORK.JPG.
            error = ClearWorkPicture(folders);
        }
        QVERIFY2(error.contains(QStringLiteral("書き込めません")), qPrintable(error));
        QCOMPARE(ReadBytes(folders.WorkPicturePath()), old);
        QCOMPARE(QDir(folders.TenkizuFolder()).entryList(QDir::Files), QStringList{"NBFWORK.JPG"});
    }

    // A name ending in ".BMP" would make the document its own picture: refused
    // before anything is written.
    void pictureNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("upper case") << "report.BMP";
        QTest::newRow("lower case") << "report.bmp";
        QTest::newRow("mixed case") << "report.Bmp";
    }
    // The check ignores case: upper, lower and mixed case are all refused, and the error must
    // mention ".BMP" and the given name. The old file stays as it was, and only the two files made
    // here exist afterwards.
    void pictureNameIsRefused()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString target = dir.filePath(name);
        const QByteArray old = WriteBitmap(target, 0xff445566);
        const QString work = dir.filePath("work.bmp");
        WriteBitmap(work, 0xff000000);
        WeatherDocument doc = FilledDocument();
        const QString error = SaveDocument(doc, target, work);
        QVERIFY2(error.contains(QStringLiteral(".BMP")) && error.contains(name), qPrintable(error));
        QCOMPARE(ReadBytes(target), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
        QCOMPARE(doc.PicturePath, QString());
    }

    // A folder whose name cp932 cannot carry: the file records the picture's bare
    // name, and the reader finds it beside the document.
    void folderNameOutsideCp932()
    {
        QTemporaryDir dir;
        // The save must succeed; the file records only "w.BMP", while PicturePath in memory keeps
        // the full path.
        const QString folder = dir.filePath(QStringLiteral("jürgen 한"));
        QVERIFY(QDir().mkpath(folder));
        const QByteArray picture = WriteBitmap(dir.filePath("work.bmp"), 0xff0000ff);
        WeatherDocument doc = FilledDocument();
        QCOMPARE(SaveDocument(doc, folder + "/w.nbf", dir.filePath("work.bmp")), QString());
        QCOMPARE(doc.PicturePath, folder + "/w.BMP");
        QVERIFY(ReadBytes(folder + "/w.nbf").contains("\r\n\"w.BMP\",\""));

        // ReadDocument must resolve the bare recorded name beside the document and copy that
        // picture to the work picture path.
        Folders folders(dir.filePath("data"), dir.filePath("root"));
        WeatherDocument back;
        QCOMPARE(ReadDocument(back, folder + "/w.nbf", folders).outcome, ReadResult::Read);
        QCOMPARE(back.PicturePath, QStringLiteral("w.BMP"));
        QCOMPARE(ReadBytes(folders.WorkPicturePath()), picture);
    }

    void fileNameOutsideCp932IsRefused()
    {
        QTemporaryDir dir;
        WriteBitmap(dir.filePath("work.bmp"), 0xff0000ff);
        WeatherDocument doc = FilledDocument();
        // The file name itself cannot be encoded, so the error names the file and its 3rd
        // character, and the folder still holds only work.bmp.
        const QString error = SaveDocument(doc, dir.filePath(QStringLiteral("天気한.nbf")), dir.filePath("work.bmp"));
        QVERIFY2(error.contains(QStringLiteral("「天気한.nbf」の 3 文字目「한」")), qPrintable(error));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"work.bmp"});
    }

    // A relative recorded path is the document's neighbour, not the current folder's.
    void relativePictureResolvesBesideDocument()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("doc")));
        QVERIFY(QDir().mkpath(dir.filePath("elsewhere")));
        const QByteArray mine = WriteBitmap(dir.filePath("doc/shared.BMP"), 0xff112233);
        WriteBitmap(dir.filePath("elsewhere/shared.BMP"), 0xffddeeff);
        WriteBitmap(dir.filePath("work.bmp"), 0xff000000);
        WeatherDocument doc = FilledDocument();
        QCOMPARE(SaveDocument(doc, dir.filePath("doc/m.nbf"), dir.filePath("work.bmp")), QString());
        QVERIFY(QFile::remove(dir.filePath("doc/m.BMP")));
        QByteArray bytes = ReadBytes(dir.filePath("doc/m.nbf"));
        // Replacing the recorded absolute path with a bare name makes the record relative; m.BMP
        // was removed first, so shared.BMP is the only candidate.
        bytes.replace(dir.filePath("doc/m.BMP").toUtf8(), "shared.BMP");
        WriteBytes(dir.filePath("doc/m.nbf"), bytes);

        const QString before = QDir::currentPath();
        // The current folder moves to elsewhere, which holds a different shared.BMP, and is
        // restored before any check, so a failed check cannot leave the process in that folder.
        QVERIFY(QDir::setCurrent(dir.filePath("elsewhere")));
        Folders folders(dir.filePath("data"), dir.filePath("root"));
        WeatherDocument back;
        const ReadResult r = ReadDocument(back, dir.filePath("doc/m.nbf"), folders);
        QDir::setCurrent(before);
        QCOMPARE(r.outcome, ReadResult::Read);
        QCOMPARE(ReadBytes(folders.WorkPicturePath()), mine);
    }

    // Only a complete bitmap of sane size is taken as the recorded picture;
    // otherwise the one beside the document, then the picture message.
    void recordedPictureMustBeACompleteBitmap_data()
    {
        // Each row is the content of the file that the record names; none of them is a usable
        // bitmap.
        QTest::addColumn<QByteArray>("recorded");
        QTemporaryDir dir;
        // good is a complete 40×30 bitmap in a folder that is removed when this function ends; the
        // rows keep copies of its bytes only.
        const QByteArray good = WriteBitmap(dir.filePath("g.bmp"), 0xff808080, 40, 30);
        QTest::newRow("two bytes") << QByteArray("BM");
        QTest::newRow("text starting BM") << QByteArray("BMW and other cars\n").repeated(100);
        QTest::newRow("cut short") << good.left(good.size() / 2);
        QByteArray lyingHeight = good;
        // A bitmap file keeps its height little-endian at offset 22, so these two bytes make
        // 0x012C.
        lyingHeight[22] = char(0x2c); // 300 rows where the data holds 30
        lyingHeight[23] = char(0x01);
        QTest::newRow("header claims more rows") << lyingHeight;
        // A complete file, refused for its width alone.
        QTest::newRow("too wide") << WriteBitmap(dir.filePath("w.bmp"), 0xff808080, 5000, 1);
        QByteArray junkData = good;
        junkData[10] = char(0xff); // pixel data said to start beyond the file
        junkData[11] = char(0xff);
        QTest::newRow("data offset beyond the file") << junkData;
    }
    void recordedPictureMustBeACompleteBitmap()
    {
        QFETCH(QByteArray, recorded);
        QTemporaryDir dir;
        WriteBitmap(dir.filePath("work.bmp"), 0xff000000);
        WeatherDocument doc = FilledDocument();
        QCOMPARE(SaveDocument(doc, dir.filePath("m.nbf"), dir.filePath("work.bmp")), QString());
        // A good m.BMP stands beside the document while the record is rewritten to name bad.BMP,
        // which holds the row's bytes.
        const QByteArray beside = WriteBitmap(dir.filePath("m.BMP"), 0xff00aa00);
        WriteBytes(dir.filePath("bad.BMP"), recorded);
        QByteArray bytes = ReadBytes(dir.filePath("m.nbf"));
        bytes.replace(dir.filePath("m.BMP").toUtf8(), dir.filePath("bad.BMP").toUtf8());
        WriteBytes(dir.filePath("m.nbf"), bytes);

        Folders folders(dir.filePath("data"), dir.filePath("root"));
        WeatherDocument back;
        // The first read must take the neighbour m.BMP, and FindCompanionPicture, given the
        // recorded path, must choose the same file.
        QCOMPARE(ReadDocument(back, dir.filePath("m.nbf"), folders).outcome, ReadResult::Read);
        QCOMPARE(ReadBytes(folders.WorkPicturePath()), beside);
        QCOMPARE(FindCompanionPicture(back.PicturePath, dir.filePath("m.nbf")), dir.filePath("m.BMP"));

        QVERIFY(QFile::remove(dir.filePath("m.BMP")));
        // With the neighbour removed, no picture is usable: the read reports PictureFailed, the
        // bad bytes are never copied, and the work picture is a blank of canvas size.
        QCOMPARE(ReadDocument(back, dir.filePath("m.nbf"), folders).outcome, ReadResult::PictureFailed);
        QVERIFY(ReadBytes(folders.WorkPicturePath()) != recorded);
        QCOMPARE(QImage(folders.WorkPicturePath()).size(), kCanvasPixels);
    }

    void versionTagOtherThanCurrent()
    {
        WeatherDocument doc = FilledDocument();
        WriteBitmap(Path("work6.bmp"), 0xff000000);
        QCOMPARE(SaveDocument(doc, Path("old.nbf"), Path("work6.bmp")), QString());
        QByteArray bytes = ReadBytes(Path("old.nbf"));
        // With another version tag the tables are still read, but the result is VersionWarning
        // with the version message, and GoOn lets the caller continue.
        bytes.replace("\"Ver.2.0\"", "\"Ver.1.0\"");
        WriteBytes(Path("old.nbf"), bytes);

        Folders folders(Path("data"), Path("w6"));
        WeatherDocument back;
        const ReadResult r = ReadDocument(back, Path("old.nbf"), folders);
        QCOMPARE(r.outcome, ReadResult::VersionWarning);
        QCOMPARE(r.message, DocumentMessages::kVersionError);
        QVERIFY(r.GoOn());
        QCOMPARE(back.stations, doc.stations);

        // No tag at all is the same case.
        bytes.chop(QByteArray("\"Ver.1.0\"\r\n").size());
        // The chop removes the tag line and its CR LF, so the file ends just after the memo line.
        WriteBytes(Path("old.nbf"), bytes);
        QCOMPARE(ReadDocument(back, Path("old.nbf"), folders).outcome, ReadResult::VersionWarning);
    }

    void malformedFileLeavesDocumentAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The rows break the layout at the very start, inside the stations, and in a memo whose
        // quote never closes, so the reader reaches the end of the file with the memo still open.
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("ends in the stations") << QByteArray("\"a\",\"b\",\"c\",\"d\",\"e\"\r\n\"1\"\r\n\"2\"\r\n");
        QTest::newRow("memo quote never closed") << QByteArray("\"\",\"\",\"\",\"\",\"\"\r\n") +
                                                        QByteArray("\"\"\r\n").repeated(2475) +
                                                        QByteArray("\"x.BMP\",\"memo without end\r\n");
    }
    void malformedFileLeavesDocumentAlone()
    {
        QFETCH(QByteArray, content);
        WriteBytes(Path("bad.nbf"), content);
        WeatherDocument doc = FilledDocument();
        const WeatherDocument before = doc;
        // Each case must give Malformed with the version message and GoOn false, and the document
        // must equal the copy taken before, so a failed read changes nothing.
        const ReadResult r = ReadDocument(doc, Path("bad.nbf"), Folders(Path("data"), Path("w7")));
        QCOMPARE(r.outcome, ReadResult::Malformed);
        QCOMPARE(r.message, DocumentMessages::kVersionError);
        QVERIFY(!r.GoOn());
        QCOMPARE(doc, before);
    }

    void missingFileIsAnOpenError()
    {
        WeatherDocument doc = FilledDocument();
        const WeatherDocument before = doc;
        // A file that does not exist gives OpenFailed with the open message, and the document
        // stays as it was.
        const ReadResult r = ReadDocument(doc, Path("nothing-here.nbf"), Folders(Path("data"), Path("w8")));
        QCOMPARE(r.outcome, ReadResult::OpenFailed);
        QCOMPARE(r.message, DocumentMessages::kOpenError);
        QCOMPARE(doc, before);
    }

    void lfOnlyLineEndsAndUnquotedFields()
    {
        // Only LF ends the lines here. The year field and the station value " 1013 " are unquoted
        // with spaces around them and come back without the spaces; the empty line after them
        // reads as an empty text.
        QByteArray content = "\"n\", 2026 ,\"12\",\"13\",\"09\"\n";
        content += " 1013 \n\n";
        content += QByteArray("\"\"\n").repeated(2475 - 2);
        // Inside the quoted memo, a CR LF is read back as a single LF.
        content += "\"p.BMP\",\"a\r\nb\"\n\"Ver.2.0\"\n";
        WriteBytes(Path("lf.nbf"), content);
        WeatherDocument doc;
        QCOMPARE(ReadDocumentData(doc, Path("lf.nbf")).outcome, ReadResult::Read);
        QCOMPARE(doc.ReportHeader[1], QStringLiteral("2026"));
        QCOMPARE(doc.stations[0].fields[0].text(), QStringLiteral("1013"));
        QCOMPARE(doc.stations[0].fields[1].text(), QString());
        QCOMPARE(doc.memo, QStringLiteral("a\nb"));
    }

    void companionPicture()
    {
        // Written in one folder, then the pair moved to another one.
        const QByteArray red = WriteBitmap(Path("work9.bmp"), 0xffff0000);
        WeatherDocument doc = FilledDocument();
        QDir().mkpath(Path("a"));
        QDir().mkpath(Path("b"));
        QCOMPARE(SaveDocument(doc, Path("a/m.nbf"), Path("work9.bmp")), QString());
        // Both files move to b, so the recorded path a/m.BMP no longer exists and the reader must
        // fall back to m.BMP beside the document.
        QVERIFY(QFile::rename(Path("a/m.nbf"), Path("b/m.nbf")));
        QVERIFY(QFile::rename(Path("a/m.BMP"), Path("b/m.BMP")));

        Folders folders(Path("data"), Path("w9"));
        WeatherDocument back;
        ReadResult r = ReadDocument(back, Path("b/m.nbf"), folders);
        QCOMPARE(r.outcome, ReadResult::Read);
        QCOMPARE(ReadBytes(folders.WorkPicturePath()), red);

        // Recorded path not a bitmap (the document itself): never copied; the one beside is used.
        QByteArray bytes = ReadBytes(Path("b/m.nbf"));
        // The record now names b/m.nbf itself, a file that exists but is not a bitmap.
        bytes.replace(Path("a/m.BMP").toUtf8(), Path("b/m.nbf").toUtf8());
        WriteBytes(Path("b/m.nbf"), bytes);
        QCOMPARE(ReadDocument(back, Path("b/m.nbf"), folders).outcome, ReadResult::Read);
        QCOMPARE(ReadBytes(folders.WorkPicturePath()), red);

        // Neither exists: picture error, data read, work picture blank.
        QVERIFY(QFile::remove(Path("b/m.BMP")));
        // Even when the picture fails, the tables are read; GoOn is false, so the caller stops.
        r = ReadDocument(back, Path("b/m.nbf"), folders);
        QCOMPARE(r.outcome, ReadResult::PictureFailed);
        QCOMPARE(r.message, DocumentMessages::kPictureError);
        QVERIFY(!r.GoOn());
        QCOMPARE(back.stations, doc.stations);
        const QImage blank(folders.WorkPicturePath());
        QCOMPARE(blank.size(), kCanvasPixels);
        QCOMPARE(blank.pixel(400, 300), qRgb(0, 0, 0));
    }

    // A valid header in front of a huge file: refused after reading at most the
    // limit, never copied.
    void oversizedPictureIsRefused()
    {
        QTemporaryDir dir;
        WriteBitmap(dir.filePath("m.BMP"), 0xff808080, 40, 30);
        QFile big(dir.filePath("m.BMP"));
        QVERIFY(big.open(QIODevice::ReadWrite));
        QVERIFY(big.resize(kMaxPictureBytes + 1)); // sparse: the header stays, the rest reads as zeros
        big.close();
        // With no recorded path, FindCompanionPicture looks at m.BMP beside m.nbf and must still
        // find nothing.
        QCOMPARE(FindCompanionPicture(QString(), dir.filePath("m.nbf")), QString());
        QVERIFY(!LoadCompanionPicture(dir.filePath("m.BMP"), dir.filePath("m.nbf")).IsFound());
    }

    // A file too large to be a document is refused after reading at most the limit; a
    // device that never ends is not a file and is not read at all.
    void oversizedFileIsRefused()
    {
        QTemporaryDir dir;
        QFile big(dir.filePath("big.nbf"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte over kMaxDocumentBytes gives Malformed with the version message, not
        // OpenFailed.
        QVERIFY(big.resize(kMaxDocumentBytes + 1)); // sparse: nothing written
        big.close();
        WeatherDocument doc = FilledDocument();
        const WeatherDocument before = doc;
        ReadResult r = ReadDocumentData(doc, big.fileName());
        QCOMPARE(r.outcome, ReadResult::Malformed);
        QCOMPARE(r.message, DocumentMessages::kVersionError);
        QCOMPARE(doc, before);

        // /dev/zero is not a regular file and never ends; the read must report OpenFailed, and the
        // 20-second bound catches a reader that tries to read it whole.
        if (!QFileInfo::exists(QStringLiteral("/dev/zero")))
            QSKIP("no /dev/zero here");
        QElapsedTimer timer;
        timer.start();
        r = ReadDocumentData(doc, QStringLiteral("/dev/zero"));
        QCOMPARE(r.outcome, ReadResult::OpenFailed);
        QVERIFY(timer.elapsed() < 20000);
        QCOMPARE(doc, before);
    }

    // Spaces before a field are skipped; text after a closing quote up to the
    // separator is ignored; CR alone ends a line as well.
    void readerFieldRules()
    {
        // Spaces before "n" are skipped and "tail" is dropped; the spaces around "2026" are
        // skipped; x"y" after "12" is ignored up to the comma, so the next header field is still
        // "13". Each line ends with CR alone.
        QByteArray content = "  \"n\"tail,   \"2026\" ,\"12\"x\"y\",\"13\",\"09\"\r";
        // Spaces inside the quotes are kept, giving "a b"; 2474 empty fields follow, so this line
        // is the first of the 2475.
        content += "   \"a b\"  ignored\r";
        content += QByteArray("\"\"\r").repeated(2475 - 1);
        // "after" following the picture name's closing quote is ignored, giving "p.BMP".
        content += "\"p.BMP\"after,\"memo\"\r\"Ver.2.0\"\r";
        WriteBytes(Path("rules.nbf"), content);
        WeatherDocument doc;
        QCOMPARE(ReadDocumentData(doc, Path("rules.nbf")).outcome, ReadResult::Read);
        QCOMPARE(doc.ReportHeader[0], QStringLiteral("n"));
        QCOMPARE(doc.ReportHeader[1], QStringLiteral("2026"));
        QCOMPARE(doc.ReportHeader[2], QStringLiteral("12"));
        QCOMPARE(doc.ReportHeader[3], QStringLiteral("13"));
        QCOMPARE(doc.stations[0].fields[0].text(), QStringLiteral("a b"));
        QCOMPARE(doc.PicturePath, QStringLiteral("p.BMP"));
        QCOMPARE(doc.memo, QStringLiteral("memo"));
    }

    // A file cut short reports the line it ended on, whatever its line ends.
    void malformedFileNamesItsLine_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR") << QByteArray("\r");
    }
    void malformedFileNamesItsLine()
    {
        QFETCH(QByteArray, lineEnd);
        WriteBytes(Path("short.nbf"), "\"a\",\"b\",\"c\",\"d\",\"e\"" + lineEnd + ("\"1\"" + lineEnd).repeated(9));
        WeatherDocument doc;
        const ReadResult r = ReadDocumentData(doc, Path("short.nbf"));
        QCOMPARE(r.outcome, ReadResult::Malformed);
        QVERIFY2(r.detail.endsWith(QStringLiteral("(line 11)")), qPrintable(r.detail));
    }

    // Without a work root the folders would be made at the top of the file system.
    void emptyWorkRootIsRefused()
    {
        // Both an empty root and "/" are refused by EnsureWorkFolders with a message naming the
        // work folder, and ClearWorkPicture must return exactly the same message.
        for (const QString &root : {QString(), QStringLiteral("/")}) {
            const Folders folders(Path("data"), root);
            const QString error = folders.EnsureWorkFolders();
            QVERIFY2(error.contains(QStringLiteral("作業フォルダー")), qPrintable(error));
            QCOMPARE(ClearWorkPicture(folders), error);
        }
    }

    // Start-up reasons are Japanese like every other message.
    void workFolderFailureIsJapanese()
    {
        // A plain file stands where the work root should be, so the folders cannot be made, and
        // ClearWorkPicture must report that in Japanese.
        WriteBytes(Path("not-a-folder"), "x");
        const Folders folders(Path("data"), Path("not-a-folder"));
        const QString error = ClearWorkPicture(folders);
        QVERIFY2(error.contains(QStringLiteral("作成できません")), qPrintable(error));
    }

    // The document layer stands below the plot and window layers.
    void documentLayerIncludesNothingAbove()
    {
        // Scans every .h and .cpp directly in src/document as text and fails on any include of a
        // higher layer or of QtWidgets; requiring more than 10 files guards against a wrong
        // SourceDir that finds nothing.
        QDirIterator it(SourceDir() + "/src/document", {"*.h", "*.cpp"}, QDir::Files);
        int files = 0;
        while (it.hasNext()) {
            const QString file = it.next();
            ++files;
            const QByteArray text = ReadBytes(file);
            for (const char *above : {"#include \"plot/", "#include \"mapwin/", "#include \"app/", "#include \"sheets/",
                                      "#include \"auxiliary/", "#include <QtWidgets", "#include <QWidget"})
                QVERIFY2(!text.contains(above), qPrintable(file + QStringLiteral(": ") + QLatin1String(above)));
        }
        QVERIFY(files > 10);
    }

    void newDocumentKeepsPicturePath()
    {
        // Starting from a filled document with its own picture path and document path, NewDocument
        // must reset the path to the work root's DATA/weather1.nbf, clear the memo and leave the
        // ship spare fields set. It must also keep PicturePath as it was and write the work
        // picture.
        Workspace ws(Folders(Path("data"), Path("w10")));
        ws.document = FilledDocument();
        ws.document.PicturePath = QStringLiteral("/old/place.BMP");
        ws.values.DocumentPath = QStringLiteral("/somewhere/else.nbf");
        QVERIFY(NewDocument(ws).isEmpty());
        QCOMPARE(ws.values.DocumentPath, Path("w10/DATA/weather1.nbf"));
        QCOMPARE(ws.document.PicturePath, QStringLiteral("/old/place.BMP"));
        QCOMPARE(ws.document.memo, QString());
        QVERIFY(ws.document.ships[3].fields[ShSpare].isSet());
        QVERIFY(QFileInfo(Path("w10/TENKIZU/NBFWORK.JPG")).isFile());
    }
};

// QTEST_GUILESS_MAIN runs without a QApplication, as none of these tests opens a window.
QTEST_GUILESS_MAIN(TestDocumentFile)
#include "test_document_file.moc"
