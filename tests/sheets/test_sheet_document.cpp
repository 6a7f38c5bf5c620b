// The station and ship sheets as views of the document: the copies both ways, the
// caption, and the life of the sheets as child windows of the main window.
#include "app/ShownProgram.h"

#include "document/DocumentFile.h"
#include "document/SheetVocabulary.h"
#include "document/StationNames.h"
#include "document/WorkPicture.h"
#include "sheets/SheetGrid.h"
#include "sheets/SheetScript.h"
#include "sheets/ShipSheet.h"
#include "sheets/StationSheet.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {
// Tests the station and ship sheets against the fixture's weather document: each sheet copies
// document fields into its grid and header boxes and stores them back, and the main window
// triggers those copies as sheets become active, inactive or close. fillDocument gives every field
// a distinct text, so any misplaced copy shows up as a wrong value. Program scenes open sheets
// through menu commands and read the window code, "1" for the station sheet and "2" for the ship
// sheet, to see which sheet holds the turn. initTestCase points settings at a temporary folder
// before any fixture is built.
constexpr int kStationColumn[10] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11};

// A document whose station and ship fields all differ, with texts no keypad writes, a
// few keypad texts and one entry of each table left unset.
void fillDocument(WeatherDocument &doc)
{
    // Entry 3 is skipped, so it stays unset in both tables; grid row 4 is later expected empty,
    // and ships[3] keeps an unset spare field. Every other text names its entry and field, e.g.
    // ship entry 5 field 6 is "p5:6".
    for (int i = 0; i < kEntries; ++i) {
        if (i == 3)
            continue;
        for (int f = 0; f < kStationFields; ++f)
            doc.stations[size_t(i)].fields[size_t(f)] = u"s%1:%2"_s.arg(i).arg(f);
        for (int f = 0; f < kShipFields; ++f)
            doc.ships[size_t(i)].fields[size_t(f)] = u"p%1:%2"_s.arg(i).arg(f);
    }
    // The outer, inner and full-width spaces in field 2 must survive loading, since row 1 column 3
    // is expected to show them unchanged.
    doc.stations[0].fields[0] = u"風弱く"_s;
    doc.stations[0].fields[2] = u" 晴れ　時々 曇り "_s;
    doc.stations[54].fields[9] = u"abc"_s;
    // The spare field has no grid column, so this value checks that store and load leave it alone.
    doc.ships[0].fields[ShSpare] = u"予備 の\u3000値"_s;
    for (int h = 0; h < kHeaderFields; ++h)
        doc.ReportHeader[size_t(h)] = u"h%1"_s.arg(h);
}
} // namespace

class TestSheetDocument : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

    // A shown main window of the real program's windows.
    struct Program : ShownProgram
    {
        Program() { QVERIFY(active); }
        // findChild returns nullptr until the matching sheet has been opened in the MDI area.
        StationSheet *station() { return main.MdiArea()->findChild<StationSheet *>(u"Form1"_s); }
        ShipSheet *ship() { return main.MdiArea()->findChild<ShipSheet *>(u"Form2"_s); }
    };

