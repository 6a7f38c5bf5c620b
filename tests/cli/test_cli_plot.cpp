/*
 * Runs the command-line trace, check and render commands end to end and checks their exit status,
 * standard output, standard error and written files. Most tests call the command in process
 * through Run; RunProcess starts the built program as a separate process. Every document,
 * companion bitmap and output goes into one temporary folder for the whole run. initTestCase must
 * run first, because it fills the fixture data folder that most tests pass with --data-dir. Traces
 * are checked three ways: against a pass on a recording canvas, against fixed expected lines, and
 * against golden files in the source tree.
 */
#include "cli/CliCommands.h"
#include "cli/PlotCommands.h"
#include "document/DocumentFile.h"
#include "document/SharedValues.h"
#include "document/WeatherDocument.h"
#include "plot/RecordingCanvas.h"
#include "support/CliRun.h"
#include "support/PlotFixture.h"
#include "support/TestFiles.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// nimbora-cli trace, check and render: output formats, exit statuses, files.
namespace {

// Builds the exact stop message for an invalid value by putting the field's name in front of the
// fixed text. Tests compare it with check output, the trace's final message line, or render's
// standard error.
QString Stop(const QString &what)
{
    return what + QStringLiteral("データに不正な値が存在します。描画を中止します。");
}

// Compares red, green and blue only and ignores alpha, so an opaque constant matches pixels read
// back from a PNG. With the default tolerance of 0, only exact matches are counted.
int CountColour(const QImage &image, QRgb colour, int tolerance = 0)
{
    // The pixels are scanned row by row, so the cost is width times height; an 800 by 540 map
    // means 432000 calls to pixel().
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) <= tolerance && std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
                std::abs(qBlue(p) - qBlue(colour)) <= tolerance)
                ++n;
        }
    }
    return n;
}

} // namespace

// Shares one temporary folder across all tests, so a later test that saves under a name already
// used replaces the earlier file.
class TestCliPlot : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Empty until initTestCase sets it; tests that pass --data-dir rely on that order.
    QString m_fixture; // folder with the small data files

    // Only joins the name to the temporary folder; it neither creates nor checks the file.
    QString Path(const QString &name) const { return m_dir.filePath(name); }

    // Saves doc as name (with a companion picture of one colour) and returns its path.
    QString Save(WeatherDocument doc, const QString &name, QRgb picture = 0xff000000u)
    {
        // Each document gets its own companion bitmap, named after it, in the same folder.
        const QString work = Path(name + QStringLiteral(".work.bmp"));
        // 800 by 540 is the picture size that the render tests expect back as the map size.
        WriteBitmap(work, picture, 800, 540);
        // A failed save only logs a warning, so the test then sees the failure through the
        // command's status, not here.
        const QString error = SaveDocument(doc, Path(name), work);
        if (!error.isEmpty())
            qWarning() << error;
        // The path is returned even when saving failed.
        return Path(name);
    }

