// The station sheet on its own: its layout, and every key and keypad path of the entry.
#include "app/AppTestFixture.h"

#include "document/KeypadVocabulary.h"
#include "document/SheetVocabulary.h"
#include "sheets/DirectionKeypad.h"
#include "sheets/NumberKeypad.h"
#include "sheets/SheetScript.h"
#include "sheets/StationSheet.h"
#include "sheets/TwipScale.h"
#include "sheets/WeatherKeypad.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

// "r,c=text" expectations, ";"-separated.
using Cells = QString;

// Each test builds its own Scene, so no grid state carries over between tests or data rows; sheet
// rows here count from 1.
class TestStationSheet : public QObject
{
    Q_OBJECT

    struct Scene
    {
        AppTestFixture f;
        StationSheet sheet{f.ctx};
        // Declaration order builds the fixture, then the sheet on its ctx, then the script on the
        // sheet's grid and its three keypads named Command1 to Command3.
        SheetScript script{sheet.Grid(), *sheet.findChild<Keypad *>(u"Command1"_s),
                           *sheet.findChild<Keypad *>(u"Command2"_s), *sheet.findChild<Keypad *>(u"Command3"_s)};
        Scene()
        {
            sheet.show();
            // Every test starts at row 1, column 1, the first value cell of the main block; a data
            // row's own "@row,column" step moves on from there.
            sheet.Grid().SetCurrentCell(1, 1);
        }
    };

    // Looks the button up by object name among all of the sheet's descendants; an unknown name
    // gives null.
    static QPushButton *button(const StationSheet &sheet, const QString &name)
    {
        return sheet.findChild<QPushButton *>(name);
    }

private slots:
    void gridHeadersAndNames()
    {
        Scene s;
        SheetGrid &grid = s.sheet.Grid();
        QCOMPARE(grid.RowCount(), 55);
        QCOMPARE(grid.ColumnCount(), 12);
        QCOMPARE(grid.objectName(), u"Grid1"_s);
        for (int c = 0; c < 12; ++c)
            QCOMPARE(grid.HeaderText(c), SheetVocabulary::kStationHeader[c]);
        // Two leading spaces here, where the ship sheet's weather header has one.
        QCOMPARE(grid.HeaderText(3), u"  天\u3000気\u3000"_s);

        // The names are the stations of the position table, row for row: the plot pass
        // places the values of row r at that table's station r.
        QFile table(SourceDir() + u"/data/stations.csv"_s);
        // The table is read from the source tree; its first line is a header and is skipped, and
        // blank lines are dropped by the split.
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(table.readAll()).split(u'\n', Qt::SkipEmptyParts);
        int checked = 0;
        for (const QString &line : lines.mid(1)) {
            const QStringList parts = line.split(u',');
            // The table's index counts from 0 and the grid's rows from 1; a set of "main" goes in
            // column 0 and any other set in column 6. Fields are split at every comma, and quotes
            // are removed from the name before comparing.
            const int row = parts[1].toInt() + 1;
            const int column = parts[0] == u"main"_s ? 0 : 6;
            QString name = parts[2];
            name.remove(u'"');
            QCOMPARE(grid.Text(row, column), name);
            ++checked;
        }
        // 110 is the 55 rows times the two name columns.
        QCOMPARE(checked, 110);
        QCOMPARE(grid.Text(1, 0), u"石\u3000 垣 \u3000島"_s);
        QCOMPARE(grid.Text(24, 0), grid.Text(1, 6)); // two stations named alike
        QCOMPARE(grid.Text(55, 0), u"富\u3000 士\u3000 山"_s);
    }

    void columnWidthsFollowTheShares()
    {
        Scene s;
        // Each width is the share times a fixed twip total over a fixed divisor, rounded to whole
        // twips before scaling: column 0 gives 11355 / 72 × 10 = 1577.08, so 1577, and a share of
        // 4 gives 630.83, so 631.
        const TwipScale scale = TwipScale::ForScreen();
        const int shares[12] = {10, 5, 4, 7, 4, 4, 10, 5, 4, 7, 4, 4};
        for (int c = 0; c < 12; ++c)
            QCOMPARE(s.sheet.Grid().columnWidth(c), scale.X(double(std::lround(11355.0 / 72 * shares[c]))));
    }

