/*
 * Runs nimbora-cli's analyse and check-map commands and compares their output with the library's
 * own AnalysePressure and CheckMap results on the same document. Most commands run through Run,
 * but pictures come from RunProcess, which starts the real program. Save writes each case's
 * document, with its companion picture, into a per-object temporary directory, so every slot
 * builds its own case. The expected exit statuses are 0 when all is well, 1 when the analysis or
 * the check finds a problem, and 2 when arguments or files are unusable.
 */
#include "analysis/MapCheck.h"
#include "analysis/PressureAnalysis.h"
#include "cli/CliCommands.h"
#include "document/DocumentFile.h"
#include "document/WeatherDocument.h"
#include "plot/StationPositions.h"
#include "support/AnalysisFixture.h"
#include "support/CliRun.h"
#include "support/PlotFixture.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

// nimbora-cli analyse and check-map: JSON, lines, pictures and exit statuses.
namespace {

QString SampleDocument()
{
    // Several tests rely on this sample's content: row 7 is the first station left out, 14
    // observations are left out, and its picture has no isobars.
    return SourceDir() + QStringLiteral("/data/examples/winter.nbf");
}

// Encodes the image as BMP bytes in memory, the form SaveDocumentWithPicture takes for the
// companion picture.
QByteArray Bitmap(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Pixels of the overlay's lavender at any strength of antialiasing over black.
int CountOverlay(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const double b = qBlue(p);
            // Dividing red and green by blue compares the hue whatever the brightness. Full
            // lavender (170,150,255) and a half blend over black (85,75,128) both give about 0.667
            // and 0.588. Requiring blue of at least 128 leaves out faint edges, and the boolean
            // adds 0 or 1.
            n += b >= 128 && std::abs(qRed(p) / b - 170.0 / 255) < 0.08 && std::abs(qGreen(p) / b - 150.0 / 255) < 0.08;
        }
    }
    return n;
}

QString Name(const ObservationSource &s)
{
    // entry is 0-based, so entry 6 prints as row 7, matching the rows the CLI prints.
    return ObservationKindName(s.kind) + ":" + QString::number(s.entry + 1);
}

} // namespace

class TestCliAnalysis : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString Path(const QString &name) const { return m_dir.filePath(name); }

    // The document is taken by value. The path is returned even when saving fails, with only a
    // warning, so a failed save shows up later as an unexpected status.
    QString Save(WeatherDocument doc, const QString &name, const QImage &picture)
    {
        const QString error = SaveDocumentWithPicture(doc, Path(name), Bitmap(picture));
        if (!error.isEmpty())
            qWarning() << error;
        return Path(name);
    }

    static QImage Black()
    {
        // 800×540 is the size the analyse picture is expected to have; the black background keeps
        // CountOverlay at zero.
        QImage image(800, 540, QImage::Format_RGB32);
        image.fill(Qt::black);
        return image;
    }

