// The ship sheet on its own: its grid, its own ranges and walk, and the keypads it shares.
#include "app/AppTestFixture.h"

#include "document/SheetVocabulary.h"
#include "sheets/SheetScript.h"
#include "sheets/ShipSheet.h"
#include "sheets/TwipScale.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

class TestShipSheet : public QObject
{
    Q_OBJECT

    struct Scene
    {
        // Members are built in declaration order: the fixture, then the sheet on its ctx, then the
        // script on the sheet's grid and the three keypads named Command1 to Command3.
        AppTestFixture f;
        ShipSheet sheet{f.ctx};
        SheetScript script{sheet.Grid(), *sheet.findChild<Keypad *>(u"Command1"_s),
                           *sheet.findChild<Keypad *>(u"Command2"_s), *sheet.findChild<Keypad *>(u"Command3"_s)};
        // Shown at once so the grid has geometry for the width, position and focus checks; the
        // current cell stays where the sheet sets it up.
        Scene() { sheet.show(); }
    };

private slots:
    void gridAndLayout()
    {
        Scene s;
        SheetGrid &grid = s.sheet.Grid();
        QCOMPARE(grid.RowCount(), 55);
        QCOMPARE(grid.ColumnCount(), 6);
        for (int c = 0; c < 6; ++c)
            QCOMPARE(grid.HeaderText(c), SheetVocabulary::kShipHeader[c]);
        QCOMPARE(grid.HeaderText(4), u" 天\u3000気\u3000"_s); // one leading space, not two
        // Set up with the first latitude current.
        QCOMPARE(grid.Row(), 1);
        QCOMPARE(grid.Col(), 0);

        // Each expected width is a share of a fixed twip total, rounded to whole twips before
        // scaling: column 0 gives 5415 / 33 × 5 = 820.45, so 820, and column 4 gives 1066.59, so
        // 1067.
        const TwipScale scale = TwipScale::ForScreen();
        const double shares[6] = {5, 5, 5, 4, 6.5, 4};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(grid.columnWidth(c), scale.X(double(std::lround(5415.0 / 33 * shares[c]))));
        // The keypads stand 30 twips right of and below the station sheet's.
        const auto at = [&](const QString &name) {
            return s.sheet.findChild<QPushButton *>(name)->mapTo(&s.sheet, QPoint(0, 0));
        };
        // Only the top-left corner of a one-twip rect is compared, so each keypad is checked where
        // it starts.
        QCOMPARE(at(u"Command2_14"_s), scale.Rect(660, 4920, 1, 1).topLeft());
        QCOMPARE(at(u"Command1_7"_s), scale.Rect(5370, 4920, 1, 1).topLeft());
        QCOMPARE(at(u"Command3_0"_s), scale.Rect(7350, 4920, 1, 1).topLeft());
        // The grid comes first in tab order.
        QVERIFY(QTest::qWaitForWindowActive(&s.sheet));
        s.sheet.setFocus();
        QTRY_VERIFY(grid.hasFocus());
    }

    void entry_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("cells");  // "row,column=text;..."
        QTest::addColumn<QPoint>("current"); // (column, row)