    void keypadsAreLaidOutAsDrawn()
    {
        Scene s;
        const auto at = [&](const QString &name) {
            QPushButton *b = button(s.sheet, name);
            // A missing button gives (-1, -1), so a layout check fails on a wrong position instead
            // of going through a null pointer.
            return b ? b->mapTo(&s.sheet, QPoint(0, 0)) : QPoint(-1, -1);
        };
        const auto ring = [&](int i) { return at(u"Command2_%1"_s.arg(i)); };
        // Compass rose: north in the top middle, south bottom middle, east and west in the
        // middle row at the sides, the light wind under north, unclear over south.
        QCOMPARE(ring(0).x(), ring(8).x());
        QCOMPARE(ring(0).x(), ring(16).x());
        QCOMPARE(ring(0).x(), ring(17).x());
        QVERIFY(ring(0).y() < ring(16).y() && ring(16).y() < ring(17).y() && ring(17).y() < ring(8).y());
        QCOMPARE(ring(4).y(), ring(12).y());
        QVERIFY(ring(12).x() < ring(0).x() && ring(0).x() < ring(4).x());
        QCOMPARE(ring(14), QPoint(ring(10).x(), ring(2).y())); // north-west: top left corner
        QCOMPARE(ring(6), QPoint(ring(2).x(), ring(10).y()));  // south-east: bottom right corner
        // Calculator: 7 8 9 AC / 4 5 6 CR / 1 2 3 / - 0 .
        const auto num = [&](int i) { return at(u"Command1_%1"_s.arg(i)); };
        // Index 11 sits on the row of 7 and to the right of 9; index 12 shares its column and sits
        // on the row of 4.
        QCOMPARE(num(7).y(), num(11).y());
        QVERIFY(num(7).x() < num(8).x() && num(9).x() < num(11).x());
        QCOMPARE(num(12).x(), num(11).x());
        QCOMPARE(num(12).y(), num(4).y());
        // The tall button's height is expected as the difference of two scaled y positions, which
        // can differ by a pixel from scaling the span by itself.
        QCOMPARE(button(s.sheet, u"Command1_12"_s)->height(),
                 TwipScale::ForScreen().Y(4890 + 480 + 1425) - TwipScale::ForScreen().Y(4890 + 480));
        // Index 13 sits under 1 and index 10 under 3, both on the row of 0.
        QCOMPARE(num(13), QPoint(num(1).x(), num(0).y()));
        QCOMPARE(num(10), QPoint(num(3).x(), num(0).y()));
        // Weather: index = 3 x row + column.
        const auto wx = [&](int i) { return at(u"Command3_%1"_s.arg(i)); };
        // With three per row, index 4 is row 1, column 1 and index 17 is row 5, column 2.
        QCOMPARE(wx(4), QPoint(wx(1).x(), wx(3).y()));
        QCOMPARE(wx(17), QPoint(wx(2).x(), wx(15).y()));
    }

    void everyButtonIsNamedByItsCaption()
    {
        Scene s;
        // Number and weather buttons are matched to their captions by accessible name, direction
        // buttons by their visible text.
        for (int i = 0; i < KeypadVocabulary::kNumberCount; ++i) {
            QPushButton *b = button(s.sheet, u"Command1_%1"_s.arg(i));
            QVERIFY(b);
            QCOMPARE(b->accessibleName(), KeypadVocabulary::kNumberCaption[i]);
        }
        for (int i = 0; i < KeypadVocabulary::kDirectionCount; ++i)
            QCOMPARE(button(s.sheet, u"Command2_%1"_s.arg(i))->text(), KeypadVocabulary::kDirectionCaption[i]);
        for (int i = 0; i < KeypadVocabulary::kWeatherCount; ++i)
            QCOMPARE(button(s.sheet, u"Command3_%1"_s.arg(i))->accessibleName(), KeypadVocabulary::kWeatherCaption[i]);
        // The visible texts of two weather buttons are pinned as well, one spaced with an
        // ideographic space and one with two plain spaces.
        QCOMPARE(button(s.sheet, u"Command3_2"_s)->text(), u"曇\u3000り"_s);
        QCOMPARE(button(s.sheet, u"Command3_0"_s)->text(), u"快  晴"_s);
        // Direction indices stop before 18.
        QVERIFY(!button(s.sheet, u"Command2_18"_s));
    }