private slots:
    void analyseJson()
    {
        const CliRun r = Run({"analyse", SampleDocument()});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(r.out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject o = json.object();
        // The keys in the documented order.
        qsizetype at = 0;
        // QJsonObject sorts its keys, so the documented order is checked on the raw text: each
        // key's first occurrence must come after the previous key's.
        for (const char *key : {"\"spacing_km\"", "\"kappa_km2\"", "\"gamma\"", "\"observations\"", "\"left_out\"",
                                "\"grid\"", "\"isobars\"", "\"extrema\""}) {
            const qsizetype next = r.out.indexOf(QLatin1String(key));
            QVERIFY2(next > at, key);
            at = next;
        }

        // The same numbers as the program's analysis.
        WeatherDocument doc;
        QCOMPARE(ReadDocumentData(doc, SampleDocument()).outcome, ReadResult::Read);
        const PressureAnalysis a = AnalysePressure(doc);
        // The JSON rounds spacing to two decimals and kappa to one, so the library's values are
        // rounded the same way before comparing.
        QCOMPARE(o["spacing_km"].toDouble(), std::round(a.field.spacingKm * 100) / 100);
        QCOMPARE(o["kappa_km2"].toDouble(), std::round(a.field.kappaKm2 * 10) / 10);
        QCOMPARE(o["gamma"].toDouble(), 0.3);
        const QJsonArray observations = o["observations"].toArray();
        QCOMPARE(observations.size(), qsizetype(a.observations.used.size()));
        const QJsonObject first = observations.first().toObject();
        QCOMPARE(first["kind"].toString(), QString("station"));
        // Rows are 1-based.
        QCOMPARE(first["row"].toInt(), 1);
        QCOMPARE(first["lat"].toDouble(), 24.337);
        QCOMPARE(first["lon"].toDouble(), 124.164);
        QCOMPARE(first["hPa"].toDouble(), a.observations.used[0].hPa);
        QCOMPARE(first["x_km"].toDouble(), std::round(a.observations.used[0].plane.x * 100) / 100);
        // Row 2's "5" is 1005 hPa; the centres come last.
        QCOMPARE(observations[2].toObject()["hPa"].toDouble(), 1005.0);
        QCOMPARE(observations.last().toObject()["kind"].toString(), QString("centre"));
        QCOMPARE(observations.last().toObject()["row"].toInt(), 6);

        const QJsonArray leftOut = o["left_out"].toArray();
        // The sample's 14 left-out entries, beginning with row 7.
        QCOMPARE(leftOut.size(), 14);
        QCOMPARE(leftOut.first().toObject()["kind"].toString(), QString("station"));
        QCOMPARE(leftOut.first().toObject()["row"].toInt(), 7); // 厳原
        QVERIFY(!leftOut.first().toObject()["reason"].toString().isEmpty());

        const QJsonObject grid = o["grid"].toObject();
        const GridGeometry &g = a.field.grid.Geometry();
        QCOMPARE(grid["step_km"].toDouble(), 25.0);
        QCOMPARE(grid["x0_km"].toDouble(), g.x0);
        QCOMPARE(grid["y0_km"].toDouble(), g.y0);
        QCOMPARE(grid["nx"].toInt(), g.nx);
        QCOMPARE(grid["ny"].toInt(), g.ny);
        const QJsonArray rows = grid["hPa"].toArray();
        QCOMPARE(rows.size(), qsizetype(g.ny));
        int values = 0;
        for (int j = 0; j < g.ny; ++j) {
            const QJsonArray row = rows[j].toArray();
            QCOMPARE(row.size(), qsizetype(g.nx));
            // Only every fifth column is checked. A missing cell must be null; any other cell must
            // match to within 0.005, the rounding to two decimals.
            for (int i = 0; i < g.nx; i += 5) {
                if (a.field.grid.IsMissing(i, j)) {
                    QVERIFY(row[i].isNull());
                } else {
                    QVERIFY(std::abs(row[i].toDouble() - a.field.grid.At(i, j)) <= 0.005 + 1e-9);
                    ++values;
                }
            }
        }
        // More than 1000 sampled values ensures the grid is not mostly missing.
        QVERIFY(values > 1000);

        const QJsonArray isobars = o["isobars"].toArray();
        QCOMPARE(isobars.size(), qsizetype(a.isobars.size()));
        for (qsizetype k = 0; k < isobars.size(); ++k) {
            const QJsonObject isobar = isobars[k].toObject();
            // Isobars come every 4 hPa and are thick every 20 hPa: 1000 is thick, 1004 is thin.
            QCOMPARE(isobar["hPa"].toInt() % 4, 0);
            QCOMPARE(isobar["thick"].toBool(), isobar["hPa"].toInt() % 20 == 0);
            const QJsonArray points = isobar["points"].toArray();
            QCOMPARE(points.size(), qsizetype(a.isobars[std::size_t(k)].points.size()));
            QCOMPARE(points.first().toArray().size(), 2);
            // Points are [latitude, longitude]; latitude is rounded to three decimals.
            QVERIFY(std::abs(points.first().toArray()[0].toDouble() - a.isobars[std::size_t(k)].points[0].latitude) <
                    0.0005 + 1e-9);
        }
        const QJsonArray extrema = o["extrema"].toArray();
        QCOMPARE(extrema.size(), qsizetype(a.extrema.size()));
        QVERIFY(std::any_of(extrema.begin(), extrema.end(), [](const QJsonValue &v) {
            return v.toObject()["kind"].toString() == "L" && std::abs(v.toObject()["hPa"].toDouble() - 966.6) < 1.0;
        }));
    }

    void analyseTooFew()
    {
        WeatherDocument doc;
        // After clearing, only three stations get pressures, and "abc" is not a number, so two
        // usable observations remain, one short of the three the analysis needs.
        doc.ClearFields();
        doc.stations[0].fields[StMainPressure] = "1012";
        doc.stations[1].fields[StMainPressure] = "16";
        doc.stations[2].fields[StMainPressure] = "abc";
        const QString file = Save(doc, "few.nbf", Black());
        const CliRun r = Run({"analyse", file});
        QCOMPARE(r.status, 1);
        QVERIFY(r.err.contains("fewer than 3 usable observations (2)"));
        // The JSON still tells what was used and what was left out, and why.
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(o["observations"].toArray().size(), 2);
        QCOMPARE(o["left_out"].toArray().first().toObject()["reason"].toString(),
                 QString("the pressure is not a number"));
        // Without a field, grid and spacing are null, but the JSON is still printed with what was
        // used and left out.
        QVERIFY(o["grid"].isNull());
        QVERIFY(o["spacing_km"].isNull());
        QCOMPARE(o["isobars"].toArray().size(), 0);

        const QString png = Path("few.png");
        const CliRun drawn = Run({"analyse", file, "-o", png});
        QCOMPARE(drawn.status, 1);
        // When the analysis fails, no picture is written.
        QVERIFY(!QFileInfo::exists(png));
    }

    void analysePicture()
    {
        // The real program (a GUI application for the labels), as scripts run it.
        const QString png = Path("winter.png");
        const CliRun r = RunProcess({"analyse", SampleDocument(), "-o", png});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QString());
        QImage image(png);
        QCOMPARE(image.size(), QSize(800, 540));
        // The suggested isobars over the rendered map, which has none of their colour.
        QVERIFY(CountOverlay(image) > 2000);
        const QString plain = Path("plain.png");
        QCOMPARE(Run({"render", SampleDocument(), "-o", plain}).status, 0);
        // The plain render has no lavender at all, so the count above comes only from the overlay.
        QCOMPARE(CountOverlay(QImage(plain)), 0);
        // PDF as well.
        const QString pdf = Path("winter.pdf");
        QCOMPARE(RunProcess({"analyse", SampleDocument(), "-o", pdf}).status, 0);
        // The output format follows the extension; a PDF file begins with "%PDF".
        QVERIFY(ReadBytes(pdf).startsWith("%PDF"));
    }

    void checkMapLines()
    {
        // Hand isobars drawn from the field, with the 1004 hPa line left out west of 140°E.
        const PressureField field = LowAndHighField();
        WeatherDocument doc = DocumentFromField(field);
        // The predicate decides, for each level and point, whether the line is drawn; only 1004
        // hPa points with x below 154.0 are dropped.
        const QImage picture =
            IsobarPicture(field, [](int level, QPointF p) { return level != 1004 || p.x() >= 154.0; });
        const QString file = Save(doc, "field.nbf", picture);

        StationPositionTable positions;
        // Read gives a false value on success, hence the negation.
        QVERIFY(!StationPositionTable::Read(InstalledDataFiles().stationPositions, positions));
        // The expected findings are computed in-process from the same picture and positions, so
        // the CLI output can be compared line for line.
        const MapCheck check = CheckMap(AnalysePressure(doc), positions, picture);
        // The gap in the 1004 hPa line must produce a finding; otherwise the comparisons below
        // would pass with nothing to check.
        QVERIFY(!check.pairs.empty());

        const CliRun r = Run({"check-map", file});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QString());
        QStringList expected;
        for (const PairFinding &p : check.pairs)
            expected << QString("pair %1 %2 expected %3 seen %4").arg(Name(p.a), Name(p.b)).arg(p.expected).arg(p.seen);
        for (const WindFinding &w : check.winds)
            expected << "wind " + Name(w.source);
        // Pair lines come first, then wind lines, each ending in a newline.
        QCOMPARE(r.out, expected.join('\n') + '\n');

        const CliRun json = Run({"check-map", "--json", file});
        QCOMPARE(json.status, 1);
        const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(o["isobar_pixels"].toInt(), check.isobarPixels);
        const QJsonArray pairs = o["pairs"].toArray();
        QCOMPARE(pairs.size(), qsizetype(check.pairs.size()));
        const QJsonObject pair = pairs.first().toObject();
        QCOMPARE(pair["a"].toObject()["kind"].toString(), ObservationKindName(check.pairs[0].a.kind));
        QCOMPARE(pair["a"].toObject()["row"].toInt(), check.pairs[0].a.entry + 1);
        QCOMPARE(pair["expected"].toInt(), check.pairs[0].expected);
        QCOMPARE(pair["seen"].toInt(), check.pairs[0].seen);
        QCOMPARE(pair["levels"].toArray().size(), qsizetype(check.pairs[0].levels.size()));
        QCOMPARE(o["winds"].toArray().size(), qsizetype(check.winds.size()));
    }

    void checkMapClean()
    {
        // The trough's isobars drawn faithfully over a map without the findings' pairs:
        // a document whose stations agree line for line says OK.
        const PressureField field = TroughField();
        WeatherDocument doc = DocumentFromField(field);
        const QImage picture = IsobarPicture(field);
        StationPositionTable positions;
        QVERIFY(!StationPositionTable::Read(InstalledDataFiles().stationPositions, positions));
        // Clear the pressures of the stations in findings until none is left.
        for (int round = 0; round < 10; ++round) {
            const MapCheck check = CheckMap(AnalysePressure(doc), positions, picture);
            if (check.IsClean())
                break;
            for (const PairFinding &p : check.pairs) {
                // A ship's pressure field, a station's main pressure or a station's auxiliary
                // pressure, chosen by the observation's kind.
                auto &f = p.a.kind == ObservationKind::Ship
                              ? doc.ships[std::size_t(p.a.entry)].fields[ShPressure]
                              : doc.stations[std::size_t(p.a.entry)]
                                    .fields[p.a.kind == ObservationKind::Station ? StMainPressure : StAuxPressure];
                f = QString();
            }
        }
        const QString file = Save(doc, "clean.nbf", picture);
        const CliRun r = Run({"check-map", file});
        QCOMPARE(r.out, QString("OK\n"));
        QCOMPARE(r.status, 0);
        const CliRun json = Run({"check-map", file, "--json"});
        QCOMPARE(json.status, 0);
        const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
        // The check did see isobars, so OK is not just the result of a blank picture.
        QVERIFY(o["isobar_pixels"].toInt() > 1000);
        QCOMPARE(o["pairs"].toArray().size(), 0);
        QCOMPARE(o["winds"].toArray().size(), 0);
    }

    void checkMapWithoutIsobars()
    {
        // The sample's picture is blank: no isobars to check.
        const CliRun r = Run({"check-map", SampleDocument()});
        QCOMPARE(r.status, 1);
        // endsWith, because other lines may come before the last one.
        QVERIFY(r.out.endsWith("no isobars\n"));
        const CliRun json = Run({"check-map", SampleDocument(), "--json"});
        QCOMPARE(json.status, 1);
        const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(o["isobar_pixels"].toInt(), 0);
        QCOMPARE(o["pairs"].toArray().size(), 0);
    }

    void unusable_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        // reason is a substring expected on standard error. "<no picture>" and "<empty>" are
        // placeholders that unusable replaces.
        QTest::newRow("analyse without document") << QStringList{"analyse"} << "no DOCUMENT";
        QTest::newRow("analyse to jpeg") << QStringList{"analyse", "x.nbf", "-o", "x.jpg"} << ".png or .pdf";
        // --json belongs only to check-map, and -o belongs only to analyse.
        QTest::newRow("analyse with --json") << QStringList{"analyse", "x.nbf", "--json"} << "unknown option";
        QTest::newRow("analyse missing document") << QStringList{"analyse", "absent.nbf"} << "absent.nbf";
        QTest::newRow("check-map with -o") << QStringList{"check-map", "x.nbf", "-o", "x.png"} << "unknown option";
        QTest::newRow("check-map missing document") << QStringList{"check-map", "absent.nbf"} << "absent.nbf";
        QTest::newRow("check-map without picture") << QStringList{"check-map", "<no picture>"} << "companion picture";
        QTest::newRow("check-map without station file")
            << QStringList{"check-map", SampleDocument(), "--data-dir", "<empty>"} << "OBSV_PT2.DAT";
    }
    void unusable()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        QTemporaryDir empty;
        // Save writes nopicture.BMP beside the document; removing it leaves a document without its
        // companion.
        if (args.contains("<no picture>")) {
            const QString file = Save(DocumentFromField(TroughField()), "nopicture.nbf", Black());
            QVERIFY(QFile::remove(Path("nopicture.BMP")));
            args.replaceInStrings("<no picture>", file);
        }
        // Replaced in every row; rows without the placeholder are left unchanged.
        args.replaceInStrings("<empty>", empty.path());
        const CliRun r = Run(args);
        // Every unusable case exits with 2 and writes nothing to standard output.
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(reason), qPrintable(r.err));
        QCOMPARE(r.out, QString());
    }
};

QTEST_MAIN(TestCliAnalysis)
#include "test_cli_analysis.moc"
