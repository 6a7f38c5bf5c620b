// The map window's analysis assistant: the Analysis menu, the overlay of suggested
// isobars and highs and lows over the map (never in the canvas, the work picture or the
// print), its following of the document, and the map check's marks and message.
#include "MapWindowFixture.h"

#include "analysis/AnalysisPainter.h"
#include "document/AtomicFile.h"
#include "mapwin/AnalysisCommands.h"
#include "mapwin/MapAnalysisTexts.h"
#include "mapwin/MapCheckReport.h"
#include "services/WindowNames.h"
#include "sheets/SheetGrid.h"
#include "sheets/StationSheet.h"
#include "support/AnalysisFixture.h"

#include <QPrinter>

using namespace Qt::StringLiterals;

namespace {
const QString kMenu = QString::fromUtf16(AnalysisCommands::kMenu);
const QString kIsobars = QString::fromUtf16(AnalysisCommands::kIsobars);
const QString kCentres = QString::fromUtf16(AnalysisCommands::kCentres);
const QString kCheck = u"mnuAnalysisCheck"_s;
const QString kClear = u"mnuAnalysisClearMarks"_s;

// The map window over the installed data files (the real station positions and base
// map) with a document made from an analytic field, and the work picture given.
struct AnalysisScene : MapWindowFixture
{
    QList<QImage> jobs;

    explicit AnalysisScene(const WeatherDocument &doc, const QImage &work = QImage()) : MapWindowFixture(true, false)
    {
        const PlotFiles installed = InstalledDataFiles();
        for (const QString &file : {installed.japanMap, installed.stationPositions}) {
            const QString target = f.workspace.folders.DataFile(QFileInfo(file).fileName());
            QFile::remove(target);
            QFile::copy(file, target);
        }
        f.workspace.document = doc;
        if (!work.isNull())
            WriteImageAtomically(work, f.workspace.folders.WorkPicturePath(), "BMP");
        Open();
        main.MapPrinting().SetJobSender([this](QPrinter &, const QImage &picture) {
            jobs << picture;
            return QString();
        });
    }
    ~AnalysisScene()
    {
        f.prompts.answers = {Prompts::Answer::No};
        main.close();
    }