    void headerFieldsTabOrderAndInputMethod()
    {
        Scene s;
        QStringList order;
        QWidget *w = s.sheet.HeaderField(0);
        // Walks the focus chain from the first header field, skipping widgets that take no focus
        // and widgets outside the sheet, and records six names: the five header fields in order,
        // then the grid.
        for (int i = 0; i < 6; ++i) {
            order << w->objectName();
            w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus || !s.sheet.isAncestorOf(w))
                w = w->nextInFocusChain();
        }
        QCOMPARE(order,
                 (QStringList{u"Text1_0"_s, u"Text1_1"_s, u"Text1_2"_s, u"Text1_3"_s, u"Text1_4"_s, u"Grid1"_s}));
        // Only the first header field accepts input-method text; the other four fields and the
        // grid do not.
        QVERIFY(s.sheet.HeaderField(0)->testAttribute(Qt::WA_InputMethodEnabled));
        for (int i = 1; i < 5; ++i)
            QVERIFY(!s.sheet.HeaderField(i)->testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(!s.sheet.Grid().testAttribute(Qt::WA_InputMethodEnabled));
    }

    void leavingTheHourGoesToTheFirstStation()
    {
        Scene s;
        QVERIFY(QTest::qWaitForWindowActive(&s.sheet));
        // The current cell is parked far from the start so that the move back to (1, 1) shows.
        s.sheet.Grid().SetCurrentCell(30, 9);
        s.sheet.HeaderField(4)->setFocus();
        QTRY_VERIFY(s.sheet.HeaderField(4)->hasFocus());
        // Tab out of header field 4 puts focus on the grid and sets its current cell to row 1,
        // column 1.
        QTest::keyClick(s.sheet.HeaderField(4), Qt::Key_Tab);
        QTRY_VERIFY(s.sheet.Grid().hasFocus());
        QCOMPARE(s.sheet.Grid().Row(), 1);
        QCOMPARE(s.sheet.Grid().Col(), 1);
        // Leaving any other header field moves nothing.
        s.sheet.Grid().SetCurrentCell(30, 9);
        s.sheet.HeaderField(2)->setFocus();
        QTest::keyClick(s.sheet.HeaderField(2), Qt::Key_Tab);
        QCOMPARE(s.sheet.Grid().Row(), 30);
        QCOMPARE(s.sheet.Grid().Col(), 9);
    }

    // Back in the header in the middle of the bulletin: leaving the hour goes on where the
    // user was, and the first station's values stay as typed.
    void comingBackToTheHourKeepsTheFirstStation_data()
    {
        QTest::addColumn<QString>("leave"); // how the hour is left, then what is entered

        // Each row leaves the hour its own way, then writes a direction in row 2 column 1, presses
        // Enter and types 9; the weather and number rows first press a button that does not fit
        // the direction column, so it changes nothing there.
        QTest::newRow("tab") << u"<Tab> D8 <Enter> 9"_s;
        QTest::newRow("direction button") << u"D8 <Enter> 9"_s;
        QTest::newRow("weather button") << u"W4 D8 <Enter> 9"_s;
        QTest::newRow("number button") << u"N9 D8 <Enter> 9"_s;
    }