        QTest::newRow("typed latitude 90") << u"@1,0 90"_s << u"1,0=90"_s << QPoint(0, 1);
        // Typed digits are checked at each keystroke: 9 then 1 reads 91, which is refused and
        // cleared, while 90 passes.
        QTest::newRow("typed latitude 91") << u"@1,0 9 1"_s << u"1,0="_s << QPoint(0, 1);
        QTest::newRow("typed southern latitude") << u"@1,0 -1"_s << u"1,0="_s << QPoint(0, 1);
        // Keypad digits are appended unchecked, so 91 stays until CR checks it; a refused CR does
        // not move the current cell.
        QTest::newRow("keypad latitude 91 kept") << u"@1,0 N9 N1"_s << u"1,0=91"_s << QPoint(0, 1);
        QTest::newRow("keypad latitude 91 CR") << u"@1,0 N9 N1 NCR"_s << u"1,0="_s << QPoint(0, 1);
        QTest::newRow("typed longitude -181") << u"@1,1 -181"_s << u"1,1="_s << QPoint(1, 1);
        QTest::newRow("typed longitude -180") << u"@1,1 -180"_s << u"1,1=-180"_s << QPoint(1, 1);
        QTest::newRow("typed force 13") << u"@1,3 13"_s << u"1,3="_s << QPoint(3, 1);
        QTest::newRow("typed pressure 10000") << u"@1,5 10000"_s << u"1,5="_s << QPoint(5, 1);
        // Typed, the point is dropped and 3.5 becomes 35; from the keypad it is kept, and the CR
        // that accepts 3.5 moves on to column 1.
        QTest::newRow("typed point ignored") << u"@1,0 3.5"_s << u"1,0=35"_s << QPoint(0, 1);
        QTest::newRow("keypad point") << u"@1,0 N3 N. N5 NCR"_s << u"1,0=3.5"_s << QPoint(1, 1);
        QTest::newRow("digit in direction") << u"@1,2 5 N5"_s << u"1,2="_s << QPoint(2, 1);
        QTest::newRow("digit in weather") << u"@1,4 5 N5"_s << u"1,4="_s << QPoint(4, 1);
        QTest::newRow("backspace clears direction") << u"@1,2 D3 <BS>"_s << u"1,2="_s << QPoint(2, 1);
        QTest::newRow("backspace clears weather") << u"@1,4 W5 <BS>"_s << u"1,4="_s << QPoint(4, 1);
        QTest::newRow("letters ignored in direction") << u"@1,2 D3 x"_s << u"1,2=東北東"_s << QPoint(2, 1);
        QTest::newRow("direction only in column 2") << u"@1,3 D3"_s << u"1,3="_s << QPoint(3, 1);
        QTest::newRow("weather only in column 4") << u"@1,5 W3"_s << u"1,5="_s << QPoint(5, 1);
        QTest::newRow("weather button backspace") << u"@1,4 W5 WBS5"_s << u"1,4="_s << QPoint(4, 1);
        // Light wind in column 2 empties the force already in column 3, and Enter from it passes
        // column 3 by.
        QTest::newRow("light wind clears force") << u"@1,3 7 @1,2 D16"_s << u"1,2=風弱く;1,3="_s << QPoint(2, 1);
        QTest::newRow("light wind skips force") << u"@1,2 D16 <Enter>"_s << u"1,3="_s << QPoint(4, 1);
        QTest::newRow("row walk") << u"@1,0 35 <Enter> 140 <Enter> D4 <Enter> 6 <Enter> W8 <Enter> 998 <Enter>"_s
                                  << u"1,0=35;1,1=140;1,2=  東;1,3=6;1,4=  雷  雨;1,5=998"_s << QPoint(0, 2);
        // The light wind sends CR from column 2 straight to 4, so W1 lands in column 4 and 7,3
        // stays empty.
        QTest::newRow("row walk by keypad") << u"@7,0 N2 N0 NCR N1 N2 N5 NCR D16 NCR W1 NCR N1 N0 N2 N0 NCR"_s
                                            << u"7,0=20;7,1=125;7,2=風弱く;7,3=;7,4=    晴;7,5=1020"_s << QPoint(0, 8);
        // On the last row CR from column 5 does not move, while Enter from row 54 still wraps to
        // row 55, column 0.
        QTest::newRow("CR on column 5 of row 55") << u"@55,5 NCR"_s << u""_s << QPoint(5, 55);
        QTest::newRow("Enter on column 5 of row 54") << u"@54,5 <Enter>"_s << u""_s << QPoint(0, 55);
        QTest::newRow("AC in any column") << u"@2,2 D1 NAC"_s << u"2,2="_s << QPoint(2, 2);
        // A Ctrl-click on the current cell would take away the highlight, the only mark of it.
        QTest::newRow("ctrl click on the current cell") << u"@3,2 ^C3,2 D4"_s << u"3,2=  東"_s << QPoint(2, 3);
    }

    void entry()
    {
        QFETCH(QString, script);
        QFETCH(QString, cells);
        QFETCH(QPoint, current);
        Scene s;
        s.script.Run(script);
        // Each "row,column=text" part is split at its '=' and then at the comma; "1,3=" expects an
        // empty cell, and an empty list checks no cell.
        for (const QString &cell : cells.split(u';', Qt::SkipEmptyParts)) {
            const qsizetype eq = cell.indexOf(u'=');
            const QStringList at = cell.left(eq).split(u',');
            QCOMPARE(s.sheet.Grid().Text(at[0].toInt(), at[1].toInt()), cell.mid(eq + 1));
        }
        QCOMPARE(QPoint(s.sheet.Grid().Col(), s.sheet.Grid().Row()), current);
        SheetScript::VerifyHighlightOnCurrent(s.sheet.Grid());
    }
};

QTEST_MAIN(TestShipSheet)
#include "test_ship_sheet.moc"
