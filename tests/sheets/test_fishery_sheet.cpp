// The fishery sheet on its own: its nine grids, their ranges and walks, the keypads and
// which grid each serves, and the title that marks the grid in use.
#include "app/AppTestFixture.h"

#include "document/KeypadVocabulary.h"
#include "document/SheetVocabulary.h"
#include "sheets/FisheryScript.h"
#include "sheets/GridEntry.h"
#include "sheets/TwipScale.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

// Each case builds one fishery sheet through Scene and drives it with FisheryScript steps. The
// data-driven slots share entryColumns and runEntry, so every row names a script, the cells
// expected afterwards, the grid left active and that grid's current cell.
class TestFisherySheet : public QObject
{
    Q_OBJECT

    struct Scene
    {
        // Declared before the sheet, because members are built in declaration order and the
        // sheet's constructor takes f.ctx.
        AppTestFixture f;
        FisherySheet sheet{f.ctx};
        // Holds a reference to the sheet, so it has to follow it; it is used only while this Scene
        // lives.
        FisheryScript script{sheet};
        Scene()
        {
            // Shown and activated first so the focus call below takes effect. If activation fails
            // there is only a warning, and the later focus checks fail instead.
            sheet.show();
            if (!QTest::qWaitForWindowActive(&sheet))
                qWarning("the sheet did not become active");
            // Grid1 gets the focus because FisheryScript::Target follows the keyboard focus, so
            // bare steps land in Grid1 until another grid is chosen.
            sheet.Grid(0).setFocus(Qt::OtherFocusReason);
        }
    };

    // "g:row,column=text;..." with g the grid's number (1, 3 ... 10).
    static void compareCells(const FisherySheet &sheet, const QString &cells)
    {
        // Empty parts are skipped, so an empty cells string compares nothing; rows that only check
        // the current cell rely on this.
        for (const QString &cell : cells.split(u';', Qt::SkipEmptyParts)) {
            // Example "9:1,1=℃": colon is 1 and eq is 5, so mid(2, 3) yields "1,1" (row 1, column
            // 1), and the text after '=' is "℃". Nothing after '=' asserts an empty cell.
            const qsizetype colon = cell.indexOf(u':'), eq = cell.indexOf(u'=');
            // IndexOfGrid maps name 1 to index 0 and names 3 to 10 to indexes 1 to 8, so "9"
            // addresses Grid(7).
            const int grid = FisheryScript::IndexOfGrid(cell.left(colon).toInt());
            const QStringList at = cell.mid(colon + 1, eq - colon - 1).split(u',');
            QCOMPARE(sheet.Grid(grid).Text(at[0].toInt(), at[1].toInt()), cell.mid(eq + 1));
        }
    }

    // Columns shared by pressureSystems, pointSeries and keypadsServeTheirGrids, and fetched again
    // in runEntry.
    static void entryColumns()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("cells");  // see compareCells
        QTest::addColumn<QString>("active"); // ActiveFisheryGrid afterwards
        // Stored as QPoint(column, row), the same order runEntry builds from Col() and Row().
        QTest::addColumn<QPoint>("current"); // (column, row) of that grid
    }

    static void runEntry()
    {
        QFETCH(QString, script);
        QFETCH(QString, cells);
        QFETCH(QString, active);
        QFETCH(QPoint, current);
        Scene s;
        s.script.Run(script);
        // A failed step, such as an unknown caption or a missing button, stops the row here, so
        // the checks below add no failures that only echo it.
        if (QTest::currentTestFailed())
            return;
        compareCells(s.sheet, cells);
        QCOMPARE(s.sheet.ActiveFisheryGrid(), active);
        // The current cell is read from whichever grid the sheet reports as active, which is not
        // always Grid1.
        SheetGrid &grid = s.sheet.Grid(s.sheet.ActiveGridIndex());
        QCOMPARE(QPoint(grid.Col(), grid.Row()), current);
        // The active grid must also own the focus, and VerifyHighlightOnCurrent requires exactly
        // one selected index (the current one) and the highlight colour on that column only.
        QVERIFY(grid.hasFocus());
        SheetScript::VerifyHighlightOnCurrent(grid);
    }