private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }

    void stationSheetCopiesEveryFieldBothWays()
    {
        AppTestFixture f;
        fillDocument(f.workspace.document);
        f.workspace.values.DocumentPath = u"/x/天気 1.nbf"_s;
        // Both menus are disabled first, so finding them enabled after loading proves the load
        // enabled them.
        f.ctx.menus->SetEnabled(u"mnuView"_s, false);
        f.ctx.menus->SetEnabled(u"mnuWindow"_s, false);
        StationSheet sheet(f.ctx);
        // The spy is attached before loading; exactly one dataChanged signal is expected for the
        // whole fill.
        QSignalSpy repaints(sheet.Grid().model(), &QAbstractItemModel::dataChanged);
        sheet.LoadStationSheet();
        QCOMPARE(repaints.size(), 1); // the grid shows the fill as one change

        const SheetGrid &grid = sheet.Grid();
        const WeatherDocument &doc = f.workspace.document;
        for (int i = 0; i < kEntries; ++i) {
            // Field fld of entry i sits at row i+1 and column kStationColumn[fld]; e.g. field 5
            // lands in column 7, because columns 0 and 6 hold the main and auxiliary station
            // names.
            for (int fld = 0; fld < kStationFields; ++fld)
                QCOMPARE(grid.Text(i + 1, kStationColumn[fld]), doc.stations[size_t(i)].fields[size_t(fld)].text());
            QCOMPARE(grid.Text(i + 1, 0), StationNames::kMain[i]);
            QCOMPARE(grid.Text(i + 1, 6), StationNames::kAuxiliary[i]);
        }
        QCOMPARE(grid.Text(1, 3), u" 晴れ　時々 曇り "_s);
        QCOMPARE(grid.Text(4, 1), QString()); // unset shows empty
        for (int h = 0; h < kHeaderFields; ++h)
            QCOMPARE(sheet.HeaderField(h)->text(), u"h%1"_s.arg(h));
        QCOMPARE(sheet.windowTitle(), u"各地の天気  （ファイル名：/x/天気 1.nbf）"_s);
        QCOMPARE(sheet.accessibleName(), sheet.windowTitle());
        for (const char16_t *on : {u"mnuView", u"mnuWindow"})
            QVERIFY(f.ctx.menus->IsEnabled(QString::fromUtf16(on)));
        for (const char16_t *off : {u"mnuEdit", u"Drawline"})
            QVERIFY(!f.ctx.menus->IsEnabled(QString::fromUtf16(off)));

        // Stored into a blank document, everything comes back exactly; the unset entry is
        // now set and empty.
        const WeatherDocument loaded = doc;
        // Storing into a blank document proves every value comes from the grid and header boxes;
        // entry 3, unset when loaded, must now be set.
        f.workspace.document = WeatherDocument();
        sheet.StoreStationSheet();
        for (int i = 0; i < kEntries; ++i) {
            for (int fld = 0; fld < kStationFields; ++fld) {
                QCOMPARE(doc.stations[size_t(i)].fields[size_t(fld)].text(),
                         loaded.stations[size_t(i)].fields[size_t(fld)].text());
                QVERIFY(doc.stations[size_t(i)].fields[size_t(fld)].isSet());
            }
        }
        QCOMPARE(doc.ReportHeader, loaded.ReportHeader);
        // The blank document's ship table must stay unset after storing the station sheet.
        QVERIFY(doc.ships[0].fields[0].isSet() == false); // the station sheet touches no other table
    }

    void shipSheetKeepsTheSpareField()
    {
        AppTestFixture f;
        fillDocument(f.workspace.document);
        WeatherDocument &doc = f.workspace.document;
        ShipSheet sheet(f.ctx);
        sheet.LoadShipSheet();
        for (int i = 0; i < kEntries; ++i)
            for (int c = 0; c < 6; ++c)
                QCOMPARE(sheet.Grid().Text(i + 1, c), doc.ships[size_t(i)].fields[size_t(c)].text());
        QCOMPARE(sheet.windowTitle(), DocumentCaption(u"海洋ブイ及び船舶の報告"_s, f.workspace.values.DocumentPath));

        // Row 1 column 0 is ships[0] latitude. Repeated store and load rounds must give stable
        // values and keep the spare field, which is field 6 (see "p5:6"), beyond the six grid
        // columns.
        sheet.Grid().SetText(1, 0, u"33"_s);
        for (int round = 0; round < 3; ++round) {
            sheet.StoreShipSheet();
            sheet.LoadShipSheet();
        }
        QCOMPARE(doc.ships[0].fields[ShLatitude].text(), u"33"_s);
        QCOMPARE(doc.ships[0].fields[ShSpare].text(), u"予備 の\u3000値"_s);
        QCOMPARE(doc.ships[5].fields[ShSpare].text(), u"p5:6"_s);
        // Entry 3's spare was never set and has no column, so storing leaves it unset, while its
        // latitude, taken from the grid, becomes set.
        QVERIFY(!doc.ships[3].fields[ShSpare].isSet()); // never written, not even as empty
        QVERIFY(doc.ships[3].fields[ShLatitude].isSet());
    }

    void viewMenuOpensTheStationSheetFilled()
    {
        Program p;
        // Entry 9 shows at row 10, and StAuxPressure lands in column 10 (kStationColumn[8]).
        p.doc().stations[9].fields[StAuxPressure] = u"1008"_s;
        p.f.ctx.menus->SetEnabled(u"Drawline"_s, true);
        p.menu(u"Kakuti"_s);
        StationSheet *sheet = p.station();
        QVERIFY(sheet);
        QCOMPARE(p.code(), u"1"_s);
        QCOMPARE(sheet->Grid().Text(10, 10), u"1008"_s);
        // The cursor opens on the first data cell, column 1 row 1, skipping the name column.
        QCOMPARE(QPoint(sheet->Grid().Col(), sheet->Grid().Row()), QPoint(1, 1));
        QVERIFY(!p.main.MenuAction(u"Drawline"_s)->isEnabled());
        QVERIFY(!p.main.MenuAction(u"mnuEdit"_s)->isEnabled());
        QVERIFY(sheet->isAncestorOf(QApplication::focusWidget()));
    }

    void sheetLargerThanTheMainWindowOpensAtTheTopLeft()
    {
        Program p;
        // At this size the station sheet is wider than the MDI viewport.
        p.main.resize(433, 433); // the default placement
        p.menu(u"Kakuti"_s);
        QVERIFY(p.activeSub()->width() > p.main.MdiArea()->viewport()->width());
        QCOMPARE(p.activeSub()->pos(), QPoint(0, 0));
        // The area scrolls to reach the rest of it.
        QScrollBar *across = p.main.MdiArea()->horizontalScrollBar();
        // QTRY_VERIFY waits because the scroll range updates only after layout events are handled.
        QTRY_VERIFY(across->maximum() > 0);
        QCOMPARE(across->value(), across->minimum());
        QVERIFY(p.main.MdiArea()->verticalScrollBar()->maximum() > 0);
    }

    void switchingSheetsStoresAndFills()
    {
        Program p;
        p.menu(u"Kakuti"_s);
        StationSheet *station = p.station();
        // The script drives the grid and the three keypads; its results land in entry 1 (grid row
        // 2), keeping the keypads' leading spaces.
        SheetScript(station->Grid(), *station->findChild<Keypad *>(u"Command1"_s),
                    *station->findChild<Keypad *>(u"Command2"_s), *station->findChild<Keypad *>(u"Command3"_s))
            .Run(u"@2,1 D4 <Enter> 5 <Enter> W4 <Enter> 1002"_s);
        station->HeaderField(0)->setText(u"気象 太郎"_s);

        // Opening the ship sheet ends the station sheet's turn, which stores both the grid and
        // header field 0 (HeaderEntrant).
        p.menu(u"Houkoku"_s);
        ShipSheet *ship = p.ship();
        QVERIFY(ship);
        QCOMPARE(p.code(), u"2"_s);
        QCOMPARE(p.doc().stations[1].fields[StMainDirection].text(), u"  東"_s);
        QCOMPARE(p.doc().stations[1].fields[StMainForce].text(), u"5"_s);
        QCOMPARE(p.doc().stations[1].fields[StMainWeather].text(), u"    雨"_s);
        QCOMPARE(p.doc().stations[1].fields[StMainPressure].text(), u"1002"_s);
        QCOMPARE(p.doc().ReportHeader[HeaderEntrant], u"気象 太郎"_s);
        QCOMPARE(QPoint(ship->Grid().Col(), ship->Grid().Row()), QPoint(0, 1));
        QVERIFY(ship->Grid().hasFocus());
        // Typed into row 1 column 0, i.e. ships[0] latitude, and stored only when the station
        // sheet takes the turn back.
        QTest::keyClicks(&ship->Grid(), u"41"_s);

        // The document changes while the station sheet is inactive: it shows the change.
        p.doc().stations[54].fields[StAuxTemperature] = u"-7"_s;
        p.menu(u"Kakuti"_s);
        QCOMPARE(p.code(), u"1"_s);
        QCOMPARE(p.doc().ships[0].fields[ShLatitude].text(), u"41"_s);
        // Entry 54 is row 55; StAuxTemperature is column 11 (kStationColumn[9]).
        QCOMPARE(station->Grid().Text(55, 11), u"-7"_s);
        QCOMPARE(station->Grid().Text(2, 4), u"1002"_s);
        QCOMPARE(QPoint(station->Grid().Col(), station->Grid().Row()), QPoint(1, 1));

        // Closing stores and gives up the window code.
        station->Grid().SetText(3, 5, u"12"_s);
        // Row 3 column 5 is entry 2 field 4, main temperature; closing stores it and clears the
        // code.
        p.activeSub()->close();
        QCOMPARE(p.doc().stations[2].fields[StMainTemperature].text(), u"12"_s);
        QVERIFY(p.code() != u"1"_s);
    }

    // The View command on the sheet that is already active fills it again and starts over
    // on the first cell, without throwing away what was typed since it became active.
    void shipMenuRefillsTheActiveSheetKeepingWhatWasTyped()
    {
        Program p;
        p.doc().ships[2].fields[ShPressure] = u"1016"_s;
        p.menu(u"Houkoku"_s);
        ShipSheet *ship = p.ship();
        QCOMPARE(ship->Grid().Text(3, 5), u"1016"_s);
        ship->Grid().SetCurrentCell(4, 0);
        QTest::keyClicks(&ship->Grid(), u"35"_s); // not yet stored
        // The repeated command first stores the typed row 4, so entry 3 latitude becomes "35",
        // then reloads and returns the cursor to column 0 row 1.
        p.menu(u"Houkoku"_s);
        QCOMPARE(ship->Grid().Text(4, 0), u"35"_s);
        QCOMPARE(p.doc().ships[3].fields[ShLatitude].text(), u"35"_s);
        QCOMPARE(ship->Grid().Text(3, 5), u"1016"_s);
        QCOMPARE(QPoint(ship->Grid().Col(), ship->Grid().Row()), QPoint(0, 1));
        QCOMPARE(p.code(), u"2"_s);
    }

    void otherProgramRoundTripKeepsTheCell()
    {
        Program p;
        p.menu(u"Kakuti"_s);
        StationSheet *station = p.station();
        station->Grid().SetCurrentCell(20, 9);
        station->Grid().SetText(20, 9, u"  雪"_s);
        // Another program takes the focus, then gives it back.
        QApplication::setActiveWindow(nullptr);
        QTRY_VERIFY(!QApplication::activeWindow());
        // Application deactivation leaves no active sub-window but must not end the sheet's turn:
        // the cell, its text and code "1" all survive the return.
        QEvent away(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &away);
        QVERIFY(!p.main.MdiArea()->activeSubWindow());
        QApplication::setActiveWindow(&p.main);
        QEvent back(QEvent::ApplicationActivate);
        QCoreApplication::sendEvent(qApp, &back);
        QTRY_VERIFY(p.main.MdiArea()->activeSubWindow());
        QCOMPARE(QPoint(station->Grid().Col(), station->Grid().Row()), QPoint(9, 20));
        QCOMPARE(station->Grid().Text(20, 9), u"  雪"_s);
        QCOMPARE(p.code(), u"1"_s);
        // Its turn still ends with the next child window, and stores it.
        p.menu(u"Houkoku"_s);
        // Row 20 column 9 is entry 19 field 7 (kStationColumn[7]), the auxiliary weather.
        QCOMPARE(p.doc().stations[19].fields[StAuxWeather].text(), u"  雪"_s);
        QCOMPARE(p.code(), u"2"_s);
    }

    void clickingAnotherChildOnTheWayBackEndsTheTurn()
    {
        Program p;
        p.menu(u"Houkoku"_s);
        QMdiSubWindow *shipWindow = p.activeSub();
        p.menu(u"Kakuti"_s);
        p.station()->Grid().SetText(7, 2, u"3"_s);
        QApplication::setActiveWindow(nullptr);
        QEvent away(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &away);
        // Back by a click straight into the ship sheet.
        QApplication::setActiveWindow(&p.main);
        // Activating the ship sheet directly ends the station sheet's turn; row 7 column 2 is
        // entry 6 main force.
        p.main.MdiArea()->setActiveSubWindow(shipWindow);
        QTRY_COMPARE(p.code(), u"2"_s);
        QCOMPARE(p.doc().stations[6].fields[StMainForce].text(), u"3"_s);
    }

    void savingFromTheExitQuestionKeepsWhatIsOnTheSheets()
    {
        Program p;
        p.menu(u"Houkoku"_s);
        QTest::keyClicks(&p.ship()->Grid(), u"12"_s);
        p.menu(u"Kakuti"_s);
        StationSheet *station = p.station();
        station->Grid().SetCurrentCell(55, 5);
        // Row 55 column 5 is entry 54 main temperature; the text is only on the grid when closing
        // starts.
        QTest::keyClicks(&station->Grid(), u"-3"_s);                  // still on the active sheet only
        QCOMPARE(ClearWorkPicture(p.f.workspace.folders), QString()); // as start-up leaves it
        const QString path = p.f.dir.path() + u"/saved.nbf"_s;
        // One Yes answer to the save question plus a file name; any further prompt would be
        // recorded in unexpected.
        p.f.prompts.answers = {Prompts::Answer::Yes};
        p.f.prompts.fileNames = {path};
        QVERIFY(p.main.close());
        QVERIFY(p.f.prompts.unexpected.isEmpty());

        WeatherDocument saved;
        QVERIFY(ReadDocumentData(saved, path).GoOn());
        QCOMPARE(saved.stations[54].fields[StMainTemperature].text(), u"-3"_s);
        QCOMPARE(saved.ships[0].fields[ShLatitude].text(), u"12"_s);
        // After closing, no sheet holds the window code.
        QCOMPARE(p.code(), QString());
    }
};

QTEST_MAIN(TestSheetDocument)
#include "test_sheet_document.moc"