private slots:
    void initTestCase()
    {
        // Without a usable temporary folder, every later path would be wrong, so the whole test
        // case stops here.
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(Path("fixture")));
        m_fixture = Path("fixture");
        // The object is built only for what it writes into the folder; Q_UNUSED keeps the compiler
        // from warning that it is otherwise unused.
        PlotFixture fixture(m_fixture);
        Q_UNUSED(fixture);
    }

    void traceListsEveryOperation()
    {
        const QString doc = Save(FullDocument(), "full.nbf");
        // Runs once for the draw mode and once for the erase mode, so both traces are held to the
        // same format.
        for (const bool erase : {false, true}) {
            QStringList args{"trace", doc};
            if (erase)
                args << "--erase";
            // No --data-dir is given, so the program reads its installed data, the same files
            // InstalledDataFiles returns below.
            const CliRun r = Run(args);
            QCOMPARE(r.status, 0);
            QCOMPARE(r.err, QString());
            QVERIFY(r.out.endsWith(u'\n'));
            // chopped(1) drops the final newline, so split yields no empty last element that the
            // format check would reject.
            const QStringList lines = r.out.chopped(1).split(u'\n');

            // The same operations as the pass on a recording canvas.
            WeatherDocument again;
            QCOMPARE(ReadDocumentData(again, doc).outcome, ReadResult::Read);
            RecordingCanvas canvas;
            const PlotFiles installed = InstalledDataFiles();
            // The mode argument is 0 for erase and 1 for draw, matching the --erase option. The
            // trace must equal the canvas lines in order and in number.
            QCOMPARE(PlotWeatherMap(canvas, again, installed, erase ? 0 : 1, kDrawingColour).status,
                     PlotResult::Completed);
            QCOMPARE(lines, canvas.Lines());

            // Matches a space and a signed number with exactly three decimals, for example "
            // -12.500".
            const QString n = QStringLiteral(" -?\\d+\\.\\d{3}");
            // Points take two numbers. Lines, circles and boxes take four, followed by a six-digit
            // lowercase hex colour. A line may also end in an integer pen width. The only other
            // form allowed is a fillmode line.
            const QRegularExpression format(QStringLiteral("^(point%1%1|line%1%1%1%1|circle%1%1%1%1|box%1%1%1%1) "
                                                           "[0-9a-f]{6}$|^line%1%1%1%1 [0-9a-f]{6} \\d+$|"
                                                           "^fillmode (transparent|solid)$")
                                                .arg(n));
            for (const QString &line : lines)
                QVERIFY2(format.match(line).hasMatch(), qPrintable(line));
            QVERIFY(lines.contains(QStringLiteral("fillmode transparent")));
            // Every kind of operation occurs; lines carry their whole pen width.
            for (const char *kind : {"point ", "line ", "circle ", "box "})
                QVERIFY(!lines.filter(QRegularExpression(QStringLiteral("^") + QLatin1String(kind))).isEmpty());
            // More than 100 lines end in a pen width of 1, so the width field is printed in
            // practice, not just allowed by the format.
            QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^line .* 1$"))).size() > 100);
            // Colour ff8000 appears only when drawing. With --erase no line carries it, so "no
            // such line" equals the erase flag.
            QCOMPARE(lines.filter(QLatin1String("ff8000")).isEmpty(), erase);
        }
    }

    void traceNumberFormat()
    {
        WeatherDocument doc;
        // With every field cleared, only the one pressure system set below adds anything beyond
        // the fixed parts of the map.
        doc.ClearFields();
        doc.systems[0].fields[PsLatitude] = QStringLiteral("35");
        doc.systems[0].fields[PsLongitude] = QStringLiteral("140");
        // Uses the small fixture data files, so the coordinates below stay the same whatever data
        // is installed.
        const CliRun r = Run({"trace", Save(doc, "system.nbf"), "--data-dir", m_fixture});
        QCOMPARE(r.status, 0);
        const QStringList lines = r.out.split(u'\n');
        // These exact lines pin both the coordinates that the fixture data give for latitude 35,
        // longitude 140 and the three-decimal, lowercase-hex output format.
        QVERIFY(lines.contains(QStringLiteral("line 154.000 105.415 156.000 107.415 ff8000 1")));
        QVERIFY(lines.contains(QStringLiteral("circle 154.000 10.000 2.000 1.000 008080")));
        QVERIFY(lines.contains(QStringLiteral("box 307.683 173.924 400.000 300.000 000000")));
        QVERIFY(lines.contains(QStringLiteral("point 10.000 10.000 008080")));
    }

    void traceStopsAtAnInvalidValue()
    {
        WeatherDocument doc;
        doc.ClearFields();
        // "13" in station 2's auxiliary wind force field is the only invalid value in the
        // document.
        doc.stations[2].fields[StAuxForce] = QStringLiteral("13");
        const QString file = Save(doc, "invalid.nbf");

        // --data-dir is placed before the document here and after it in the erase run, so options
        // are accepted in either position.
        const CliRun draw = Run({"trace", "--data-dir", m_fixture, file});
        QCOMPARE(draw.status, 1);
        // Drawing ends with a single message line that names the field, after all the operations
        // drawn before the stop.
        QVERIFY(draw.out.endsWith(QStringLiteral("\nmessage ") + Stop(QStringLiteral("補助観測地の風力")) + u'\n'));
        QCOMPARE(draw.out.count(QStringLiteral("message ")), 1);
        QCOMPARE(draw.err, QString());

        // Erasing also stops with status 1, but it prints no message line.
        const CliRun erase = Run({"trace", file, "--erase", "--data-dir", m_fixture});
        QCOMPARE(erase.status, 1);
        QVERIFY(!erase.out.contains(QLatin1String("message")));
        QCOMPARE(erase.err, QString());
        // The same operations up to the stop.
        QCOMPARE(erase.out.count(u'\n'), draw.out.count(u'\n') - 1);
    }

    void unreadableInput_data()
    {
        QTest::addColumn<QString>("command");
        // "document" replaces the document path with one that does not exist; any other value
        // names a data file in the case's own data folder.
        QTest::addColumn<QString>("broken"); // "document" or the data file
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason"); // a pattern found in standard error
        // Every case runs for each of the three commands, so all of them must report read failures
        // the same way.
        for (const char *command : {"trace", "check", "render"}) {
            const QByteArray c(command);
            // "<missing>" is a marker meaning "delete the file". It is never written as content.
            QTest::newRow(c + " missing document") << command << "document" << QByteArray("<missing>") << "absent.nbf";
            QTest::newRow(c + " missing station file")
                << command << "OBSV_PT2.DAT" << QByteArray("<missing>") << "OBSV_PT2.DAT";
            QTest::newRow(c + " station file not a number")
                << command << "OBSV_PT2.DAT" << QByteArray("1,2\n3,4\n5,six\n") << "OBSV_PT2.DAT の 3 行目";
            QTest::newRow(c + " station file too short")
                << command << "OBSV_PT2.DAT" << QByteArray("1,2\n999,0\n")
                << "OBSV_PT2.DAT の 2 行目.*観測地の位置が 55 件必要なところ 1 件しかありません";
            QTest::newRow(c + " station file without marker")
                << command << "OBSV_PT2.DAT" << QByteArray("1,1\n").repeated(60)
                << "OBSV_PT2.DAT の 57 行目.*観測地の位置が 56 件を超えても区切り 999 がありません";
            QTest::newRow(c + " missing base map")
                << command << "JAPANMAP.DAT" << QByteArray("<missing>") << "JAPANMAP.DAT";
            // The second line, "20", ends before its second number.
            QTest::newRow(c + " base map ends early")
                << command << "JAPANMAP.DAT" << QByteArray("10,10\n20") << "JAPANMAP.DAT の 2 行目";
        }
    }
    void unreadableInput()
    {
        QFETCH(QString, command);
        QFETCH(QString, broken);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        // Each case gets its own data folder, so breaking a file here leaves m_fixture intact for
        // other tests.
        QTemporaryDir data;
        PlotFixture fixture(data.path());
        Q_UNUSED(fixture);
        QString document = Save(FullDocument(), "readable.nbf");
        if (broken == QLatin1String("document")) {
            // absent.nbf is never created, so the document itself cannot be read.
            document = Path("absent.nbf");
        } else {
            // The file is removed first, so the new content replaces it entirely, or no file
            // remains when the marker says "missing".
            QFile::remove(data.filePath(broken));
            if (content != "<missing>")
                WriteBytes(data.filePath(broken), content);
        }
        QStringList args{command, document, "--data-dir", data.path()};
        const QString output = Path("unreadable.png");
        // Deleting any earlier output means the final check proves render wrote nothing, not that
        // a leftover is absent.
        QFile::remove(output);
        if (command == QLatin1String("render"))
            args << "-o" << output;
        const CliRun r = Run(args);
        // Status 2, with nothing on standard output, means nothing was traced or checked before
        // the failure.
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(QRegularExpression(reason)), qPrintable(r.err));
        QCOMPARE(r.out, QString());
        QVERIFY(!QFileInfo::exists(output));
    }

    void unusableArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("trace without document") << QStringList{"trace"};
        QTest::newRow("trace with --all") << QStringList{"trace", "x.nbf", "--all"};
        QTest::newRow("trace with two documents") << QStringList{"trace", "x.nbf", "y.nbf"};
        QTest::newRow("check with --erase") << QStringList{"check", "x.nbf", "--erase"};
        QTest::newRow("data dir without value") << QStringList{"check", "x.nbf", "--data-dir"};
        QTest::newRow("render without output") << QStringList{"render", "x.nbf"};
        // Only this extension is refused; PNG and PDF outputs are accepted in the render tests.
        QTest::newRow("render to jpeg") << QStringList{"render", "x.nbf", "-o", "x.jpg"};
        QTest::newRow("render -o without value") << QStringList{"render", "x.nbf", "-o"};
    }
    void unusableArguments()
    {
        QFETCH(QStringList, args);
        const CliRun r = Run(args);
        QCOMPARE(r.status, 2);
        QVERIFY(!r.err.isEmpty());
        QCOMPARE(r.out, QString());
    }

    void checkReportsFirstOrEveryInvalidValue()
    {
        // The full sample document passes, and check prints exactly one line.
        const CliRun ok = Run({"check", Save(FullDocument(), "valid.nbf")});
        QCOMPARE(ok.status, 0);
        QCOMPARE(ok.out, QStringLiteral("OK\n"));

        WeatherDocument doc;
        doc.ClearFields();
        doc.stations[0].fields[StMainPressure] = QStringLiteral("5"); // completed by a pass, not by a check
        doc.stations[4].fields[StMainTemperature] = QStringLiteral("120");
        doc.stations[7].fields[StMainForce] = QStringLiteral("99"); // row not plotted: never tested
        doc.stations[9].fields[StAuxPressure] = QStringLiteral("-2");
        doc.ships[3].fields[ShLatitude] = QStringLiteral("95");
        doc.ships[3].fields[ShLongitude] = QStringLiteral("140");
        // Row index 54 is reported below as row 55, because rows are counted from one.
        doc.systems[54].fields[PsLatitude] = QStringLiteral("30");
        doc.systems[54].fields[PsLongitude] = QStringLiteral("140");
        doc.systems[54].fields[PsPressure] = QStringLiteral("12000");
        doc.series[SeriesRainArea].points[1].fields[PtLatitude] = QStringLiteral("30");
        doc.series[SeriesRainArea].points[1].fields[PtLongitude] = QStringLiteral("200");
        const QString file = Save(doc, "several.nbf");
        const QByteArray before = ReadBytes(file);

        // Without --all, check reports only the first invalid value. Station 4's temperature comes
        // first because station 0's pressure is completed only by a pass.
        const CliRun first = Run({"check", file, "--data-dir", m_fixture});
        QCOMPARE(first.status, 1);
        QCOMPARE(first.out, Stop(QStringLiteral("観測地の気温")) + u'\n');

        const CliRun all = Run({"check", "--all", file, "--data-dir", m_fixture});
        QCOMPARE(all.status, 1);
        // Each line holds a tab-separated sheet name, one-based row, field label and stop message.
        // Indices 4, 9, 3, 54 and 1 appear as rows 5, 10, 4, 55 and 2.
        const QStringList expected = {
            QStringLiteral("各地の天気\t5\t  ℃ \t") + Stop(QStringLiteral("観測地の気温")),
            QStringLiteral("各地の天気\t10\t hPa\t") + Stop(QStringLiteral("補助観測地の気圧")),
            QStringLiteral("海洋ブイ及び船舶の報告\t4\t緯\u3000度\t") +
                Stop(QStringLiteral("海洋ブイ及び船舶の報告の緯度")),
            QStringLiteral("漁業気象\t55\t  hPa\t") + Stop(QStringLiteral("漁業気象の気圧")),
            QStringLiteral("漁業気象\t2\t経度\t") + Stop(QStringLiteral("雨域の経度")),
        };
        QCOMPARE(all.out, expected.join(u'\n') + u'\n');
        // The file's bytes are compared with those read before both checks.
        QCOMPARE(ReadBytes(file), before); // a check writes nothing
    }

    void versionMismatchIsReportedAndProcessed()
    {
        WeatherDocument doc;
        doc.ClearFields();
        const QString file = Save(doc, "old.nbf");
        QByteArray bytes = ReadBytes(file);
        // Makes sure the saved file holds the version text being replaced, so the edit really
        // changes the file.
        QVERIFY(bytes.contains("Ver.2.0"));
        bytes.replace("Ver.2.0", "Ver.1.0");
        WriteBytes(file, bytes);
        // An older version text only produces a note on standard error; the document is still read
        // and checked, with status 0.
        const CliRun r = Run({"check", file});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("OK\n"));
        QVERIFY(!r.err.isEmpty());
    }

    void renderWritesThePicture()
    {
        WeatherDocument doc = FullDocument();
        // A colour used nowhere else, so pixels of the companion picture can be counted in the
        // output.
        const QRgb background = 0xff102030u;
        const QString file = Save(doc, "render.nbf", background);
        const CliRun r = Run({"render", file, "-o", Path("render.png")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        QImage image(Path("render.png"));
        QCOMPARE(image.size(), QSize(800, 540));
        QVERIFY(CountColour(image, kDrawingColour) > 2000);
        QVERIFY(CountColour(image, 0xff008080u) > 500);   // base map and rings
        // Over 200000 of the 432000 pixels still show the companion colour, so the map is drawn
        // over it, not over black.
        QVERIFY(CountColour(image, background) > 200000); // the companion picture beneath
        // The file holds the map, not an error image: it matches a second render.
        QCOMPARE(Run({"render", file, "-o", Path("again.PNG")}).status, 0);
        // Converting both to RGB32 compares the pixels, whatever format each file was loaded in.
        QCOMPARE(QImage(Path("again.PNG")).convertToFormat(QImage::Format_RGB32),
                 image.convertToFormat(QImage::Format_RGB32));
    }

    void renderStoppedStillWritesTheImage()
    {
        WeatherDocument doc;
        doc.ClearFields();
        // The rain at station 0 is drawn before the invalid ship latitude of 91 is reached.
        doc.stations[0].fields[StMainWeather] = QStringLiteral("    雨");
        doc.ships[0].fields[ShLatitude] = QStringLiteral("91");
        doc.ships[0].fields[ShLongitude] = QStringLiteral("140");
        const QString file = Save(doc, "stopped.nbf");
        const CliRun r = Run({"render", file, "-o", Path("stopped.png")});
        // Render reports the stop on standard error, with status 1, and still writes the image
        // drawn so far.
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, Stop(QStringLiteral("海洋ブイ及び船舶の報告の緯度")) + u'\n');
        const QImage image(Path("stopped.png"));
        QCOMPARE(image.size(), QSize(800, 540));
        QVERIFY(CountColour(image, kDrawingColour) > 20); // the rain symbol drawn before the stop
    }

    // The installed program, as scripts call it: PNG and PDF of the same map.
    void renderProgramPngAndPdf()
    {
        const QString file = Save(FullDocument(), "program.nbf");
        // Starts the built program as its own process, unlike Run.
        const CliRun png = RunProcess({"render", file, "-o", Path("program.png")});
        QCOMPARE(png.status, 0);
        QCOMPARE(png.err, QString());
        const CliRun pdf = RunProcess({"render", file, "-o", Path("program.pdf")});
        QCOMPARE(pdf.status, 0);
        QCOMPARE(pdf.err, QString());
        QVERIFY(ReadBytes(Path("program.pdf")).startsWith("%PDF-"));
        const QImage image(Path("program.png"));
        QCOMPARE(image.size(), QSize(800, 540));

        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
        // The PNG and PDF checks above run even when the tools are missing; only the look inside
        // the PDF is skipped.
        if (pdfinfo.isEmpty() || pdftoppm.isEmpty() || pdfimages.isEmpty())
            QSKIP("poppler-utils (pdfinfo, pdftoppm, pdfimages) are needed to look into the PDF");
        // Waits up to 60 seconds and returns standard output; the tool's exit status is not
        // checked.
        auto tool = [](const QString &program, const QStringList &args) {
            QProcess p;
            p.start(program, args);
            p.waitForFinished(60000);
            return QString::fromUtf8(p.readAllStandardOutput());
        };
        const QString info = tool(pdfinfo, {Path("program.pdf")});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        // 800 x 540 pixels at 96 dots per inch.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+600 x 405 pts"))), qPrintable(info));
        // Rasterising at the same 96 dots per inch must give back exactly 800 by 540 pixels.
        tool(pdftoppm, {"-r", "96", "-png", "-singlefile", Path("program.pdf"), Path("page")});
        QCOMPARE(QImage(Path("page.png")).size(), QSize(800, 540));
        // The page holds the map pixel for pixel: one image, stored losslessly.
        tool(pdfimages, {"-png", Path("program.pdf"), Path("embedded")});
        const QImage embedded(Path("embedded-000.png"));
        // A second extracted image would mean the page holds more than the one map image.
        QVERIFY(!QFileInfo::exists(Path("embedded-001.png")));
        QCOMPARE(embedded.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
    }

    // A picture cut short by a full disk is never left behind as the output.
    void renderOnAFullDisk_data()
    {
        QTest::addColumn<QString>("output");
        // The size limit handed to RunProcess for the started program: 0 bytes, or 4096.
        QTest::addColumn<qint64>("limit");
        for (const char *name : {"full.png", "full.pdf"}) {
            QTest::newRow(QByteArray(name) + " nothing fits") << name << qint64(0);
            QTest::newRow(QByteArray(name) + " 4 KB") << name << qint64(4096);
        }
    }
    void renderOnAFullDisk()
    {
        QFETCH(QString, output);
        QFETCH(qint64, limit);
        const QString file = Save(FullDocument(), "fulldisk.nbf");
        const QString out = Path(output);
        // An existing file at the output path must survive a failed render unchanged.
        WriteBytes(out, "the old picture");
        const CliRun r = RunProcess({"render", file, "-o", out}, limit);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(QStringLiteral("書き込めません")), qPrintable(r.err));
        QCOMPARE(ReadBytes(out), QByteArray("the old picture"));
        // Only the original file matches the output's name, so no partial or temporary file is
        // left beside it.
        QCOMPARE(QDir(m_dir.path()).entryList({output + "*"}, QDir::Files), QStringList{output});
    }

    // A device that never ends is not read without bound.
    void checkOfAnEndlessDevice()
    {
        // /dev/zero supplies zero bytes without end, so a reader without a limit would never
        // finish.
        if (!QFileInfo::exists(QStringLiteral("/dev/zero")))
            QSKIP("no /dev/zero here");
        const CliRun r = RunProcess({"check", "/dev/zero", "--data-dir", m_fixture});
        QCOMPARE(r.status, 2);
        QVERIFY(!r.err.isEmpty());

        // The data files too.
        QTemporaryDir data;
        PlotFixture fixture(data.path());
        Q_UNUSED(fixture);
        QFile::remove(data.filePath("JAPANMAP.DAT"));
        // The base map becomes a link to /dev/zero, so reading a data file must also end, with
        // status 2, naming that file.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), data.filePath("JAPANMAP.DAT")));
        const CliRun map = RunProcess({"check", Save(FullDocument(), "zero.nbf"), "--data-dir", data.path()});
        QCOMPARE(map.status, 2);
        QVERIFY2(map.err.contains(QStringLiteral("JAPANMAP.DAT")), qPrintable(map.err));
    }

    // A companion path that is relative is the document's neighbour: run from a
    // folder with another picture of that name, the map is drawn over the right one.
    void renderTakesThePictureBesideTheDocument()
    {
        QTemporaryDir elsewhere;
        // A picture of a distinct colour, in the program's working folder; the count of 0 below
        // shows this one was not used.
        WriteBitmap(elsewhere.filePath("winter.BMP"), 0xff13579b, 800, 540);
        QProcess p;
        p.setWorkingDirectory(elsewhere.path());
        p.start(ProgramBesideTest(QStringLiteral("nimbora-cli")),
                {"render", SourceDir() + "/data/examples/winter.nbf", "-o", Path("beside.png")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(CountColour(QImage(Path("beside.png")), 0xff13579b), 0);
    }

    // The companion picture under the map, of whichever kind of bitmap file: the same
    // pixels as painting the picture onto the black canvas.
    void mapBackgroundOfEveryBitmapKind_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("two colours") << int(QImage::Format_Mono) << QSize(800, 540);
        QTest::newRow("two colours, odd width") << int(QImage::Format_Mono) << QSize(301, 200);
        QTest::newRow("palette") << int(QImage::Format_Indexed8) << QSize(800, 540);
        QTest::newRow("true colour") << int(QImage::Format_RGB32) << QSize(800, 540);
        QTest::newRow("larger than the map") << int(QImage::Format_RGB32) << QSize(900, 600);
        QTest::newRow("with transparency") << int(QImage::Format_ARGB32) << QSize(800, 540);
    }
    void mapBackgroundOfEveryBitmapKind()
    {
        QFETCH(int, format);
        QFETCH(QSize, size);
        QImage drawn(size, QImage::Format_ARGB32);
        drawn.fill(qRgb(0, 0, 0));
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                // A grey diagonal pattern where (x + 2y) is divisible by 7 (for example (5, 1)), a
                // half-transparent red block at x 21 to 89 and y 31 to 59, and green columns where
                // x mod 50 is 3.
                if ((x + 2 * y) % 7 == 0)
                    drawn.setPixel(x, y, qRgb(192, 192, 192));
                else if (x > 20 && x < 90 && y > 30 && y < 60)
                    drawn.setPixel(x, y, qRgba(255, 0, 0, 128));
                else if (x % 50 == 3)
                    drawn.setPixel(x, y, qRgb(0, 128, 0));
            }
        // Two-colour pictures use threshold dithering, so every grey or coloured pixel maps to
        // black or white the same way on each run.
        const QImage picture = format == int(QImage::Format_Mono)
                                   ? drawn.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)
                                   : drawn.convertToFormat(QImage::Format(format));
        const QString bitmap = Path(QStringLiteral("kind.bmp"));
        QVERIFY(picture.save(bitmap, "BMP"));
        WeatherDocument doc;
        doc.ClearFields();
        const QString document = Path(QStringLiteral("kind.nbf"));
        QVERIFY(SaveDocument(doc, document, bitmap).isEmpty());

        WeatherDocument read;
        QVERIFY(ReadDocumentData(read, document).GoOn());
        const QImage background = MapBackground(read, document);
        const QImage stored(bitmap, "BMP");
        QVERIFY(!stored.isNull());
        // The expected image is at least 800 by 540 and grows to fit a larger picture: the 900 by
        // 600 case expects 900 by 600.
        QImage expected(QSize(800, 540).expandedTo(stored.size()), QImage::Format_RGB32);
        expected.fill(Qt::black);
        QPainter painter(&expected);
        // Painting onto black blends the half-transparent red with black, which MapBackground must
        // reproduce.
        painter.drawImage(0, 0, stored);
        painter.end();
        QCOMPARE(background.format(), QImage::Format_RGB32);
        QCOMPARE(background, expected);
    }

    // A number field of a million digits is drawn only as far as any canvas
    // reaches: trace ends promptly with a bounded output.
    void longNumberTextStopsAtTheCanvasEdge()
    {
        WeatherDocument doc;
        doc.ClearFields();
        // "1." followed by a million zeros.
        doc.stations[0].fields[StMainTemperature] = QStringLiteral("1.") + QString(1000000, u'0');
        const CliRun r = Run({"trace", Save(doc, "long.nbf"), "--data-dir", m_fixture});
        QCOMPARE(r.status, 0);
        // The output stays under two million characters, so the long text is not traced in full.
        QVERIFY2(r.out.size() < 2000000, qPrintable(QString::number(r.out.size())));
    }

    // What the pass draws for the sample document, line by line, in both modes, and for
    // a small document of the three weather kinds added later (heavy snow at a main
    // station, an auxiliary station and a ship, heavy thunder, dust haze).
    // A change shows here as a diff to review; tools/golden-traces.sh regenerates
    // the files once it is wanted.
    void goldenTraceOfTheSample_data()
    {
        QTest::addColumn<QString>("document"); // in the source tree
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("golden");
        // The golden file must have more lines than this number.
        QTest::addColumn<int>("leastLines"); // a trace cut short is no match
        QTest::newRow("draw") << "data/examples/winter.nbf" << QStringList() << "winter.trace" << 10000;
        QTest::newRow("erase") << "data/examples/winter.nbf" << QStringList{"--erase"} << "winter-erase.trace" << 10000;
        QTest::newRow("later weather kinds")
            << "tests/data/golden/later-weather.nbf" << QStringList() << "later-weather.trace" << 2800;
    }
    void goldenTraceOfTheSample()
    {
        QFETCH(QString, document);
        QFETCH(QStringList, options);
        QFETCH(QString, golden);
        QFETCH(int, leastLines);
        const QString source = SourceDir();
        // Both the document and the data come from the source tree, so the trace does not depend
        // on installed files.
        const CliRun r = Run(QStringList{"trace", source + u'/' + document, "--data-dir", source + "/data"} + options);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        const QStringList expected = QString::fromUtf8(ReadBytes(source + "/tests/data/golden/" + golden)).split(u'\n');
        const QStringList actual = r.out.split(u'\n');
        // A short golden file fails here, since an actual trace cut off the same way would
        // otherwise match it.
        QVERIFY(expected.size() > leastLines);
        // Lines are compared one by one up to the shorter list, so a failure names the first line
        // that differs; the sizes are checked after.
        for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i)
            QVERIFY2(actual[i] == expected[i],
                     qPrintable(QStringLiteral("line %1: %2 instead of %3").arg(i + 1).arg(actual[i], expected[i])));
        QCOMPARE(actual.size(), expected.size());
    }
};

QTEST_MAIN(TestCliPlot)
#include "test_cli_plot.moc"