    void comingBackToTheHourKeepsTheFirstStation()
    {
        QFETCH(QString, leave);
        Scene s;
        QVERIFY(QTest::qWaitForWindowActive(&s.sheet));
        SheetGrid &grid = s.sheet.Grid();
        QLineEdit *hour = s.sheet.HeaderField(HeaderHour);
        // Fills the first station's row; Enter after column 5 leaves the current cell at row 2,
        // column 1.
        s.script.Run(u"@1,1 D0 <Enter> 5 <Enter> W1 <Enter> 1013 <Enter> 15 <Enter>"_s);
        QCOMPARE(QPoint(grid.Col(), grid.Row()), QPoint(1, 2));

        // Clicking into the hour and typing there takes focus out of the grid while its current
        // cell stays on row 2.
        QTest::mouseClick(hour, Qt::LeftButton);
        QTRY_VERIFY(hour->hasFocus());
        QTest::keyClicks(hour, u"9"_s);
        if (leave.startsWith(u"<Tab>"_s)) {
            QTest::keyClick(hour, Qt::Key_Tab);
            QTRY_VERIFY(grid.hasFocus());
            // Drops the five characters of "<Tab>" so the remaining steps run as in the other
            // rows.
            leave = leave.mid(5);
        }
        s.script.Run(leave);
        QTRY_VERIFY(grid.hasFocus());

        // Row 1 must hold exactly what was typed before: leaving the hour here goes on at row 2,
        // column 1, not back to the first station.
        const QStringList first = {u"  北"_s, u"5"_s, u"    晴"_s, u"1013"_s, u"15"_s};
        for (int c = 1; c <= 5; ++c)
            QCOMPARE(grid.Text(1, c), first[c - 1]);
        QCOMPARE(grid.Text(2, 1), u"  南"_s);
        QCOMPARE(grid.Text(2, 2), u"9"_s);
        QCOMPARE(hour->text(), u"9"_s);
        // Column 2 after Enter from column 1 shows the walk went on from row 2.
        QCOMPARE(QPoint(grid.Col(), grid.Row()), QPoint(2, 2));
        SheetScript::VerifyHighlightOnCurrent(grid);
    }

