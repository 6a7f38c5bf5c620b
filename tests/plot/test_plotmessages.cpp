/*
 * Drives the plot pass and the checker into their stop paths and checks what they report. A table
 * of invalid edits is built once. Each entry names an edit, the message it must produce, and the
 * sheet, one-based row and column the problem is pinned to. One data-driven test applies each edit
 * alone to an otherwise empty document; another applies them all together and expects the
 * checker's listing mode to report each one once. The last two tests put broken station-position
 * and base-map files in a temporary folder and expect the read or the pass to fail at a given
 * line. The fixture folder is verified before any test runs.
 */
#include "plot/PlotWeatherMap.h"
#include "plot/RecordingCanvas.h"
#include "plot/StationPositions.h"
#include "support/PlotFixture.h"
#include "support/PlotTrace.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

// Where the plot pass stops: every message with its sheet, row and column, the
// list of all invalid values, and data files that cannot be read.
namespace {

// One way to make the pass stop, with what it must report.
struct InvalidCase
{
    // Serves both as the QTest row name and as the failure text in the listing test, so it must
    // stay valid for as long as the table exists.
    const char *name;
    // Edits the document in place; applied to an empty document, it leaves this one value as the
    // only invalid field.
    std::function<void(WeatherDocument &)> set;
    // The full stop text, compared with both the pass result's Message() and the single reported
    // problem.
    QString message;
    QString sheet;
    // One-based sheet row: the element at index i is reported as row i + 1, so stations[5] gives
    // row 6.
    int row;
    QString column;
};

// Sheet names as the problems report them; these and the column labels below are compared exactly,
// spaces included.
const QString kStations = QStringLiteral("各地の天気");
const QString kShips = QStringLiteral("海洋ブイ及び船舶の報告");
const QString kFishery = QStringLiteral("漁業気象");

// Builds a stop message by appending the suffix shared by every stop message to the label of the
// field that failed.
QString Stop(const QString &what)
{
    return what + QStringLiteral("データに不正な値が存在します。描画を中止します。");
}

const std::vector<InvalidCase> &InvalidCases()
{
    // The immediately run lambda fills the table on first use only, so the data function and both
    // tests index into the same order.
    static const std::vector<InvalidCase> cases = [] {
        // Row 55 (index 54) is Mt. Fuji; its pressure field holds its wind speed, so an
        // out-of-range value there yields the speed message while pointing at the pressure column.
        std::vector<InvalidCase> c = {
            {"station force 13", [](WeatherDocument &d) { d.stations[0].fields[StMainForce] = QStringLiteral("13"); },
             Stop(QStringLiteral("観測地の風力")), kStations, 1, QStringLiteral("風 力")},
            {"station force -1", [](WeatherDocument &d) { d.stations[5].fields[StMainForce] = QStringLiteral("-1"); },
             Stop(QStringLiteral("観測地の風力")), kStations, 6, QStringLiteral("風 力")},
            {"station pressure 10000",
             [](WeatherDocument &d) { d.stations[2].fields[StMainPressure] = QStringLiteral("10000"); },
             Stop(QStringLiteral("観測地の気圧")), kStations, 3, QStringLiteral(" hPa")},
            {"station pressure -1",
             [](WeatherDocument &d) { d.stations[3].fields[StMainPressure] = QStringLiteral("-1"); },
             Stop(QStringLiteral("観測地の気圧")), kStations, 4, QStringLiteral(" hPa")},
            {"station temperature 100",
             [](WeatherDocument &d) { d.stations[53].fields[StMainTemperature] = QStringLiteral("100"); },
             Stop(QStringLiteral("観測地の気温")), kStations, 54, QStringLiteral("  ℃ ")},
            {"station temperature -99.5",
             [](WeatherDocument &d) { d.stations[0].fields[StMainTemperature] = QStringLiteral("-99.5"); },
             Stop(QStringLiteral("観測地の気温")), kStations, 1, QStringLiteral("  ℃ ")},
            {"aux force 13", [](WeatherDocument &d) { d.stations[6].fields[StAuxForce] = QStringLiteral("13"); },
             Stop(QStringLiteral("補助観測地の風力")), kStations, 7, QStringLiteral("風 力")},
            {"aux pressure 10000",
             [](WeatherDocument &d) { d.stations[54].fields[StAuxPressure] = QStringLiteral("10000"); },
             Stop(QStringLiteral("補助観測地の気圧")), kStations, 55, QStringLiteral(" hPa")},
            {"aux temperature -100",
             [](WeatherDocument &d) { d.stations[1].fields[StAuxTemperature] = QStringLiteral("-100"); },
             Stop(QStringLiteral("補助観測地の気温")), kStations, 2, QStringLiteral("  ℃ ")},
            {"ship latitude 91",
             [](WeatherDocument &d) {
                 // A ship with only one coordinate is skipped without any check, so each ship case
                 // also sets a valid other coordinate.
                 d.ships[0].fields[ShLatitude] = QStringLiteral("91");
                 d.ships[0].fields[ShLongitude] = QStringLiteral("140");
             },
             Stop(QStringLiteral("海洋ブイ及び船舶の報告の緯度")), kShips, 1, QStringLiteral("緯\u3000度")},
            {"ship latitude -1",
             [](WeatherDocument &d) {
                 d.ships[3].fields[ShLatitude] = QStringLiteral("-1");
                 d.ships[3].fields[ShLongitude] = QStringLiteral("140");
             },
             Stop(QStringLiteral("海洋ブイ及び船舶の報告の緯度")), kShips, 4, QStringLiteral("緯\u3000度")},
            {"ship longitude 181",
             [](WeatherDocument &d) {
                 d.ships[1].fields[ShLatitude] = QStringLiteral("30");
                 d.ships[1].fields[ShLongitude] = QStringLiteral("181");
             },
             Stop(QStringLiteral("海洋ブイ及び船舶の報告の経度")), kShips, 2, QStringLiteral("経\u3000度")},
            {"ship force 13",
             [](WeatherDocument &d) {
                 // A valid position lets the pass reach the ship's force; the pressure case below
                 // does the same.
                 d.ships[2].fields[ShLatitude] = QStringLiteral("30");
                 d.ships[2].fields[ShLongitude] = QStringLiteral("140");
                 d.ships[2].fields[ShForce] = QStringLiteral("13");
             },
             Stop(QStringLiteral("海洋ブイ及び船舶の報告の風力")), kShips, 3, QStringLiteral("風 力")},
            {"ship pressure -5",
             [](WeatherDocument &d) {
                 d.ships[4].fields[ShLatitude] = QStringLiteral("30");
                 d.ships[4].fields[ShLongitude] = QStringLiteral("140");
                 d.ships[4].fields[ShPressure] = QStringLiteral("-5");
             },
             Stop(QStringLiteral("海洋ブイ及び船舶の報告の気圧")), kShips, 5, QStringLiteral(" hPa")},
            {"fuji speed 10000",
             [](WeatherDocument &d) { d.stations[54].fields[StMainPressure] = QStringLiteral("10000"); },
             Stop(QStringLiteral("観測地の風速")), kStations, 55, QStringLiteral(" hPa")},
            {"fuji force 13", [](WeatherDocument &d) { d.stations[54].fields[StMainForce] = QStringLiteral("13"); },
             Stop(QStringLiteral("観測地の風力")), kStations, 55, QStringLiteral("風 力")},
            {"fuji temperature 100",
             [](WeatherDocument &d) { d.stations[54].fields[StMainTemperature] = QStringLiteral("100"); },
             Stop(QStringLiteral("観測地の気温")), kStations, 55, QStringLiteral("  ℃ ")},
            {"system latitude 91", [](WeatherDocument &d) { SetSystem(d, 0, "91", "140", "", "", "", ""); },
             Stop(QStringLiteral("漁業気象の緯度")), kFishery, 1, QStringLiteral(" 緯  度")},
            {"system longitude -181", [](WeatherDocument &d) { SetSystem(d, 4, "30", "-181", "", "", "", ""); },
             Stop(QStringLiteral("漁業気象の経度")), kFishery, 5, QStringLiteral(" 経  度")},
            {"system pressure 10000", [](WeatherDocument &d) { SetSystem(d, 1, "30", "140", "10000", "", "", ""); },
             Stop(QStringLiteral("漁業気象の気圧")), kFishery, 2, QStringLiteral("  hPa")},
        };
        // For each s below kSeriesCount, names[s] and series[s] are read at the same index, so
        // both arrays must list the series in the same order, one entry each.
        const char *names[] = {"warm front", "cold front", "occluded front", "stationary front",
                               "rain area",  "fog area",   "isotherm",       "isobar"};
        const QString series[] = {"温暖前線", "寒冷前線", "閉塞前線", "停滞前線", "雨域", "霧域", "等温線", "等圧線"};
        static QList<QByteArray> keep; // test names must outlive the table
        // Each series gets two cases: latitude 91 at point index 2, reported on row 3, and
        // longitude 200 at index 7, reported on row 8.
        for (int s = 0; s < kSeriesCount; ++s) {
            // The name is stored in the static list before constData() is taken, so the pointer
            // refers to that stored text and not to a temporary.
            keep.append(QByteArray(names[s]) + " latitude 91");
            c.push_back({keep.last().constData(), [s](WeatherDocument &d) { SetPoint(d, s, 2, "91", "140"); },
                         Stop(series[s] + QStringLiteral("の緯度")), kFishery, 3, QStringLiteral("緯度")});
            keep.append(QByteArray(names[s]) + " longitude 200");
            c.push_back({keep.last().constData(), [s](WeatherDocument &d) { SetPoint(d, s, 7, "30", "200"); },
                         Stop(series[s] + QStringLiteral("の経度")), kFishery, 8, QStringLiteral("経度")});
        }
        // That makes 20 fixed cases plus two per point series.
        return c;
    }();
    return cases;
}

} // namespace

