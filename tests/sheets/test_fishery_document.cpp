// The fishery sheet as a view of the document: the copies both ways, the View command,
// the life of the sheet among the other child windows, and what it hands to the plot.
#include "app/ShownProgram.h"

#include "document/DocumentFile.h"
#include "document/WorkPicture.h"
#include "plot/PlotWeatherMap.h"
#include "sheets/FisheryScript.h"
#include "sheets/GridEntry.h"
#include "sheets/ShipSheet.h"
#include "support/PlotTrace.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {
// Every pressure-system and point field differs, some hold texts no keypad writes, and
// entry 3 of each table is left unset.
void fillDocument(WeatherDocument &doc)
{
    for (size_t i = 0; i < kEntries; ++i) {
        if (i == 3)
            continue;
        for (size_t f = 0; f < kSystemFields; ++f)
            doc.systems[i].fields[f] = u"y%1:%2"_s.arg(i).arg(f);
        for (size_t s = 0; s < kSeriesCount; ++s)
            for (size_t f = 0; f < kPointFields; ++f)
                doc.series[s].points[i].fields[f] = u"s%1p%2:%3"_s.arg(s).arg(i).arg(f);
    }
    doc.systems[0].fields[4] = u" 大型台風"_s;
    doc.series[7].points[54].fields[1] = u" hPa\u3000 "_s;
}
} // namespace

class TestFisheryDocument : public QObject, public PlotFixtureFolder
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

    struct Program : ShownProgram
    {
        Program()
        {
            if (!active)
                qWarning("the main window did not become active");
        }
        FisherySheet *fishery() { return main.MdiArea()->findChild<FisherySheet *>(u"Form3"_s); }
    };

    static QPoint at(const SheetGrid &grid) { return QPoint(grid.Col(), grid.Row()); }