    void entry_data()
    {
        // entry joins this start step to the script with a space and runs them as one.
        QTest::addColumn<QString>("start"); // "@row,column"
        QTest::addColumn<QString>("script");
        QTest::addColumn<Cells>("cells");    // expected texts afterwards
        QTest::addColumn<QPoint>("current"); // (column, row) afterwards

        // Typed values are checked at every keystroke.
        QTest::newRow("typed force 1") << u"@1,2"_s << u"1"_s << u"1,2=1"_s << QPoint(2, 1);
        // 1 then 3 is checked at 13 and cleared, while 12 in column 8 is kept.
        QTest::newRow("typed force 13 cleared") << u"@1,2"_s << u"1 3"_s << u"1,2="_s << QPoint(2, 1);
        QTest::newRow("typed force 12 kept") << u"@1,8"_s << u"12"_s << u"1,8=12"_s << QPoint(8, 1);
        // Temperature takes negatives down to -99; -100 is refused.
        QTest::newRow("typed temperature -5") << u"@4,5"_s << u"-5"_s << u"4,5=-5"_s << QPoint(5, 4);
        QTest::newRow("typed temperature -99") << u"@4,11"_s << u"-99"_s << u"4,11=-99"_s << QPoint(11, 4);
        QTest::newRow("typed temperature -100") << u"@4,11"_s << u"-100"_s << u"4,11="_s << QPoint(11, 4);
        // A lone minus is kept as a start, but -1 in a force column is refused.
        QTest::newRow("typed minus alone in force") << u"@2,2"_s << u"-"_s << u"2,2=-"_s << QPoint(2, 2);
        QTest::newRow("typed minus one in force") << u"@2,2"_s << u"-1"_s << u"2,2="_s << QPoint(2, 2);
        QTest::newRow("typed pressure 9999") << u"@2,4"_s << u"9999"_s << u"2,4=9999"_s << QPoint(4, 2);
        QTest::newRow("typed pressure 10000") << u"@2,10"_s << u"10000"_s << u"2,10="_s << QPoint(10, 2);
        // Typed points, letters and spaces are dropped, not stored: 9.5 becomes 95 and 1a x2
        // becomes 12.
        QTest::newRow("typed point ignored") << u"@2,4"_s << u"9.5"_s << u"2,4=95"_s << QPoint(4, 2);
        QTest::newRow("letters and space ignored") << u"@2,4"_s << u"1a <Space> x2"_s << u"2,4=12"_s << QPoint(4, 2);
        QTest::newRow("typed digit in direction") << u"@2,1"_s << u"5"_s << u"2,1="_s << QPoint(1, 2);
        QTest::newRow("typed digit in weather") << u"@2,9"_s << u"5"_s << u"2,9="_s << QPoint(9, 2);
        // Backspace empties the whole cell, not one character.
        QTest::newRow("backspace clears all") << u"@3,4"_s << u"1013 <BS>"_s << u"3,4="_s << QPoint(4, 3);
        QTest::newRow("backspace clears direction") << u"@3,1"_s << u"D5 <BS>"_s << u"3,1="_s << QPoint(1, 3);
        QTest::newRow("backspace clears weather") << u"@3,9"_s << u"W7 <BS>"_s << u"3,9="_s << QPoint(9, 3);

        // The keypad appends unchecked; "CR" checks.
        QTest::newRow("keypad 13 kept") << u"@1,2"_s << u"N1 N3"_s << u"1,2=13"_s << QPoint(2, 1);
        // CR refuses 13 and does not move; it accepts 9.5 in column 5 and moves to row 2, column
        // 1.
        QTest::newRow("keypad 13 CR cleared") << u"@1,2"_s << u"N1 N3 NCR"_s << u"1,2="_s << QPoint(2, 1);
        QTest::newRow("keypad 9.5 CR") << u"@1,5"_s << u"N9 N. N5 NCR"_s << u"1,5=9.5"_s << QPoint(1, 2);
        QTest::newRow("keypad minus") << u"@1,11"_s << u"N- N3"_s << u"1,11=-3"_s << QPoint(11, 1);
        // Number keys do nothing in direction or weather columns, the point included.
        QTest::newRow("keypad digit in direction") << u"@1,1"_s << u"N5 N."_s << u"1,1="_s << QPoint(1, 1);
        QTest::newRow("keypad digit in weather") << u"@1,3"_s << u"N5"_s << u"1,3="_s << QPoint(3, 1);
        QTest::newRow("AC clears") << u"@1,3"_s << u"W0 NAC"_s << u"1,3="_s << QPoint(3, 1);
        // A typed digit checks what the keypad appended: 9999 then 0 is 99990 and is cleared.
        QTest::newRow("keypad then typed check") << u"@1,4"_s << u"N9 N9 N9 N9 0"_s << u"1,4="_s << QPoint(4, 1);

        // Direction and weather keypads write their texts, only in their columns.
        QTest::newRow("north") << u"@5,1"_s << u"D0"_s << u"5,1=  北"_s << QPoint(1, 5);
        // A second direction replaces the first rather than adding to it.
        QTest::newRow("north-east replaces") << u"@5,7"_s << u"D0 D2"_s << u"5,7=北  東"_s << QPoint(7, 5);
        QTest::newRow("unclear") << u"@5,1"_s << u"D17"_s << u"5,1=不  明"_s << QPoint(1, 5);
        QTest::newRow("direction in force") << u"@5,2"_s << u"D0"_s << u"5,2="_s << QPoint(2, 5);
        QTest::newRow("direction in weather") << u"@5,3"_s << u"D0"_s << u"5,3="_s << QPoint(3, 5);
        QTest::newRow("clear sky") << u"@5,3"_s << u"W0"_s << u"5,3=  快  晴"_s << QPoint(3, 5);
        QTest::newRow("cloudy aux") << u"@5,9"_s << u"W2"_s << u"5,9=  曇  り"_s << QPoint(9, 5);
        QTest::newRow("weather in direction") << u"@5,1"_s << u"W0"_s << u"5,1="_s << QPoint(1, 5);
        QTest::newRow("weather in pressure") << u"@5,4"_s << u"W0"_s << u"5,4="_s << QPoint(4, 5);
        // The weather button's backspace empties a weather cell but leaves a pressure value alone.
        QTest::newRow("backspace on weather button") << u"@5,3"_s << u"W9 WBS9"_s << u"5,3="_s << QPoint(3, 5);
        QTest::newRow("backspace on weather button elsewhere")
            << u"@5,4"_s << u"12 WBS9"_s << u"5,4=12"_s << QPoint(4, 5);

        // Light wind: the force beside it is cleared and passed over.
        QTest::newRow("light wind clears force")
            << u"@6,1"_s << u"<Right> 7 <Left> D16"_s << u"6,1=風弱く;6,2="_s << QPoint(1, 6);
        QTest::newRow("light wind skips force")
            << u"@6,1"_s << u"D16 <Enter>"_s << u"6,1=風弱く;6,2="_s << QPoint(3, 6);
        QTest::newRow("light wind aux skips force")
            << u"@6,7"_s << u"D16 NCR"_s << u"6,7=風弱く;6,8="_s << QPoint(9, 6);

        // The walk of a row, and of the last row.
        QTest::newRow("main row walk") << u"@1,1"_s << u"D0 <Enter> 5 <Enter> W1 <Enter> 1013 <Enter> 15 <Enter>"_s
                                       << u"1,1=  北;1,2=5;1,3=    晴;1,4=1013;1,5=15"_s << QPoint(1, 2);
        QTest::newRow("aux row walk") << u"@3,7"_s << u"D8 NCR N3 NCR W12 NCR N9 N9 N8 NCR N- N2 NCR"_s
                                      << u"3,7=  南;3,8=3;3,9=    雪;3,10=998;3,11=-2"_s << QPoint(7, 4);
        // On row 55 CR from column 5 stays put and Enter from column 11 goes to column 7 of that
        // same row, while Enter from row 54's column 5 reaches row 55, column 1.
        QTest::newRow("CR on column 5 of row 55") << u"@55,5"_s << u"NCR"_s << u""_s << QPoint(5, 55);
        QTest::newRow("Enter on column 11 of row 55") << u"@55,11"_s << u"<Enter>"_s << u""_s << QPoint(7, 55);
        QTest::newRow("Enter on column 5 of row 54") << u"@54,5"_s << u"<Enter>"_s << u""_s << QPoint(1, 55);
        // An Enter whose value is refused clears the cell and stays on it.
        QTest::newRow("Enter failing stays")
            << u"@7,10"_s << u"N1 N0 N0 N0 N0 <Enter>"_s << u"7,10="_s << QPoint(10, 7);

        // The name columns are passed over.
        QTest::newRow("click aux name from aux") << u"@3,7"_s << u"C10,6"_s << u""_s << QPoint(5, 10);
        QTest::newRow("click main name") << u"@3,7"_s << u"C10,0"_s << u""_s << QPoint(1, 10);
        // Arrows step over the aux name column and stop at the main one.
        QTest::newRow("right out of main block") << u"@8,5"_s << u"<Right>"_s << u""_s << QPoint(7, 8);
        QTest::newRow("left out of aux block") << u"@8,7"_s << u"<Left>"_s << u""_s << QPoint(5, 8);
        QTest::newRow("left into main name") << u"@8,1"_s << u"<Left>"_s << u""_s << QPoint(1, 8);
        QTest::newRow("home") << u"@8,4"_s << u"<Home>"_s << u""_s << QPoint(1, 8);
        // The Backspace acts on the value cell reached, so both names on row 9 keep their text.
        QTest::newRow("click aux name from main block")
            << u"@8,3"_s << u"C9,6 <BS>"_s << u"9,0=室 \u3000戸 \u3000岬;9,6=高  \u3000\u3000\u3000松"_s
            << QPoint(5, 9);
    }