private slots:
    void gridsTitlesAndLayout()
    {
        Scene s;
        QCOMPARE(s.sheet.objectName(), u"Form3"_s);
        QCOMPARE(s.sheet.windowTitle(), u"漁業気象"_s);
        // Positions are written in twips and converted with the screen's scale, so the comparisons
        // do not depend on the display's resolution.
        const TwipScale scale = TwipScale::ForScreen();
        // A widget's rectangle in the sheet's own coordinates, comparable with scale.Rect of the
        // designed position.
        const auto at = [&](QWidget *w) { return QRect(w->mapTo(&s.sheet, QPoint(0, 0)), w->size()); };

        SheetGrid &systems = s.sheet.Grid(0);
        QCOMPARE(systems.objectName(), u"Grid1"_s);
        QCOMPARE(systems.RowCount(), 55);
        QCOMPARE(systems.ColumnCount(), 12);
        const QStringList headers = {u" 緯  度"_s, u" 経  度"_s, u"  hPa"_s, u" 状  態"_s, u"  種   類"_s, u" 方  向"_s,
                                     u" km/h"_s,   u" 方  位"_s, u"   km"_s, u" 方  位"_s, u"   km"_s,     u"  m/s"_s};
        // Shares are 64ths of the grid's 11475 twips and add up to 60. Example: share 7 gives
        // 11475 / 64 * 7 = 1255.08, rounded to 1255; share 4 gives 717.
        const double shares[12] = {5, 5, 4, 5, 7, 5, 4, 5, 5, 5, 5, 5};
        for (int c = 0; c < 12; ++c) {
            QCOMPARE(systems.HeaderText(c), headers[c]);
            // The expected width is rounded in twips first and only then scaled with scale.X.
            QCOMPARE(systems.columnWidth(c), scale.X(double(std::lround(11475.0 / 64 * shares[c]))));
        }
        QCOMPARE(at(&systems), scale.Rect(240, 450, 11475, 2265));

        const QStringList titles = {u"気  圧  配  置"_s, u"温暖前線"_s, u"寒冷前線"_s, u"閉塞前線"_s, u"停滞前線"_s,
                                    u"雨域"_s,           u"霧域"_s,     u"等温線"_s,   u"等圧線"_s};
        // These three arrays are indexed by g - 1 for grids 1 to 8; the title of grid 0 is checked
        // on its own above.
        const int titleLeft[8] = {240, 1710, 3180, 4650, 6360, 7830, 9180, 10650};
        const int titleWidth[8] = {1020, 1020, 1020, 1020, 540, 540, 780, 780};
        const int gridLeft[8] = {60, 1530, 3000, 4470, 5940, 7410, 8880, 10350};
        QCOMPARE(s.sheet.Title(0).objectName(), u"Label6_0"_s);
        QCOMPARE(s.sheet.Title(0).text(), titles[0]);
        QCOMPARE(at(&s.sheet.Title(0)), scale.Rect(5085, 90, 1575, 315));
        for (int g = 1; g < FisherySheet::kGrids; ++g) {
            SheetGrid &grid = s.sheet.Grid(g);
            // Index g carries the name Grid(g + 2): index 1 is Grid3 and index 8 is Grid10, so
            // there is no Grid2.
            QCOMPARE(grid.objectName(), u"Grid%1"_s.arg(g + 2));
            QCOMPARE(grid.RowCount(), 55);
            QCOMPARE(grid.ColumnCount(), 2);
            QCOMPARE(grid.HeaderText(0), u"緯度"_s);
            QCOMPARE(grid.HeaderText(1), u"経度"_s);
            // Column 0 gets 5/14 of 1485 twips (530.36, rounded to 530) and column 1 gets 6/14
            // (636.43, rounded to 636).
            QCOMPARE(grid.columnWidth(0), scale.X(double(std::lround(1485.0 / 14 * 5))));
            QCOMPARE(grid.columnWidth(1), scale.X(double(std::lround(1485.0 / 14 * 6))));
            // All point grids share top 3480 and size 1485 by 1335 twips; only their left edge
            // differs.
            QCOMPARE(at(&grid), scale.Rect(gridLeft[g - 1], 3480, 1485, 1335));
            TitleLabel &title = s.sheet.Title(g);
            QCOMPARE(title.objectName(), u"Label6_%1"_s.arg(g));
            QCOMPARE(title.text(), titles[g]);
            QCOMPARE(at(&title), scale.Rect(titleLeft[g - 1], 3120, titleWidth[g - 1], 330));
        }
        // No grid starts on its header row: the first key typed lands in an entry.
        for (int g = 0; g < FisherySheet::kGrids; ++g)
            QCOMPARE(QPoint(s.sheet.Grid(g).Col(), s.sheet.Grid(g).Row()), QPoint(0, 1));
        QCOMPARE(s.sheet.ActiveFisheryGrid(), u"Grid1"_s);

        // Keypads: sixteen directions (no light wind, no unknown), fourteen numbers, ten kinds.
        auto *directions = s.sheet.findChild<Keypad *>(u"Command2"_s);
        QCOMPARE(directions->ButtonCount(), 16);
        // For these keypad buttons only the top-left corner is compared, through a one-twip
        // rectangle.
        QCOMPARE(at(directions->Button(14)).topLeft(), scale.Rect(1095, 5340, 1, 1).topLeft());
        QCOMPARE(at(directions->Button(8)).topLeft(), scale.Rect(2955, 6780, 1, 1).topLeft());
        auto *numbers = s.sheet.findChild<Keypad *>(u"Command1"_s);
        QCOMPARE(numbers->ButtonCount(), 14);
        QCOMPARE(at(numbers->Button(7)).topLeft(), scale.Rect(5805, 5340, 1, 1).topLeft());
        // The confirm button is the one number button whose whole rectangle is checked.
        QCOMPARE(at(numbers->Button(KeypadVocabulary::kConfirm)), scale.Rect(7245, 5820, 465, 1425));
        auto *kinds = s.sheet.findChild<Keypad *>(u"Command3"_s);
        QCOMPARE(kinds->ButtonCount(), 10);
        const QStringList captions = {u"発   達   中"_s, u"衰   退   中"_s, u"高   気   圧"_s, u"低   気   圧"_s,
                                      u"高   圧   部"_s, u"低   圧   部"_s, u"大 型 台 風"_s,  u"中 型 台 風"_s,
                                      u"小 型 台 風"_s,  u"熱帯低気圧"_s};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(kinds->Button(i)->text(), captions[i]);
            QCOMPARE(kinds->Button(i)->objectName(), u"Command3_%1"_s.arg(i));
            // Kind buttons stand in two columns: even indexes at 7800 twips, odd at 9300, and one
            // 360-twip step down per pair. Example: i = 5 lands at (9300, 6060).
            QCOMPARE(at(kinds->Button(i)), scale.Rect(i % 2 ? 9300 : 7800, 5340 + 360 * (i / 2), 1485, 345));
        }
        // Both flags must end up true, so a missing label fails even though the loop compares
        // nothing for it.
        bool progress = false, content = false;
        for (QLabel *label : s.sheet.findChildren<QLabel *>()) {
            if (label->text() == u"Progress Direction"_s) {
                progress = true;
                QCOMPARE(at(label), scale.Rect(2220, 6060, 2385, 330));
            } else if (label->text() == u"気  象  内  容"_s) {
                content = true;
                QCOMPARE(at(label), scale.Rect(8460, 4980, 1725, 330));
            }
        }
        QVERIFY(progress && content);

        // Tab runs Grid1, Grid3 ... Grid10, then the buttons.
        QWidget *w = &systems;
        for (int g = 1; g < FisherySheet::kGrids; ++g) {
            w = w->nextInFocusChain();
            // Widgets with no focus policy are stepped over, so only the focusable order counts.
            // The loop stops after the eighth point grid and checks nothing about the buttons.
            while (w->focusPolicy() == Qt::NoFocus)
                w = w->nextInFocusChain();
            QCOMPARE(w, &s.sheet.Grid(g));
        }
    }

    void pressureSystems_data()
    {
        entryColumns();
        const QString g1 = u"Grid1"_s;
        // Grid1 rows place the cell from code with "@row,col". The expected point is (column,
        // row), so "@1,2" ends as QPoint(2, 1) unless a step moves it.
        QTest::newRow("typed latitude 90") << u"@1,0 90"_s << u"1:1,0=90"_s << g1 << QPoint(0, 1);
        // "9 1" is two separate typed steps; the typed 91 leaves the cell empty. The keypad's 91
        // below stays until CR, which clears it.
        QTest::newRow("typed latitude 91") << u"@1,0 9 1"_s << u"1:1,0="_s << g1 << QPoint(0, 1);
        QTest::newRow("typed southern latitude") << u"@1,0 -1"_s << u"1:1,0="_s << g1 << QPoint(0, 1);
        QTest::newRow("keypad latitude 91 kept") << u"@1,0 N9 N1"_s << u"1:1,0=91"_s << g1 << QPoint(0, 1);
        QTest::newRow("keypad latitude 91 CR") << u"@1,0 N9 N1 NCR"_s << u"1:1,0="_s << g1 << QPoint(0, 1);
        QTest::newRow("typed longitude -181") << u"@1,1 -181"_s << u"1:1,1="_s << g1 << QPoint(1, 1);
        QTest::newRow("typed longitude -180") << u"@1,1 -180"_s << u"1:1,1=-180"_s << g1 << QPoint(1, 1);
        // An out-of-range pressure stays while only typed; Enter or CR clears it and keeps the
        // cell. A valid 1012 confirmed by CR moves on to column 3.
        QTest::newRow("typed pressure 10000 kept") << u"@1,2 10000"_s << u"1:1,2=10000"_s << g1 << QPoint(2, 1);
        QTest::newRow("pressure 10000 Enter") << u"@1,2 10000 <Enter>"_s << u"1:1,2="_s << g1 << QPoint(2, 1);
        QTest::newRow("pressure 10000 CR") << u"@1,2 N1 N0 N0 N0 N0 NCR"_s << u"1:1,2="_s << g1 << QPoint(2, 1);
        QTest::newRow("pressure 1012 CR") << u"@1,2 N1 N0 N1 N2 NCR"_s << u"1:1,2=1012"_s << g1 << QPoint(3, 1);
        // Speed, radius and wind-speed columns (6, 8 and 11) keep values outside any plausible
        // range.
        QTest::newRow("speed unchecked") << u"@1,6 99999 <Enter>"_s << u"1:1,6=99999"_s << g1 << QPoint(7, 1);
        QTest::newRow("radius unchecked") << u"@1,8 -5 <Enter>"_s << u"1:1,8=-5"_s << g1 << QPoint(9, 1);
        QTest::newRow("wind speed unchecked") << u"@1,11 N9 N9 N9"_s << u"1:1,11=999"_s << g1 << QPoint(11, 1);
        // The typed '.' is dropped, giving 35, while the keypad's "." is kept, giving 1.5.
        QTest::newRow("typed point ignored") << u"@1,0 3.5"_s << u"1:1,0=35"_s << g1 << QPoint(0, 1);
        QTest::newRow("keypad point") << u"@1,6 N1 N. N5"_s << u"1:1,6=1.5"_s << g1 << QPoint(6, 1);
        QTest::newRow("digits not in state") << u"@1,3 5 N5"_s << u"1:1,3="_s << g1 << QPoint(3, 1);
        QTest::newRow("digits not in kind") << u"@1,4 5 N5 N-"_s << u"1:1,4="_s << g1 << QPoint(4, 1);
        QTest::newRow("digits not in movement") << u"@1,5 5 N5"_s << u"1:1,5="_s << g1 << QPoint(5, 1);
        // W0 and W1 write only in column 3, and W2 to W9 only in column 4; elsewhere the cell
        // stays as it was.
        QTest::newRow("state 0 in column 3") << u"@1,3 W0"_s << u"1:1,3=発達中"_s << g1 << QPoint(3, 1);
        QTest::newRow("state 1 in column 3") << u"@1,3 W1"_s << u"1:1,3=衰退中"_s << g1 << QPoint(3, 1);
        QTest::newRow("state not in column 4") << u"@1,4 W0"_s << u"1:1,4="_s << g1 << QPoint(4, 1);
        QTest::newRow("kind high") << u"@1,4 W2"_s << u"1:1,4=高  気  圧"_s << g1 << QPoint(4, 1);
        QTest::newRow("kind low") << u"@1,4 W3"_s << u"1:1,4=低  気  圧"_s << g1 << QPoint(4, 1);
        QTest::newRow("kind high part") << u"@1,4 W4"_s << u"1:1,4=高  圧  部"_s << g1 << QPoint(4, 1);
        QTest::newRow("kind low part") << u"@1,4 W5"_s << u"1:1,4=低  圧  部"_s << g1 << QPoint(4, 1);
        QTest::newRow("kind large typhoon") << u"@1,4 W6"_s << u"1:1,4= 大型台風"_s << g1 << QPoint(4, 1);
        QTest::newRow("kind middle typhoon") << u"@1,4 W7"_s << u"1:1,4= 中型台風"_s << g1 << QPoint(4, 1);
        QTest::newRow("kind small typhoon") << u"@1,4 W8"_s << u"1:1,4= 小型台風"_s << g1 << QPoint(4, 1);
        QTest::newRow("kind tropical low") << u"@1,4 W9"_s << u"1:1,4=熱帯低気圧"_s << g1 << QPoint(4, 1);
        QTest::newRow("kind not in column 3") << u"@1,3 W2"_s << u"1:1,3="_s << g1 << QPoint(3, 1);
        QTest::newRow("kind not in pressure") << u"@1,2 1000 W9"_s << u"1:1,2=1000"_s << g1 << QPoint(2, 1);
        QTest::newRow("movement") << u"@1,5 D1"_s << u"1:1,5=北北東"_s << g1 << QPoint(5, 1);
        QTest::newRow("first radius direction") << u"@1,7 D0"_s << u"1:1,7=  北"_s << g1 << QPoint(7, 1);
        QTest::newRow("second radius direction") << u"@1,9 D15"_s << u"1:1,9=北北西"_s << g1 << QPoint(9, 1);
        QTest::newRow("direction not in speed") << u"@1,6 D0"_s << u"1:1,6="_s << g1 << QPoint(6, 1);
        QTest::newRow("backspace clears kind") << u"@1,4 W2 <BS>"_s << u"1:1,4="_s << g1 << QPoint(4, 1);
        QTest::newRow("backspace clears state") << u"@1,3 W0 <BS>"_s << u"1:1,3="_s << g1 << QPoint(3, 1);
        // "WBS" sends Backspace to a kind button. It clears the current cell in columns 0, 4 and 5
        // but leaves the state in column 3.
        QTest::newRow("kind button backspace on kind") << u"@1,4 W2 WBS2"_s << u"1:1,4="_s << g1 << QPoint(4, 1);
        QTest::newRow("kind button backspace on latitude") << u"@1,0 45 WBS3"_s << u"1:1,0="_s << g1 << QPoint(0, 1);
        QTest::newRow("kind button backspace on movement") << u"@1,5 D4 WBS0"_s << u"1:1,5="_s << g1 << QPoint(5, 1);
        QTest::newRow("kind button backspace not on state")
            << u"@1,3 W0 WBS0"_s << u"1:1,3=発達中"_s << g1 << QPoint(3, 1);
        QTest::newRow("letters ignored") << u"@1,1 1x3"_s << u"1:1,1=13"_s << g1 << QPoint(1, 1);
        QTest::newRow("AC") << u"@2,4 W3 NAC"_s << u"1:2,4="_s << g1 << QPoint(4, 2);
        // Enter walks all twelve columns and then wraps to column 0 of the next row, so the walk
        // that starts on row 3 ends at (0, 4).
        QTest::newRow("row walk")
            << u"@3,0 30 <Enter> 135 <Enter> 996 <Enter> W0 <Enter> W6 <Enter> D3 <Enter> 15 <Enter> D8 <Enter> "
               u"300 <Enter> D0 <Enter> 150 <Enter> 25 <Enter>"_s
            << u"1:3,0=30;1:3,1=135;1:3,2=996;1:3,3=発達中;1:3,4= 大型台風;1:3,5=東北東;1:3,6=15;1:3,7=  南;"
               u"1:3,8=300;1:3,9=  北;1:3,10=150;1:3,11=25"_s
            << g1 << QPoint(0, 4);
        // Each CR confirms and moves one column on, so six confirms from (0, 7) end at (6, 7),
        // with columns 6 onward untouched.
        QTest::newRow("row walk by keypad")
            << u"@7,0 N2 N0 NCR N1 N2 N5 NCR N9 N9 N8 NCR W1 NCR W3 NCR D4 NCR"_s
            << u"1:7,0=20;1:7,1=125;1:7,2=998;1:7,3=衰退中;1:7,4=低  気  圧;1:7,5=  東"_s << g1 << QPoint(6, 7);
        // Row 55 is the last row: Enter on row 54, column 11 wraps to (0, 55), but on row 55,
        // column 11 neither CR nor Enter moves.
        QTest::newRow("Enter on column 11 of row 54") << u"@54,11 <Enter>"_s << u""_s << g1 << QPoint(0, 55);
        QTest::newRow("CR on column 11 of row 55") << u"@55,11 3 NCR"_s << u"1:55,11=3"_s << g1 << QPoint(11, 55);
        QTest::newRow("Enter on column 11 of row 55") << u"@55,11 <Enter>"_s << u""_s << g1 << QPoint(11, 55);
        // A Ctrl-click on the current cell would take away the highlight, the only mark of it.
        QTest::newRow("ctrl click on the current cell") << u"@2,3 ^C2,3"_s << u""_s << g1 << QPoint(3, 2);
    }
    void pressureSystems() { runEntry(); }

    // In the two-column grids, Enter after column 1 goes to column 0 of the next row, as the
    // warm-front row's (0, 2) shows.
    void pointSeries_data()
    {
        entryColumns();
        QTest::newRow("warm front point")
            << u"F3 35 <Enter> 140 <Enter>"_s << u"3:1,0=35;3:1,1=140"_s << u"Grid3"_s << QPoint(0, 2);
        QTest::newRow("cold front latitude 91") << u"F4 91"_s << u"4:1,0="_s << u"Grid4"_s << QPoint(0, 1);
        QTest::newRow("occluded front southern") << u"F5 -5"_s << u"5:1,0="_s << u"Grid5"_s << QPoint(0, 1);
        QTest::newRow("stationary longitude -180")
            << u"F6 <Enter> -180"_s << u"6:1,1=-180"_s << u"Grid6"_s << QPoint(1, 1);
        QTest::newRow("rain longitude 181") << u"F7 <Enter> 181"_s << u"7:1,1="_s << u"Grid7"_s << QPoint(1, 1);
        QTest::newRow("fog empty longitude stays empty")
            << u"F8 40 <Enter> <Enter>"_s << u"8:1,0=40;8:1,1="_s << u"Grid8"_s << QPoint(0, 2);
        QTest::newRow("keypad latitude 91 kept") << u"F3 N9 N1"_s << u"3:1,0=91"_s << u"Grid3"_s << QPoint(0, 1);
        QTest::newRow("keypad latitude 91 CR") << u"F3 N9 N1 NCR"_s << u"3:1,0="_s << u"Grid3"_s << QPoint(0, 1);
        QTest::newRow("keypad point") << u"F4 N3 N2 N. N5 NCR"_s << u"4:1,0=32.5"_s << u"Grid4"_s << QPoint(1, 1);
        QTest::newRow("typed point ignored") << u"F4 3.5"_s << u"4:1,0=35"_s << u"Grid4"_s << QPoint(0, 1);
        QTest::newRow("backspace") << u"F5 45 <BS>"_s << u"5:1,0="_s << u"Grid5"_s << QPoint(0, 1);
        QTest::newRow("AC") << u"F5 45 NAC"_s << u"5:1,0="_s << u"Grid5"_s << QPoint(0, 1);
        // Grid9 keeps a typed -5, and Enter confirms it and moves to column 1. CR clears -5
        // whether it was typed or keyed, and the cell stays.
        QTest::newRow("isotherm typed -5 kept") << u"F9 -5"_s << u"9:1,0=-5"_s << u"Grid9"_s << QPoint(0, 1);
        QTest::newRow("isotherm -5 Enter") << u"F9 -5 <Enter>"_s << u"9:1,0=-5"_s << u"Grid9"_s << QPoint(1, 1);
        QTest::newRow("isotherm keypad -5 CR") << u"F9 N- N5 NCR"_s << u"9:1,0="_s << u"Grid9"_s << QPoint(0, 1);
        QTest::newRow("isotherm typed -5 CR") << u"F9 -5 NCR"_s << u"9:1,0="_s << u"Grid9"_s << QPoint(0, 1);
        QTest::newRow("isotherm typed -91") << u"F9 -91"_s << u"9:1,0="_s << u"Grid9"_s << QPoint(0, 1);
        // A second Enter on the still empty column 1 fills "℃" in Grid9; Grid10 fills "hPa" below,
        // and the point grids leave that column empty.
        QTest::newRow("isotherm value row")
            << u"F9 -5 <Enter> <Enter>"_s << u"9:1,0=-5;9:1,1=℃"_s << u"Grid9"_s << QPoint(0, 2);
        QTest::newRow("isotherm value row by keypad")
            << u"F9 N1 N5 NCR NCR"_s << u"9:1,0=15;9:1,1=℃"_s << u"Grid9"_s << QPoint(0, 2);
        QTest::newRow("isotherm value and points")
            << u"F9 15 <Enter> <Enter> 30 <Enter> 130 <Enter> 32 <Enter> 140 <Enter>"_s
            << u"9:1,0=15;9:1,1=℃;9:2,0=30;9:2,1=130;9:3,0=32;9:3,1=140"_s << u"Grid9"_s << QPoint(0, 4);
        QTest::newRow("isobar value row")
            << u"F10 1012 <Enter> <Enter>"_s << u"10:1,0=1012;10:1,1=hPa"_s << u"Grid10"_s << QPoint(0, 2);
        QTest::newRow("isobar 9999 kept") << u"F10 9999"_s << u"10:1,0=9999"_s << u"Grid10"_s << QPoint(0, 1);
        QTest::newRow("isobar 10000") << u"F10 10000"_s << u"10:1,0="_s << u"Grid10"_s << QPoint(0, 1);
        QTest::newRow("isobar negative") << u"F10 -1"_s << u"10:1,0="_s << u"Grid10"_s << QPoint(0, 1);
        QTest::newRow("isobar longitude kept")
            << u"F10 40 <Enter> 135 <Enter>"_s << u"10:1,0=40;10:1,1=135"_s << u"Grid10"_s << QPoint(0, 2);
        QTest::newRow("isobar unit not in point grids")
            << u"F3 40 <Enter> <Enter>"_s << u"3:1,1="_s << u"Grid3"_s << QPoint(0, 2);
        // On row 55 the current cell stays where it is; from row 54, column 1, Enter moves to row
        // 55, column 0.
        QTest::newRow("isobar last row keeps its place")
            << u"F10 @55,1 <Enter>"_s << u"10:55,1="_s << u"Grid10"_s << QPoint(1, 55);
        QTest::newRow("isotherm last row by CR") << u"F9 @55,1 NCR"_s << u"9:55,1="_s << u"Grid9"_s << QPoint(1, 55);
        QTest::newRow("front last row") << u"F6 @55,1 130 <Enter>"_s << u"6:55,1=130"_s << u"Grid6"_s << QPoint(1, 55);
        QTest::newRow("row 54 moves to 55") << u"F7 @54,1 <Enter>"_s << u""_s << u"Grid7"_s << QPoint(0, 55);
    }
    void pointSeries() { runEntry(); }

    void keypadsServeTheirGrids_data()
    {
        entryColumns();
        // The number keypad writes into the focused grid and leaves the other grids alone.
        QTest::newRow("numbers serve the focused point grid")
            << u"F3 N7"_s << u"3:1,0=7;1:1,0="_s << u"Grid3"_s << QPoint(0, 1);
        // A direction button writes into Grid1's current cell and makes Grid1 active even while
        // Grid3 has the focus.
        QTest::newRow("direction writes into Grid1")
            << u"@1,5 F3 D4"_s << u"1:1,5=  東;3:1,0="_s << u"Grid1"_s << QPoint(5, 1);
        // After D4, Grid1 is active again, so N8 lands in Grid1 at row 1, column 0 while Grid3
        // keeps its 7.
        QTest::newRow("direction takes the numbers to Grid1")
            << u"F3 N7 D4 N8"_s << u"3:1,0=7;1:1,0=8"_s << u"Grid1"_s << QPoint(0, 1);
        QTest::newRow("kind writes into Grid1")
            << u"@1,4 F10 W3"_s << u"1:1,4=低  気  圧"_s << u"Grid1"_s << QPoint(4, 1);
        QTest::newRow("state does nothing off column 3")
            << u"@1,5 F4 W1"_s << u"1:1,5="_s << u"Grid1"_s << QPoint(5, 1);
        // Title label 5 chooses index 5, named Grid7; label 0 goes back to Grid1.
        QTest::newRow("title label chooses its grid")
            << u"L5 N1"_s << u"7:1,0=1;1:1,0="_s << u"Grid7"_s << QPoint(0, 1);
        QTest::newRow("title label 0 back to Grid1")
            << u"L8 L0 N1"_s << u"1:1,0=1;10:1,0="_s << u"Grid1"_s << QPoint(0, 1);
        QTest::newRow("click chooses its grid") << u"K6 N4 N5"_s << u"6:1,0=45"_s << u"Grid6"_s << QPoint(0, 1);
        // Tab from Grid1 moves the focus to Grid3, and the typed 33 lands there.
        QTest::newRow("focus by Tab then keys") << u"<Tab> 33"_s << u"3:1,0=33"_s << u"Grid3"_s << QPoint(0, 1);
        QTest::newRow("keys after a title click")
            << u"L7 12 <Enter> <Enter>"_s << u"9:1,0=12;9:1,1=℃"_s << u"Grid9"_s << QPoint(0, 2);
    }
    void keypadsServeTheirGrids() { runEntry(); }

    void titleHighlightFollowsTheChoice_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("highlighted");
        // highlighted is a grid index, not a name: F5 gives 3 and K10 gives 8.
        QTest::newRow("Grid1 at the start") << u""_s << 0;
        QTest::newRow("Grid5 after Grid1") << u"F1 F5"_s << 3;
        QTest::newRow("click on Grid10") << u"K10"_s << 8;
        QTest::newRow("label 6") << u"L6"_s << 6;
        // Direction and kind buttons return the choice to index 0, while a number button leaves it
        // where it was.
        QTest::newRow("direction button brings Grid1 back") << u"L4 D3"_s << 0;
        QTest::newRow("kind button brings Grid1 back") << u"K9 W2"_s << 0;
        QTest::newRow("number button keeps the grid") << u"L2 N5"_s << 2;
        // Two Tabs from Grid1 pass Grid3 and stop on Grid4, index 2.
        QTest::newRow("Tab twice") << u"F1 <Tab> <Tab>"_s << 2;
    }
    void titleHighlightFollowsTheChoice()
    {
        QFETCH(QString, script);
        QFETCH(int, highlighted);
        Scene s;
        s.script.Run(script);
        for (int i = 0; i < FisherySheet::kGrids; ++i) {
            TitleLabel &title = s.sheet.Title(i);
            // The chosen title shows black text on (192, 255, 255), and every other title shows
            // those colours swapped.
            QCOMPARE(title.IsHighlighted(), i == highlighted);
            const QColor back = title.palette().color(QPalette::Window);
            const QColor text = title.palette().color(QPalette::WindowText);
            QCOMPARE(back, i == highlighted ? QColor(192, 255, 255) : QColor(Qt::black));
            QCOMPARE(text, i == highlighted ? QColor(Qt::black) : QColor(192, 255, 255));
        }
        // The sheet's active index must agree with the single highlighted title.
        QCOMPARE(s.sheet.ActiveGridIndex(), highlighted);
    }
};

// QTEST_MAIN creates the application object and runs every private slot, feeding each data row
// from its matching _data slot.
QTEST_MAIN(TestFisherySheet)
#include "test_fishery_sheet.moc"