    void Trigger(const QString &item) { main.MenuAction(item)->trigger(); }
    bool Enabled() const { return main.MenuAction(kMenu)->isEnabled(); }
    const MapAnalysisOverlay &Overlay() const { return map->AnalysisOverlay(); }
    QImage Look() const { return View()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage PrintedMap()
    {
        jobs.clear();
        f.prompts.printCopies = {1};
        main.MenuAction(u"Print_Tenkizu"_s)->trigger();
        main.MapPrinting().OnTimer();
        f.prompts.shown.clear(); // the print dialog
        return jobs.isEmpty() ? QImage() : jobs.first().convertToFormat(QImage::Format_RGB32);
    }
    // The messages shown since the last call.
    QList<ScriptedPrompts::Shown> Told()
    {
        QList<ScriptedPrompts::Shown> told = f.prompts.shown;
        f.prompts.shown.clear();
        return told;
    }
};

WeatherDocument FieldDocument()
{
    return DocumentFromField(LowAndHighField());
}

// A document with pressures at only the given count of main stations.
WeatherDocument FewPressures(int count)
{
    WeatherDocument doc;
    for (int row = 0; row < count; ++row)
        doc.stations[std::size_t(row)].fields[StMainPressure] = u"1012"_s;
    return doc;
}

QString PairName(const PairFinding &pair)
{
    return u"%1:%2 %3 hPa - %4:%5 %6 hPa"_s.arg(ObservationKindName(pair.a.kind))
        .arg(pair.a.entry + 1)
        .arg(pair.hPaA)
        .arg(ObservationKindName(pair.b.kind))
        .arg(pair.b.entry + 1)
        .arg(pair.hPaB);
}

int AnalysisPixels(const QImage &image)
{
    return CountColour(image, kAnalysisColour);
}
} // namespace

class TestMapAnalysis : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }
    void init() { AppTestFixture::ClearSettings(); }

    // The menu is on only while the map window is the active window; the check items' marks
    // are the layers the overlay shows, also for a map window opened again.
    void menuFollowsTheActiveMap()
    {
        MapWindowFixture s(true, false);
        QAction *menu = s.main.MenuAction(kMenu);
        QVERIFY(!menu->isEnabled()); // no map window yet
        QVERIFY(s.Open());
        QVERIFY(menu->isEnabled());
        s.LeaveMap();
        QVERIFY(!menu->isEnabled());
        s.EnterMap();
        QVERIFY(menu->isEnabled());

        QAction *isobars = s.main.MenuAction(kIsobars);
        QAction *centres = s.main.MenuAction(kCentres);
        QVERIFY(isobars->isCheckable() && centres->isCheckable());
        QVERIFY(!isobars->isChecked() && !centres->isChecked());
        QVERIFY(!s.map->AnalysisOverlay().ShowsAnalysis());
        isobars->trigger();
        QVERIFY(isobars->isChecked());
        QVERIFY(s.map->AnalysisOverlay().Layers().isobars);
        QVERIFY(!s.map->AnalysisOverlay().Layers().extrema);
        centres->trigger();
        isobars->trigger();
        QVERIFY(!isobars->isChecked() && centres->isChecked());
        QVERIFY(!s.map->AnalysisOverlay().Layers().isobars);
        QVERIFY(s.map->AnalysisOverlay().Layers().extrema);

        s.LeaveMap();
        s.main.CloseChildWindow(u"Form6"_s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!menu->isEnabled());
        QVERIFY(!s.f.ctx.AnalysisCommand);
        QVERIFY(s.Open());
        QVERIFY(menu->isEnabled());
        QVERIFY(centres->isChecked());
        QVERIFY(s.map->AnalysisOverlay().Layers().extrema);
        QVERIFY(!s.map->AnalysisOverlay().Layers().isobars);
        s.f.prompts.answers = {Prompts::Answer::No};
        s.main.close();
    }

    // The overlay is seen on the map, but the canvas, the stored work picture and the map
    // print are the same pixel for pixel with it on as with it off.
    void overlayNeverEntersCanvasPictureOrPrint()
    {
        AnalysisScene s(FieldDocument());
        s.Choose("Saisen");
        s.Stroke({{100, 60}, {160, 80}, {200, 70}});
        s.LeaveMap(); // stored
        s.EnterMap();
        const QImage canvas = s.map->Canvas().Image().copy();
        const QImage stored = s.StoredPicture();
        const QImage look = s.Look();
        const QImage printed = s.PrintedMap();
        QVERIFY(!printed.isNull());
        QCOMPARE(AnalysisPixels(look), 0);

        s.Trigger(kIsobars);
        s.Trigger(kCentres);
        QVERIFY(s.Overlay().ShowsAnalysis());
        QVERIFY(s.Told().isEmpty());
        const QImage withOverlay = s.Look();
        QVERIFY2(AnalysisPixels(withOverlay) > 500, qPrintable(QString::number(AnalysisPixels(withOverlay))));
        QCOMPARE(s.map->Canvas().Image(), canvas);

        // At twice the size the lines are drawn at that size, not magnified pixels.
        s.map->ZoomIn();
        const QImage zoomed = s.Look();
        QCOMPARE(zoomed.size(), look.size() * 2);
        QVERIFY(AnalysisPixels(zoomed) > AnalysisPixels(withOverlay));
        s.map->ZoomReset();

        s.LeaveMap();
        QCOMPARE(s.StoredPicture(), stored);
        s.EnterMap();
        QCOMPARE(s.map->Canvas().Image(), canvas);
        const QImage printedWith = s.PrintedMap();
        QCOMPARE(printedWith, printed);
        // Back from the print, the map shows the overlay again.
        QVERIFY(AnalysisPixels(s.Look()) > 500);
        QVERIFY(s.f.prompts.unexpected.isEmpty());
    }

    // After the station sheet stores a new pressure, the next look at the map shows the
    // analysis of it; repaints alone do not analyse again.
    void overlayFollowsTheDocument()
    {
        AnalysisScene s(FieldDocument());
        s.Trigger(kIsobars);
        s.Trigger(kCentres);
        const int made = s.Overlay().AnalysesMade();
        QVERIFY(s.Overlay().Current());
        const PressureAnalysis before = *s.Overlay().Current();
        const QImage lookBefore = s.Look();
        for (int k = 0; k < 3; ++k)
            s.View()->repaint();
        s.LeaveMap();
        s.EnterMap();
        QCOMPARE(s.Overlay().AnalysesMade(), made); // the same document: no new analysis

        // Through the station sheet: a deep low typed at the first main station.
        auto *sheet = qobject_cast<StationSheet *>(s.main.ShowWindow(WindowNames::StationSheet()));
        QVERIFY(sheet);
        sheet->Grid().SetText(1, 4, u"980"_s);
        s.EnterMap(); // the sheet stores its typing, the map plots again
        QCOMPARE(s.f.workspace.document.stations[0].fields[StMainPressure].text(), u"980"_s);
        QCOMPARE(s.Overlay().AnalysesMade(), made + 1);
        QVERIFY(s.Overlay().Current());
        const PressureAnalysis &after = *s.Overlay().Current();
        QCOMPARE(after.observations.used.front().hPa, 980.0);
        QVERIFY(before.observations.used.front().hPa != 980.0);
        QVERIFY(after.extrema.size() > before.extrema.size()); // a new low near it
        QVERIFY(s.Look() != lookBefore);
    }

    // With the overlay on, a document left with too few pressures is told once when the map
    // next plots it, and shows no overlay; the same document again is not told again.
    void overlayOnWhenPressuresGo()
    {
        AnalysisScene s(FieldDocument());
        s.Trigger(kIsobars);
        QVERIFY(AnalysisPixels(s.Look()) > 500);
        s.LeaveMap();
        s.f.workspace.document = FewPressures(2);
        s.EnterMap();
        const QList<ScriptedPrompts::Shown> told = s.Told();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().text, MapAnalysisTexts::kTooFewObservations.arg(2));
        QCOMPARE(AnalysisPixels(s.Look()), 0);
        s.LeaveMap();
        s.EnterMap();
        QVERIFY(s.Told().isEmpty());
    }

    // The check marks its findings and says how many there are in one message; the marks
    // go with the next stroke or the menu's item, and the canvas is never touched.
    void checkMarksAndTellsFindings()
    {
        // The few pairs that the whole set of hand isobars of the field does not satisfy
        // (a straight segment beside a curved line).
        QSet<QString> found;
        {
            AnalysisScene whole(FieldDocument(), IsobarPicture(LowAndHighField()));
            whole.Trigger(kCheck);
            QCOMPARE(whole.Told().size(), 1);
            if (const MapCheck *marks = whole.Overlay().Marks()) {
                for (const PairFinding &pair : marks->pairs)
                    found << PairName(pair);
            }
        }
        // The hand isobars of the field, with 1000 hPa left out.
        const QImage work = IsobarPicture(LowAndHighField(), [](int level, QPointF) { return level != 1000; });
        AnalysisScene s(FieldDocument(), work);
        const QImage canvas = s.map->Canvas().Image().copy();
        QCOMPARE(CountColour(s.Look(), kFindingColour), 0);

        s.Trigger(kCheck);
        const QList<ScriptedPrompts::Shown> told = s.Told();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().title, MapAnalysisTexts::kCheckTitle);
        const MapCheck *marks = s.Overlay().Marks();
        QVERIFY(marks);
        // New findings, each a pair between which the missing isobar should pass.
        int missing = 0;
        for (const PairFinding &pair : marks->pairs) {
            if (found.contains(PairName(pair)))
                continue;
            ++missing;
            QVERIFY2(std::count(pair.levels.begin(), pair.levels.end(), 1000) == 1, qPrintable(PairName(pair)));
        }
        QVERIFY(missing >= 3);
        const QStringList lines = told.first().text.split(u'\n');
        QCOMPARE(lines.first(), MapAnalysisTexts::kCheckFound);
        QVERIFY(lines.contains(MapAnalysisTexts::kPairFindings.arg(marks->pairs.size())));
        QVERIFY(lines.contains(MapAnalysisTexts::kWindFindings.arg(marks->winds.size())));
        QVERIFY(CountColour(s.Look(), kFindingColour) > 20);
        QCOMPARE(s.map->Canvas().Image(), canvas);
        // Nothing of the analysis is shown unless asked for.
        QCOMPARE(AnalysisPixels(s.Look()), 0);

        // The menu's item takes the marks off.
        s.Trigger(kClear);
        QVERIFY(!s.Overlay().HasMarks());
        QCOMPARE(CountColour(s.Look(), kFindingColour), 0);

        // A stroke changes the drawing: the marks go.
        s.Trigger(kCheck);
        QVERIFY(s.Overlay().HasMarks());
        s.Choose("Ondan");
        s.Stroke({{20, 20}, {30, 25}});
        QVERIFY(!s.Overlay().HasMarks());
        QCOMPARE(CountColour(s.Look(), kFindingColour), 0);
        // So does taking it back.
        s.Trigger(kCheck);
        QVERIFY(s.Overlay().HasMarks());
        s.map->Undo();
        QVERIFY(!s.Overlay().HasMarks());
        QVERIFY(s.f.prompts.unexpected.isEmpty());
    }

    // Without hand isobars the check says so (and marks only winds, none here).
    void checkOfAnEmptyPicture()
    {
        AnalysisScene s(FieldDocument());
        s.Trigger(kCheck);
        const QList<ScriptedPrompts::Shown> told = s.Told();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().text, MapAnalysisTexts::kNoIsobars);
        QVERIFY(!s.Overlay().HasMarks());
    }

    // The one message for every outcome: what was found of each kind, the winds alone when
    // no isobars are drawn, and the pressures left out for their range (never in silence).
    void checkReportTexts_data()
    {
        using namespace MapAnalysisTexts;
        QTest::addColumn<int>("isobarPixels");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("winds");
        QTest::addColumn<int>("outside");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("clean") << 100 << 0 << 0 << 0 << QStringList{kCheckClean};
        QTest::newRow("pairs and winds")
            << 100 << 3 << 1 << 0
            << QStringList{kCheckFound, kPairFindings.arg(3), kWindFindings.arg(1), kClearHint};
        QTest::newRow("pairs only")
            << 100 << 2 << 0 << 0
            << QStringList{kCheckFound, kPairFindings.arg(2), kWindFindings.arg(0), kClearHint};
        QTest::newRow("no isobars") << 0 << 0 << 0 << 0 << QStringList{kNoIsobars};
        QTest::newRow("no isobars, winds")
            << 0 << 0 << 2 << 0 << QStringList{kNoIsobars, kWindsOnlyFound, kWindFindings.arg(2), kClearHint};
        QTest::newRow("clean, values out of range")
            << 100 << 0 << 0 << 2 << QStringList{kCheckClean, kOutsideRange.arg(2)};
    }
    void checkReportTexts()
    {
        QFETCH(int, isobarPixels);
        QFETCH(int, pairs);
        QFETCH(int, winds);
        QFETCH(int, outside);
        QFETCH(QStringList, lines);
        MapCheck check;
        check.isobarPixels = isobarPixels;
        check.pairs.resize(std::size_t(pairs));
        check.winds.resize(std::size_t(winds));
        ObservationSet observations;
        for (int k = 0; k < outside; ++k)
            observations.leftOut.push_back({{}, LeftOutReason::OutsideRange, u"1200"_s});
        // Values the map does not plot are no mistake of the user's: not counted.
        observations.leftOut.push_back({{}, LeftOutReason::NotPlotted, u"1012"_s});
        QCOMPARE(MapCheckReport(check, observations).split(u'\n'), lines);
    }

    // Fewer than three usable pressures: a clear message, and no overlay, no marks.
    void tooFewObservations_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("outOfRange"); // a third pressure beyond 1085 hPa
        QTest::newRow("none") << 0 << false;
        QTest::newRow("two") << 2 << false;
        QTest::newRow("two and one out of range") << 2 << true;
    }
    void tooFewObservations()
    {
        QFETCH(int, count);
        QFETCH(bool, outOfRange);
        WeatherDocument doc = FewPressures(count);
        if (outOfRange)
            doc.stations[10].fields[StMainPressure] = u"1100"_s;
        AnalysisScene s(doc, IsobarPicture(LowAndHighField()));
        s.Trigger(kIsobars);
        QList<ScriptedPrompts::Shown> told = s.Told();
        QCOMPARE(told.size(), 1);
        const QString expected = MapAnalysisTexts::kTooFewObservations.arg(count) +
                                 (outOfRange ? u"\n"_s + MapAnalysisTexts::kOutsideRange.arg(1) : QString());
        QCOMPARE(told.first().text, expected);
        QCOMPARE(told.first().title, MapAnalysisTexts::kAnalysisTitle);
        QCOMPARE(told.first().icon, Prompts::Icon::Exclamation);
        QCOMPARE(AnalysisPixels(s.Look()), 0);
        // The second layer adds no second message.
        s.Trigger(kCentres);
        QVERIFY(s.Told().isEmpty());

        s.Trigger(kCheck);
        told = s.Told();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().text, expected);
        QVERIFY(!s.Overlay().HasMarks());
        QCOMPARE(CountColour(s.Look(), kFindingColour), 0);
    }
};

QTEST_MAIN(TestMapAnalysis)
#include "test_map_analysis.moc"