    void entry()
    {
        QFETCH(QString, start);
        QFETCH(QString, script);
        QFETCH(Cells, cells);
        QFETCH(QPoint, current);
        Scene s;
        s.script.Run(start + u' ' + script);
        for (const QString &cell : cells.split(u';', Qt::SkipEmptyParts)) {
            const qsizetype eq = cell.indexOf(u'=');
            const QStringList at = cell.left(eq).split(u',');
            QCOMPARE(s.sheet.Grid().Text(at[0].toInt(), at[1].toInt()), cell.mid(eq + 1));
        }
        QCOMPARE(QPoint(s.sheet.Grid().Col(), s.sheet.Grid().Row()), current);
        // The selection must be the current index and nothing else.
        QCOMPARE(s.sheet.Grid().selectionModel()->selectedIndexes(), QModelIndexList{s.sheet.Grid().currentIndex()});
    }

    // Every way onto a name cell ends on a value cell, and the highlight, all the user
    // sees of the current cell, is on that value cell: typing goes where it is shown, and
    // the next Right goes on from the cell shown.
    void highlightPassesOverTheNames_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QPoint>("current"); // (column, row)
        QTest::newRow("click main name") << u"@3,7 C10,0"_s << QPoint(1, 10);
        QTest::newRow("click aux name from aux block") << u"@3,7 C10,6"_s << QPoint(5, 10);
        QTest::newRow("click aux name from main block") << u"@8,3 C9,6"_s << QPoint(5, 9);
        // From column 5 a click on column 6 goes on to 7, where the other rows reach 5.
        QTest::newRow("click aux name from column 5") << u"@9,5 C9,6"_s << QPoint(7, 9);
        QTest::newRow("home") << u"@8,4 <Home>"_s << QPoint(1, 8);
        // Home goes to column 1 from either block; Ctrl+Home goes to row 1, column 1.
        QTest::newRow("home in aux block") << u"@8,10 <Home>"_s << QPoint(1, 8);
        QTest::newRow("ctrl home") << u"@8,4 ^<Home>"_s << QPoint(1, 1);
        QTest::newRow("left from column 1") << u"@8,1 <Left>"_s << QPoint(1, 8);
        QTest::newRow("right from column 5") << u"@8,5 <Right>"_s << QPoint(7, 8);
        QTest::newRow("left from column 7") << u"@8,7 <Left>"_s << QPoint(5, 8);
        // Enter from a start on the main name ends on column 2.
        QTest::newRow("enter on main name") << u"@8,0 <Enter>"_s << QPoint(2, 8);
        // A Ctrl-click on the current cell leaves it current and highlighted.
        QTest::newRow("ctrl click on the current cell") << u"@8,4 ^C8,4"_s << QPoint(4, 8);
    }

    void highlightPassesOverTheNames()
    {
        QFETCH(QString, script);
        QFETCH(QPoint, current);
        Scene s;
        QVERIFY(QTest::qWaitForWindowActive(&s.sheet));
        SheetGrid &grid = s.sheet.Grid();
        s.script.Run(script);
        QCOMPARE(QPoint(grid.Col(), grid.Row()), current);
        SheetScript::VerifyHighlightOnCurrent(grid);
        // Stops after a failed check so the Right step is not judged from a wrong start.
        if (QTest::currentTestFailed())
            return;
        // Right steps one column, or two when the next is the kAuxiliaryBlock column, so that
        // column is passed by, as from 5 to 7.
        const int next = current.x() + 1 == StationRules::kAuxiliaryBlock ? current.x() + 2 : current.x() + 1;
        s.script.Run(u"<Right>"_s);
        QCOMPARE(QPoint(grid.Col(), grid.Row()), QPoint(next, current.y()));
        SheetScript::VerifyHighlightOnCurrent(grid);
    }

    // A value the range check refuses is not only cleared: its cell flashes red for a
    // moment, inside the highlight that still marks it as current. No message box.
    void refusedValueFlashes_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QPoint>("cell"); // (column, row)
        QTest::addColumn<bool>("flashes");
        // Refused values flash: typed ones at the keystroke, keypad ones at CR or Enter. The false
        // rows are kept or not yet checked values and a Backspace clear, none of which may flash.
        QTest::newRow("typed force 13") << u"@1,2 1 3"_s << QPoint(2, 1) << true;
        QTest::newRow("typed 74 over 7") << u"@2,8 7 4"_s << QPoint(8, 2) << true;
        QTest::newRow("typed temperature -100") << u"@4,11 -100"_s << QPoint(11, 4) << true;
        QTest::newRow("keypad pressure at CR") << u"@3,4 N1 N0 N0 N0 N0 NCR"_s << QPoint(4, 3) << true;
        QTest::newRow("keypad force at Enter") << u"@3,2 N1 N3 <Enter>"_s << QPoint(2, 3) << true;
        QTest::newRow("typed force 12") << u"@1,2 12"_s << QPoint(2, 1) << false;
        QTest::newRow("keypad 13 before CR") << u"@1,2 N1 N3"_s << QPoint(2, 1) << false;
        QTest::newRow("minus alone") << u"@2,2 -"_s << QPoint(2, 2) << false;
        QTest::newRow("confirmed pressure") << u"@3,4 1013 <Enter>"_s << QPoint(4, 3) << false;
        QTest::newRow("cleared with Backspace") << u"@3,4 1013 <BS>"_s << QPoint(4, 3) << false;
    }
    void refusedValueFlashes()
    {
        QFETCH(QString, script);
        QFETCH(QPoint, cell);
        QFETCH(bool, flashes);
        Scene s;
        QVERIFY(QTest::qWaitForWindowActive(&s.sheet));
        SheetGrid &grid = s.sheet.Grid();
        s.script.Run(script);
        if (!flashes) {
            // A cell that is not flashing has a strength of exactly 0.
            QCOMPARE(grid.FlashStrength(cell.y(), cell.x()), 0.0);
            return;
        }
        QCOMPARE(grid.Text(cell.y(), cell.x()), QString());
        // Checked right after the script, while the flash is still strong.
        QVERIFY(grid.FlashStrength(cell.y(), cell.x()) > 0.5);
        // The model's rows start at 0, so sheet row r is model row r - 1.
        const QRect rect = grid.visualRect(grid.model()->index(cell.y() - 1, cell.x()));
        const auto middle = [&] {
            const QImage shot = grid.viewport()->grab().toImage();
            // visualRect is in logical pixels and the grabbed image in device pixels, so the
            // centre is scaled by the device pixel ratio before sampling.
            return shot.pixelColor((QPointF(rect.center()) * shot.devicePixelRatio()).toPoint());
        };
        const QColor red = middle();
        // Red must clearly dominate; the failure message gives the colour found.
        QVERIFY2(red.red() > 150 && red.green() < 110 && red.blue() < 110, qPrintable(red.name()));
        SheetScript::VerifyHighlightOnCurrent(grid);
        // Within a moment the flash is over and the cell looks as any current cell.
        QTRY_COMPARE_WITH_TIMEOUT(grid.FlashStrength(cell.y(), cell.x()), 0.0, 3 * SheetGrid::kFlashMs);
        // The highlight colour depends on whether the window is active, so the colour group is
        // chosen to match.
        const QPalette::ColorGroup group = grid.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        QTRY_COMPARE(middle(), grid.palette().color(group, QPalette::Highlight));
    }

    void keypadGivesTheFocusBackToTheGrid()
    {
        Scene s;
        QVERIFY(QTest::qWaitForWindowActive(&s.sheet));
        // Focus is put in a header field first, so the check shows that the keypad press itself
        // moves it to the grid.
        s.sheet.HeaderField(0)->setFocus();
        s.script.Run(u"@2,3 W4"_s);
        QTRY_VERIFY(s.sheet.Grid().hasFocus());
        QCOMPARE(s.sheet.Grid().Text(2, 3), u"    雨"_s);
        // A button in a column it does not fit changes nothing but still returns the focus.
        s.sheet.HeaderField(0)->setFocus();
        // D3 in the weather column leaves the cell as it was.
        s.script.Run(u"D3"_s);
        QTRY_VERIFY(s.sheet.Grid().hasFocus());
        QCOMPARE(s.sheet.Grid().Text(2, 3), u"    雨"_s);
    }
};

QTEST_MAIN(TestStationSheet)
#include "test_station_sheet.moc"