// Each private slot is one QTest test; a slot ending in _data supplies the rows for the slot of
// the same name.
class TestPlotMessages : public QObject, private PlotFixtureFolder
{
    Q_OBJECT

private slots:
    // Every expected row, column and position below depends on the fixture data, so an invalid
    // fixture fails the run at the start.
    void initTestCase() { QVERIFY(FixtureValid()); }

    // Every message of the pass, where it is reported, and that nothing after it is drawn.
    void invalidValueStopsThePass_data()
    {
        // A row carries only an index into the static table; the test looks the case up by that
        // index.
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < InvalidCases().size(); ++i)
            QTest::newRow(InvalidCases()[i].name) << static_cast<int>(i);
    }
    void invalidValueStopsThePass()
    {
        QFETCH(int, index);
        const InvalidCase &c = InvalidCases()[static_cast<std::size_t>(index)];
        WeatherDocument doc = EmptyDocument();
        // Mt. Fuji's temperature is the last thing a pass draws.
        doc.stations[54].fields[StMainTemperature] = QStringLiteral("-8");
        c.set(doc);
        // Copied before the draw pass because a pass can write completions, such as "5" becoming
        // "05", into the document it plots; the erase pass then starts from the same texts.
        WeatherDocument eraseDoc = doc;

        // Mode 1 draws and mode 0 erases.
        const TracedPass draw = Run(doc, 1);
        QCOMPARE(draw.result.status, PlotResult::Stopped);
        QCOMPARE(draw.result.Message(), c.message);
        // The pass stops at the first invalid value, so exactly one problem is recorded.
        QCOMPARE(draw.result.problems.size(), 1);
        const PlotProblem &p = draw.result.problems.first();
        QCOMPARE(p.message, c.message);
        QCOMPARE(p.sheet, c.sheet);
        QCOMPARE(p.row, c.row);
        QCOMPARE(p.column, c.column);
        // Nothing after the stop.
        QCOMPARE(Find(draw.ops, Placed("-:2 8:5", 330.0f, 195.0f, kOrange)), -1);
        // The same marker must appear when nothing is invalid; otherwise its absence above would
        // prove nothing. It sits at (330, 195): Mt. Fuji's point (330, 200) moved 5 up, because
        // the row has no wind direction.
        WeatherDocument valid = EmptyDocument();
        valid.stations[54].fields[StMainTemperature] = QStringLiteral("-8");
        QVERIFY(Find(Run(valid).ops, Placed("-:2 8:5", 330.0f, 195.0f, kOrange)) > 0);

        // Erase mode stops at the same place (the caller shows nothing).
        const TracedPass erase = Run(eraseDoc, 0);
        QCOMPARE(erase.result.status, PlotResult::Stopped);
        // Equal op counts show that erasing stops after the same steps as drawing.
        QCOMPARE(erase.ops.size(), draw.ops.size());

        // The checker finds the same first problem.
        const PlotResult check = CheckWeatherMap(doc, FixtureFiles(), false);
        // With its flag false, the checker reports the same single stop message as the pass.
        QCOMPARE(check.status, PlotResult::Stopped);
        QCOMPARE(check.Message(), c.message);
    }

    void checkAllListsEveryInvalidValue()
    {
        WeatherDocument doc = EmptyDocument();
        // Each case touches a different field, so applying all of them leaves every invalid value
        // in place.
        for (const InvalidCase &c : InvalidCases())
            c.set(doc);
        // Adds a valid system whose pressure has only two digits; the unchanged document then
        // shows that the check writes no completion back.
        doc.systems[2].fields[PsLatitude] = QStringLiteral("35");
        doc.systems[2].fields[PsLongitude] = QStringLiteral("140");
        doc.systems[2].fields[PsPressure] = QStringLiteral("96");
        const WeatherDocument before = doc;
        const PlotResult all = CheckWeatherMap(doc, FixtureFiles(), true);
        QCOMPARE(all.status, PlotResult::Stopped);
        QVERIFY(doc == before); // the check completes no pressure
        // Each case above is one distinct invalid value; each is listed once, in pass order.
        QCOMPARE(all.problems.size(), static_cast<qsizetype>(InvalidCases().size()));
        // Each case is matched on all four fields, regardless of position; order is checked only
        // at the ends below.
        for (const InvalidCase &c : InvalidCases()) {
            const bool found = std::any_of(all.problems.begin(), all.problems.end(), [&](const PlotProblem &p) {
                return p.message == c.message && p.row == c.row && p.column == c.column && p.sheet == c.sheet;
            });
            QVERIFY2(found, c.name);
        }
        // The first row's main wind force is the first field checked.
        QCOMPARE(all.problems.first().message, Stop(QStringLiteral("観測地の風力")));
        // Mt. Fuji comes last, after the point series.
        QCOMPARE(all.problems.at(all.problems.size() - 4).message, Stop(QStringLiteral("等圧線の経度")));
        // Mt. Fuji's three problems follow the isobar longitude, and its temperature on row 55
        // closes the list.
        QCOMPARE(all.problems.last().message, Stop(QStringLiteral("観測地の気温")));
        QCOMPARE(all.problems.last().row, 55);
    }

    // A section holds at most 56 positions before its marker: the 56th is kept,
    // a 57th is an error at its line.
    void stationFileBoundaries()
    {
        const QByteArray text = PlotFixture::StationFileText();
        // mainPart is everything before the first marker; auxPart starts at the marker, so
        // appending pairs to mainPart lengthens only the main section.
        const QByteArray mainPart = text.left(text.indexOf("999,0"));
        const QByteArray auxPart = text.mid(text.indexOf("999,0"));
        QTemporaryDir dir;
        const QString path = dir.filePath("OBSV_PT2.DAT");

        // The fixture has 55 main positions, so one more pair makes the 56th; it is accepted and
        // stored at index 55.
        WriteBytes(path, mainPart + "12.5,34.5\r\n" + auxPart);
        StationPositionTable table;
        const auto ok = StationPositionTable::Read(path, table);
        // Read returns an error only on failure; the failure text prints that error if there is
        // one.
        QVERIFY2(!ok, ok ? qPrintable(ok->ToString()) : "");
        QCOMPARE(table.main[55].x, 12.5f);
        QCOMPARE(table.main[55].y, 34.5f);
        // The auxiliary section still begins right after the marker, unchanged.
        QCOMPARE(table.auxiliary[0].x, PlotFixture::Aux(0).x);

        WriteBytes(path, mainPart + "12.5,34.5\r\n1,1\r\n" + auxPart);
        const auto error = StationPositionTable::Read(path, table);
        QVERIFY(error.has_value());
        QCOMPARE(error->line, 57);
        QVERIFY2(error->ToString().contains(QStringLiteral("56 件を超えても")), qPrintable(error->ToString()));
    }

    void brokenDataFiles_data()
    {
        QTest::addColumn<QString>("which"); // the broken file
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("line");
        QByteArray stations = PlotFixture::StationFileText();
        const QByteArray mainPart = stations.left(stations.indexOf("999,0"));
        QTest::newRow("stations missing") << "OBSV_PT2.DAT" << QByteArray("<missing>") << 0;
        QTest::newRow("stations empty") << "OBSV_PT2.DAT" << QByteArray() << 1;
        QTest::newRow("stations not a number") << "OBSV_PT2.DAT" << QByteArray("1,2\r\n3,x\r\n") << 2;
        QTest::newRow("stations too few") << "OBSV_PT2.DAT" << QByteArray("1,2\r\n3,4\r\n999,0\r\n") << 3;
        QTest::newRow("stations no marker")
            << "OBSV_PT2.DAT" << QByteArray(mainPart + mainPart.left(mainPart.indexOf("\r\n") + 2) + "1,1\r\n") << 57;
        QTest::newRow("stations end before second marker")
            << "OBSV_PT2.DAT" << QByteArray(mainPart + "999,0\r\n") << 56;
        QTest::newRow("stations half a pair") << "OBSV_PT2.DAT" << QByteArray(mainPart + "999,0\r\n1\r\n") << 57;
        QTest::newRow("base map missing") << "JAPANMAP.DAT" << QByteArray("<missing>") << 0;
        QTest::newRow("base map not a number") << "JAPANMAP.DAT" << QByteArray("10,10\r\nabc,1\r\n") << 2;
        QTest::newRow("base map no end") << "JAPANMAP.DAT" << QByteArray("10,10\r\n20,") << 2;
    }
    void brokenDataFiles()
    {
        QFETCH(QString, which);
        QFETCH(QByteArray, content);
        QFETCH(int, line);
        QTemporaryDir dir;
        // The file paths point into the temporary folder; the error must name the same path built
        // below.
        PlotFiles files = PlotFixture(dir.path()).files;
        const QString path = dir.filePath(which);
        // The file is removed first, so missing rows leave no file; the other rows write their
        // content in its place.
        QFile::remove(path);
        if (content != "<missing>")
            WriteBytes(path, content);
        WeatherDocument doc = FullDocument();
        RecordingCanvas canvas;
        // The full document has data in every layer, so any data colour reaching the canvas would
        // show in the filter below.
        const PlotResult r = PlotWeatherMap(canvas, doc, files, 1, kOrange);
        QCOMPARE(r.status, PlotResult::DataFileFailed);
        QVERIFY(r.dataError.has_value());
        QCOMPARE(r.dataError->file, path);
        QCOMPARE(r.dataError->line, line);
        QVERIFY(r.Message().contains(which));
        // Nothing of the document is drawn after a file error.
        QCOMPARE(canvas.Lines().filter(QLatin1String("ff8000")).size(), 0);
        // The listing check also ends on the file error instead of reporting values.
        const PlotResult check = CheckWeatherMap(doc, files, true);
        QCOMPARE(check.status, PlotResult::DataFileFailed);
    }
};

QTEST_GUILESS_MAIN(TestPlotMessages)
#include "test_plotmessages.moc"