private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }

    void copiesEveryFieldBothWays()
    {
        AppTestFixture f;
        fillDocument(f.workspace.document);
        f.workspace.values.DocumentPath = u"/x/漁業 1.nbf"_s;
        FisherySheet sheet(f.ctx);
        QSignalSpy repaints(sheet.Grid(0).model(), &QAbstractItemModel::dataChanged);
        sheet.LoadFisherySheet();
        QCOMPARE(repaints.size(), 1); // the grid shows the fill as one change
        QCOMPARE(sheet.windowTitle(), u"漁業気象  （ファイル名：/x/漁業 1.nbf）"_s);

        const WeatherDocument &doc = f.workspace.document;
        for (int i = 0; i < kEntries; ++i) {
            for (int c = 0; c < kSystemFields; ++c)
                QCOMPARE(sheet.Grid(0).Text(i + 1, c), doc.systems[size_t(i)].fields[size_t(c)].text());
            for (int s = 0; s < kSeriesCount; ++s)
                for (int c = 0; c < kPointFields; ++c)
                    QCOMPARE(sheet.Grid(s + 1).Text(i + 1, c),
                             doc.series[size_t(s)].points[size_t(i)].fields[size_t(c)].text());
        }
        QCOMPARE(sheet.Grid(0).Text(1, 4), u" 大型台風"_s);
        QCOMPARE(sheet.findChild<SheetGrid *>(u"Grid10"_s)->Text(55, 1), u" hPa\u3000 "_s); // isobars last
        QCOMPARE(sheet.findChild<SheetGrid *>(u"Grid3"_s)->Text(1, 0), u"s0p0:0"_s);        // warm front first
        QCOMPARE(sheet.Grid(0).HeaderText(0), u" 緯  度"_s); // headers are never overwritten
        QCOMPARE(sheet.Grid(5).HeaderText(1), u"経度"_s);

        // Stored into a blank document, everything comes back exactly; the unset entries
        // are now set and empty; no other table is touched.
        const WeatherDocument loaded = doc;
        f.workspace.document = WeatherDocument();
        sheet.StoreFisherySheet();
        for (size_t i = 0; i < kEntries; ++i) {
            for (size_t c = 0; c < kSystemFields; ++c) {
                QCOMPARE(doc.systems[i].fields[c].text(), loaded.systems[i].fields[c].text());
                QVERIFY(doc.systems[i].fields[c].isSet());
            }
            for (size_t s = 0; s < kSeriesCount; ++s)
                for (size_t c = 0; c < kPointFields; ++c)
                    QCOMPARE(doc.series[s].points[i].fields[c].text(), loaded.series[s].points[i].fields[c].text());
        }
        QVERIFY(!doc.stations[0].fields[0].isSet());
        QVERIFY(!doc.ships[0].fields[0].isSet());
    }

    void viewCommandRefillsAndStartsOver()
    {
        Program p;
        p.doc().systems[0].fields[0] = u"35"_s;
        p.doc().series[6].points[2].fields[1] = u"℃"_s;
        p.menu(u"Gyogyou"_s);
        FisherySheet *sheet = p.fishery();
        QVERIFY(sheet);
        QCOMPARE(p.code(), u"3"_s);
        QCOMPARE(sheet->Grid(0).Text(1, 0), u"35"_s);
        QCOMPARE(sheet->Grid(7).Text(3, 1), u"℃"_s);
        QTRY_VERIFY(sheet->Grid(0).hasFocus());
        QVERIFY(sheet->Title(0).IsHighlighted());
        QCOMPARE(sheet->ActiveFisheryGrid(), u"Grid1"_s);

        // Type into two grids without leaving the sheet, move about and choose another grid:
        // the command fills the sheet again and keeps what was typed.
        FisheryScript script{*sheet};
        script.Run(u"@2,0 40 F5 @3,1 135 @4,6 L7 @9,1 F5 @12,1"_s);
        QCOMPARE(sheet->ActiveFisheryGrid(), u"Grid5"_s);
        p.menu(u"Gyogyou"_s);
        QCOMPARE(sheet->Grid(0).Text(1, 0), u"35"_s);
        QCOMPARE(sheet->Grid(0).Text(2, 0), u"40"_s);
        QCOMPARE(sheet->Grid(3).Text(3, 1), u"135"_s);
        QCOMPARE(p.doc().systems[1].fields[0].text(), u"40"_s);
        QCOMPARE(p.doc().series[2].points[2].fields[1].text(), u"135"_s);
        for (int g = 0; g < FisherySheet::kGrids; ++g)
            QCOMPARE(at(sheet->Grid(g)), QPoint(0, 1));
        QTRY_VERIFY(sheet->Grid(0).hasFocus());
        QCOMPARE(sheet->ActiveFisheryGrid(), u"Grid1"_s);
        for (int i = 0; i < FisherySheet::kGrids; ++i)
            QCOMPARE(sheet->Title(i).IsHighlighted(), i == 0);
        QCOMPARE(p.main.MdiArea()->findChildren<FisherySheet *>().size(), 1);
    }

    void activationRoundTrip()
    {
        Program p;
        p.menu(u"Gyogyou"_s);
        FisherySheet *sheet = p.fishery();
        QVERIFY(sheet);
        FisheryScript script{*sheet};
        script.Run(u"@2,0 30 <Enter> 140 <Enter> <Enter> W1 <Enter> W2 L8 1008 <Enter> <Enter> 33 <Enter> 135"_s);

        // Another window takes over: everything typed is in the document.
        p.menu(u"Houkoku"_s);
        QCOMPARE(p.code(), u"2"_s);
        QCOMPARE(p.doc().systems[1].fields[0].text(), u"30"_s);
        QCOMPARE(p.doc().systems[1].fields[1].text(), u"140"_s);
        QCOMPARE(p.doc().systems[1].fields[3].text(), u"衰退中"_s);
        QCOMPARE(p.doc().systems[1].fields[4].text(), u"高  気  圧"_s);
        const auto &isobars = p.doc().series[7].points;
        QCOMPARE(isobars[0].fields[0].text(), u"1008"_s);
        QCOMPARE(isobars[0].fields[1].text(), u"hPa"_s);
        QCOMPARE(isobars[1].fields[0].text(), u"33"_s);
        QCOMPARE(isobars[1].fields[1].text(), u"135"_s); // typed, not yet confirmed, still stored

        // Back again: the document's values replace the grid's; the chosen grid and its
        // title stay; Grid1 starts on its first cell.
        p.doc().series[7].points[1].fields[1] = u"136"_s;
        p.doc().systems[1].fields[0] = u"31"_s;
        p.main.MdiArea()->setActiveSubWindow(p.subOf(sheet));
        QCOMPARE(p.code(), u"3"_s);
        QCOMPARE(sheet->Grid(8).Text(2, 1), u"136"_s);
        QCOMPARE(sheet->Grid(0).Text(2, 0), u"31"_s);
        QCOMPARE(at(sheet->Grid(0)), QPoint(0, 1));
        QCOMPARE(sheet->ActiveFisheryGrid(), u"Grid10"_s);
        QVERIFY(sheet->Title(8).IsHighlighted());

        // Closing stores too, and gives the window code back.
        script.Run(u"F3 45 <Enter> 150"_s);
        p.subOf(sheet)->close();
        QTRY_VERIFY(!p.fishery());
        QCOMPARE(p.doc().series[0].points[0].fields[0].text(), u"45"_s);
        QCOMPARE(p.doc().series[0].points[0].fields[1].text(), u"150"_s);
        QVERIFY(p.code() != u"3"_s);
    }

    // Saving while the sheet is the active window keeps what is on it, even the value
    // typed a moment ago and not confirmed.
    void savingFromTheExitQuestionKeepsWhatIsOnTheSheet()
    {
        Program p;
        p.menu(u"Gyogyou"_s);
        FisherySheet *sheet = p.fishery();
        QVERIFY(sheet);
        FisheryScript{*sheet}.Run(u"@1,0 35 <Enter> 140 <Enter> L8 1000 <Enter> <Enter> L6 3"_s);
        QCOMPARE(p.code(), u"3"_s);
        QCOMPARE(ClearWorkPicture(p.f.workspace.folders), QString());
        const QString path = p.f.dir.path() + u"/saved.nbf"_s;
        p.f.prompts.answers = {Prompts::Answer::Yes};
        p.f.prompts.fileNames = {path};
        QVERIFY(p.main.close());
        QVERIFY(p.f.prompts.unexpected.isEmpty());

        WeatherDocument saved;
        QVERIFY(ReadDocumentData(saved, path).GoOn());
        QCOMPARE(saved.systems[0].fields[0].text(), u"35"_s);
        QCOMPARE(saved.systems[0].fields[1].text(), u"140"_s);
        QCOMPARE(saved.series[7].points[0].fields[0].text(), u"1000"_s);
        QCOMPARE(saved.series[7].points[0].fields[1].text(), u"hPa"_s);
        QCOMPARE(saved.series[5].points[0].fields[0].text(), u"3"_s);
        QCOMPARE(p.code(), QString());
    }

    // What the sheet lets through, the plot pass reads: a bulletin typed into the sheet
    // and stored passes the plot's checks and is drawn; where the sheet accepts a value
    // only as an isoline's value, the plot rejects it as a point, at the same cell.
    void typedBulletinReachesThePlot()
    {
        QVERIFY(FixtureValid());
        AppTestFixture f;
        FisherySheet sheet(f.ctx);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        sheet.Grid(0).setFocus();
        FisheryScript script{sheet};
        script.Run(u"@1,0 38 <Enter> 145 <Enter> 996 <Enter> W0 <Enter> W3 <Enter> D3 <Enter> 30 <Enter> "
                   u"D8 <Enter> 500 <Enter> D0 <Enter> 300 <Enter> 15 <Enter> "
                   u"N2 N8 NCR N1 N3 N0 NCR N1 N0 N2 N0 NCR W1 NCR W2 NCR"_s);
        script.Run(u"L1 35 <Enter> 140 <Enter> 33 <Enter> 138 <Enter>"_s);
        script.Run(u"L2 35 <Enter> 140 <Enter> 30 <Enter> 136 <Enter>"_s);
        script.Run(u"L5 N3 N4 NCR N1 N4 N1 NCR N3 N3 NCR N1 N4 N2 NCR 32 <Enter> 140 <Enter>"_s);
        script.Run(u"L7 -5 <Enter> <Enter> 40 <Enter> 130 <Enter> 42 <Enter> 140 <Enter>"_s);
        script.Run(u"L8 1012 <Enter> <Enter> 36 <Enter> 130 <Enter> 38 <Enter> 140 <Enter>"_s);
        sheet.StoreFisherySheet();

        WeatherDocument &doc = f.workspace.document;
        const QStringList system = {u"38"_s, u"145"_s,  u"996"_s, u"発達中"_s, u"低  気  圧"_s, u"東北東"_s,
                                    u"30"_s, u"  南"_s, u"500"_s, u"  北"_s,   u"300"_s,        u"15"_s};
        for (size_t c = 0; c < kSystemFields; ++c)
            QCOMPARE(doc.systems[0].fields[c].text(), system[qsizetype(c)]);
        QCOMPARE(doc.systems[1].fields[3].text(), u"衰退中"_s);
        QCOMPARE(doc.systems[1].fields[4].text(), u"高  気  圧"_s);
        QCOMPARE(doc.series[6].points[0].fields[0].text(), u"-5"_s);
        QCOMPARE(doc.series[6].points[0].fields[1].text(), u"℃"_s);
        QCOMPARE(doc.series[7].points[0].fields[1].text(), u"hPa"_s);
        QCOMPARE(doc.series[4].points[1].fields[1].text(), u"142"_s);

        const PlotResult check = CheckWeatherMap(doc, FixtureFiles(), true);
        QVERIFY2(check.problems.isEmpty(), qPrintable(check.Message()));
        QCOMPARE(check.status, PlotResult::Completed);
        WeatherDocument drawn = doc;
        const TracedPass pass = Run(drawn);
        QCOMPARE(pass.result.status, PlotResult::Completed);
        WeatherDocument empty;
        QVERIFY(pass.ops.size() > Run(empty).ops.size());

        // An isotherm value confirmed as a point: the sheet keeps "-5" in the latitude (a
        // temperature may be below zero), the plot stops there.
        script.Run(u"L7 @4,0 -5 <Enter> 130 <Enter>"_s);
        sheet.StoreFisherySheet();
        const PlotResult bad = CheckWeatherMap(doc, FixtureFiles(), false);
        QCOMPARE(bad.status, PlotResult::Stopped);
        QCOMPARE(bad.problems.first().sheet, u"漁業気象"_s);
        QCOMPARE(bad.problems.first().row, 4);
        QCOMPARE(bad.problems.first().column, u"緯度"_s);
        QCOMPARE(bad.problems.first().message, u"等温線の緯度データに不正な値が存在します。描画を中止します。"_s);
    }
};

QTEST_MAIN(TestFisheryDocument)
#include "test_fishery_document.moc"
