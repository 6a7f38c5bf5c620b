// The typed codes of the direction, weather and kind keypads, and the choice to move on
// after a keypad text, on every sheet that has those keypads.
#include "app/AppTestFixture.h"

#include "document/KeypadVocabulary.h"
#include "sheets/FisherySheet.h"
#include "sheets/GridEntry.h"
#include "sheets/KeypadAdvance.h"
#include "sheets/SheetScript.h"
#include "sheets/ShipSheet.h"
#include "sheets/StationSheet.h"

#include <QLabel>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// "row,column=text;..." expectations.
void CompareCells(const SheetGrid &grid, const QString &cells)
{
    // Each entry is split at its first '=' into a position and the expected text, so "1,1=;1,2=8"
    // expects cell (1,1) empty and cell (1,2) holding "8". SkipEmptyParts lets a trailing ';'
    // pass.
    for (const QString &cell : cells.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = cell.indexOf(u'=');
        const QStringList at = cell.left(eq).split(u',');
        QCOMPARE(grid.Text(at[0].toInt(), at[1].toInt()), cell.mid(eq + 1));
    }
}

// The texts of one grid row.
QStringList RowTexts(const SheetGrid &grid, int row)
{
    // Collects every column of the row in order, so two rows compare equal only when each cell
    // matches, including cells that a code changed beside its own.
    QStringList texts;
    for (int c = 0; c < grid.ColumnCount(); ++c)
        texts << grid.Text(row, c);
    return texts;
}

// The keypads' codes and what a button of each keypad writes.
const QString &CodeOf(QChar keypad, int index)
{
    // Only 'D' and 'W' are told apart. Any other letter ('K' in these tests) reads the kind table,
    // whose first kStateCount entries are the fishery's states and the rest its kinds, as the data
    // rows and sheetFits index it.
    if (keypad == u'D')
        return KeypadVocabulary::kDirectionCode[index];
    if (keypad == u'W')
        return KeypadVocabulary::kWeatherCode[index];
    return KeypadVocabulary::kKindCode[index];
}
// Indexed exactly as CodeOf, so CodeOf(k, i) and TextOf(k, i) are the typed code and the written
// text of the same button i.
const QString &TextOf(QChar keypad, int index)
{
    if (keypad == u'D')
        return KeypadVocabulary::kDirectionText[index];
    if (keypad == u'W')
        return KeypadVocabulary::kWeatherText[index];
    return KeypadVocabulary::kKindText[index];
}
} // namespace

// A Qt Test class: each private slot is a test, and a slot with a _data twin runs once per row
// that twin adds, reading the row through QFETCH.
class TestTypedCodes : public QObject
{
    Q_OBJECT

    // One sheet on its own: "station", "ship" or "fishery" (its pressure-system grid).
    struct Scene
    {
        // Declared before sheet, so it is destroyed after it, since members go in reverse order;
        // the sheet was built on f.ctx.
        AppTestFixture f;
        // Owns the sheet. grid and entry point into it and are valid only while it lives.
        std::unique_ptr<EntrySheet> sheet;
        SheetGrid *grid = nullptr;
        GridEntry *entry = nullptr;

        explicit Scene(const QString &which, bool advance = false)
        {
            // Set on the fixture's menus before the sheet is built, so each Scene starts with the
            // move-on choice it was asked for.
            f.ctx.menus->SetChecked(KeypadAdvance::kMenuItem, advance);
            if (which == u"station") {
                auto *station = new StationSheet(f.ctx);
                grid = &station->Grid();
                entry = &station->Entry();
                sheet.reset(station);
            } else if (which == u"ship") {
                auto *ship = new ShipSheet(f.ctx);
                grid = &ship->Grid();
                entry = &ship->Entry();
                sheet.reset(ship);
            } else {
                auto *fishery = new FisherySheet(f.ctx);
                // The fishery sheet is indexed by grid; index 0 is the pressure-system grid and
                // entry that these tests use.
                grid = &fishery->Grid(0);
                entry = &fishery->Entry(0);
                sheet.reset(fishery);
            }
            sheet->show();
            // A window that does not become active only warns. The test goes on, and any key or
            // focus trouble shows up in the checks that follow.
            if (!QTest::qWaitForWindowActive(sheet.get()))
                qWarning("the sheet did not become active");
            // Keyboard focus starts on the grid before any script or key click is sent.
            grid->setFocus(Qt::OtherFocusReason);
        }
        Keypad &Pad(QChar keypad) const
        {
            // Only 'D' maps to Command2; weather and kind both look up Command3. The fishery's
            // kind keypad answers to that name, so in its scripts a W step clicks a kind button
            // (W9 in buttonMovesOnAsEnter).
            return *sheet->findChild<Keypad *>(keypad == u'D' ? u"Command2"_s : u"Command3"_s);
        }
        void Run(const QString &script) const
        {
            // A new SheetScript is made on each call, given the grid and the keypads Command1,
            // direction and Command3, in that order. Run can therefore be called again on the same
            // Scene, as hintAndWait does to send one more step.
            SheetScript{*grid, *sheet->findChild<Keypad *>(u"Command1"_s), Pad(u'D'), Pad(u'W')}.Run(script);
        }
    };

private slots:
    // Every button of the direction, weather and kind keypads shows its code, a code of at
    // most three keys that no other button of its keypad has and that begins no other: a
    // code is whole the moment its last key is typed, and a figure typed after it is never
    // taken for more of it.
    void everyButtonShowsItsCode_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QChar>("keypad");
        QTest::addColumn<int>("buttons");
        QTest::newRow("station directions") << u"station"_s << QChar(u'D') << KeypadVocabulary::kDirectionCount;
        QTest::newRow("station weather") << u"station"_s << QChar(u'W') << KeypadVocabulary::kWeatherCount;
        QTest::newRow("ship directions") << u"ship"_s << QChar(u'D') << KeypadVocabulary::kDirectionCount;
        QTest::newRow("ship weather") << u"ship"_s << QChar(u'W') << KeypadVocabulary::kWeatherCount;
        // The fishery's direction keypad has kCompassCount buttons, not kDirectionCount: its
        // sixteen points lack the light-wind and unclear buttons that the station and ship keypads
        // have as D16 and D17.
        QTest::newRow("fishery directions") << u"fishery"_s << QChar(u'D') << KeypadVocabulary::kCompassCount;
        QTest::newRow("fishery kinds") << u"fishery"_s << QChar(u'K') << KeypadVocabulary::kKindCount;
    }
    void everyButtonShowsItsCode()
    {
        QFETCH(QString, sheet);
        QFETCH(QChar, keypad);
        QFETCH(int, buttons);
        Scene s(sheet);
        Keypad &pad = s.Pad(keypad);
        // The count is checked first, so the loop below covers every button and reads only codes
        // that the keypad has.
        QCOMPARE(pad.ButtonCount(), buttons);
        QStringList codes;
        for (int i = 0; i < buttons; ++i) {
            const QString &code = CodeOf(keypad, i);
            QLabel *label = pad.CodeLabel(i);
            // A button without a code label fails with the button's object name, which tells which
            // of the many buttons it was.
            QVERIFY2(label, qPrintable(pad.Button(i)->objectName()));
            QCOMPARE(label->text(), code);
            QVERIFY(label->isVisible());
            // The label must lie wholly inside the button's own rectangle, so the code sits on the
            // button it names.
            QVERIFY(pad.Button(i)->rect().contains(label->geometry()));
            QVERIFY(label->testAttribute(Qt::WA_TransparentForMouseEvents)); // a click is the button's
            // At most three keys, all lower case. Typed capitals still match, as the typing row
            // "capitals" shows with 'YT'.
            QVERIFY(!code.isEmpty() && code.size() <= 3);
            QCOMPARE(code, code.toLower());
            codes << code;
        }
        // A set as large as the list means that no two buttons share a code.
        QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), buttons);
        // Every ordered pair is checked. If "a" and "am" were both codes, the shorter "a" would
        // fail against "am", because typing "a" could not tell whether the code was whole.
        for (const QString &shorter : codes) {
            for (const QString &longer : codes)
                QVERIFY2(longer == shorter || !longer.startsWith(shorter), qPrintable(shorter + u' ' + longer));
        }
    }

    // A code writes exactly what its button writes: the same cell text, and the same to the
    // cells beside it (the light wind clears the force), in every sheet with the keypad.
    void everyCodeWritesItsButtonsText_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QChar>("keypad");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("column");
        // Each entry names a sheet, a part of the row name, a keypad, button indices from first up
        // to but not including count, and the cells they are tried in.
        const struct
        {
            const char16_t *sheet;
            const char16_t *name;
            char16_t keypad;
            int first, count;
            QList<int> columns; // taken in turn
        } sets[] = {
            {u"station", u"main", u'D', 0, KeypadVocabulary::kDirectionCount, {1}},
            {u"station", u"aux", u'D', 0, KeypadVocabulary::kDirectionCount, {7}},
            {u"station", u"main", u'W', 0, KeypadVocabulary::kWeatherCount, {3}},
            {u"station", u"aux", u'W', 0, KeypadVocabulary::kWeatherCount, {9}},
            {u"ship", u"", u'D', 0, KeypadVocabulary::kDirectionCount, {2}},
            {u"ship", u"", u'W', 0, KeypadVocabulary::kWeatherCount, {4}},
            {u"fishery", u"", u'D', 0, KeypadVocabulary::kCompassCount, {5, 7, 9}},
            {u"fishery", u"state", u'K', 0, KeypadVocabulary::kStateCount, {3}},
            {u"fishery", u"kind", u'K', KeypadVocabulary::kStateCount, KeypadVocabulary::kKindCount, {4}},
        };
        for (const auto &set : sets) {
            for (int i = set.first; i < set.count; ++i) {
                // Button i goes to columns[i % size]. For the fishery's directions that is 0 to
                // column 5, 1 to 7, 2 to 9 and 3 to 5 again, so each of the three direction
                // columns is tried.
                const int column = set.columns[i % set.columns.size()];
                // Row names carry the code itself after the sheet, part, keypad letter and index,
                // so a failing row shows which keys were typed.
                QTest::addRow("%s %s %c%d %s", qPrintable(QString::fromUtf16(set.sheet)),
                              qPrintable(QString::fromUtf16(set.name)), char(set.keypad), i,
                              qPrintable(CodeOf(QChar(set.keypad), i)))
                    << QString::fromUtf16(set.sheet) << QChar(set.keypad) << i << column;
            }
        }
    }
    void everyCodeWritesItsButtonsText()
    {
        QFETCH(QString, sheet);
        QFETCH(QChar, keypad);
        QFETCH(int, index);
        QFETCH(int, column);
        Scene s(sheet);
        SheetGrid &grid = *s.grid;
        // Rows 3 (typed) and 5 (clicked) start alike, every cell filled.
        for (int row : {3, 5}) {
            for (int c = 0; c < grid.ColumnCount(); ++c)
                grid.SetText(row, c, u"7"_s);
        }
        grid.SetCurrentCell(3, column);
        // The code goes straight to the grid as key clicks, one per character, with row 3 at the
        // chosen column current.
        QTest::keyClicks(&grid, CodeOf(keypad, index));
        QCOMPARE(grid.Text(3, column), TextOf(keypad, index));
        QCOMPARE(QPoint(grid.Col(), grid.Row()), QPoint(column, 3)); // nothing moves unless asked to
        grid.SetCurrentCell(5, column);
        // The same button is clicked on row 5, which started identical to row 3. The whole rows
        // must then match, so a code and its button also agree on cells beside their own, such as
        // a force that the light wind clears.
        QTest::mouseClick(s.Pad(keypad).Button(index), Qt::LeftButton);
        QCOMPARE(RowTexts(grid, 3), RowTexts(grid, 5));
        // Neither the completed code nor the click leaves gathered keys open.
        QVERIFY(!s.entry->Typing().IsOpen());
    }

    // Typing in the station sheet. The first key of a code writes nothing; the key that
    // completes it writes the button's text; a key that completes none drops what was
    // gathered and acts afresh. "advance": the choice to move on after a keypad text.
    void typing_data()
    {
        QTest::addColumn<bool>("advance");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QPoint>("current"); // (column, row)

        // A script's '@row,column' picks the cell, and cells are listed as row,column, while
        // current is (column, row): "@1,7 '41" ends with current (7, 1).
        QTest::newRow("north") << false << u"@1,1 '88"_s << u"1,1=  北"_s << QPoint(1, 1);
        QTest::newRow("north-north-east") << false << u"@1,1 '89"_s << u"1,1=北北東"_s << QPoint(1, 1);
        QTest::newRow("west-south-west") << false << u"@1,7 '41"_s << u"1,7=西南西"_s << QPoint(7, 1);
        // D4 writes east by its button. The single '8 that follows completes no code, so the cell
        // keeps the button's text.
        QTest::newRow("first key alone writes nothing") << false << u"@1,1 D4 '8"_s << u"1,1=  東"_s << QPoint(1, 1);
        QTest::newRow("first key, Enter moves on") << false << u"@1,1 D4 '8 <Enter>"_s << u"1,1=  東"_s << QPoint(2, 1);
        // Nothing was written before the lone first key, so the cell that the entry moves off is
        // left empty.
        QTest::newRow("first key, CR moves on") << false << u"@1,1 '8 NCR"_s << u"1,1="_s << QPoint(2, 1);
        // The move drops the gathered 8. The next 8, on the force column, is taken as a plain
        // figure.
        QTest::newRow("first key, a move drops it")
            << false << u"@1,1 '8 <Right> '8"_s << u"1,1=;1,2=8"_s << QPoint(2, 1);
        QTest::newRow("first key, Backspace clears") << false << u"@1,1 D4 '8 <BS>"_s << u"1,1="_s << QPoint(1, 1);
        // A button click between keys discards the gathered key: D12 writes its text, and the
        // later '8 completes nothing.
        QTest::newRow("first key, a button") << false << u"@1,1 '8 D12 '8"_s << u"1,1=  西"_s << QPoint(1, 1);
        // Only the last two keys, 66, complete a code. The cell shows its east and nothing from
        // the keys before.
        QTest::newRow("a slip starts afresh") << false << u"@1,1 '8366"_s << u"1,1=  東"_s << QPoint(1, 1);
        // The light wind writes its text and clears the 7 typed into the force column at 1,2.
        // Current stays at (1, 1) because moving on is off.
        QTest::newRow("light wind") << false << u"@1,1 <Right> 7 <Left> '55"_s << u"1,1=風弱く;1,2="_s << QPoint(1, 1);
        QTest::newRow("unclear") << false << u"@1,7 '00"_s << u"1,7=不  明"_s << QPoint(7, 1);
        // x, '.' and '-' begin no direction code, so each is dropped and the cell keeps D4's text.
        QTest::newRow("no code in direction") << false << u"@1,1 D4 'x.-"_s << u"1,1=  東"_s << QPoint(1, 1);
        QTest::newRow("rain") << false << u"@1,3 'am"_s << u"1,3=    雨"_s << QPoint(3, 1);
        QTest::newRow("capitals") << false << u"@1,9 'YT"_s << u"1,9=雪 強 し"_s << QPoint(9, 1);
        QTest::newRow("weather first letter alone") << false << u"@1,3 W1 'a"_s << u"1,3=    晴"_s << QPoint(3, 1);
        QTest::newRow("weather first letter, Enter")
            << false << u"@1,3 W1 'a <Enter>"_s << u"1,3=    晴"_s << QPoint(4, 1);
        QTest::newRow("no such weather") << false << u"@1,3 W1 'ax"_s << u"1,3=    晴"_s << QPoint(3, 1);
        QTest::newRow("weather slip") << false << u"@1,3 'kku"_s << u"1,3=  曇  り"_s << QPoint(3, 1);
        // Figures begin no weather code, so the weather cell stays empty.
        QTest::newRow("digits in weather") << false << u"@1,3 '88"_s << u"1,3="_s << QPoint(3, 1);
        // Letters in a number column take no part: '1am0 leaves 10.
        QTest::newRow("letters in numbers") << false << u"@1,4 '1am0"_s << u"1,4=10"_s << QPoint(4, 1);

        QTest::newRow("moving on: north") << true << u"@1,1 '88"_s << u"1,1=  北"_s << QPoint(2, 1);
        // 88 writes north and moves to the force column, where 5 is a plain figure.
        QTest::newRow("moving on: north, then the force")
            << true << u"@1,1 '885"_s << u"1,1=  北;1,2=5"_s << QPoint(2, 1);
        QTest::newRow("moving on: first key, Enter") << true << u"@1,1 '2 <Enter>"_s << u"1,1="_s << QPoint(2, 1);
        // With moving on, the light wind skips the force column it cleared, going from column 7
        // past 8 to 9.
        QTest::newRow("moving on: light wind skips the force")
            << true << u"@1,7 <Right> 7 <Left> '55"_s << u"1,7=風弱く;1,8="_s << QPoint(9, 1);
        QTest::newRow("moving on: weather") << true << u"@1,3 'ce"_s << u"1,3=ちり煙霧"_s << QPoint(4, 1);
        // No code was completed and nothing was written, so nothing moves.
        QTest::newRow("moving on: a slip does not move") << true << u"@1,3 'ax"_s << u"1,3="_s << QPoint(3, 1);
        // After main column 5 of row 1, Enter goes to column 1 of row 2. '21 writes its text and
        // moves to the force, the Enter there leaves 2,2 empty, and the final Enter ends at column
        // 1 of row 3.
        QTest::newRow("moving on: two stations")
            << true << u"@1,1 '885 <Enter> 'yu 1012 <Enter> -3 <Enter> '21 <Enter> 'am 1008 <Enter> 4 <Enter>"_s
            << u"1,1=  北;1,2=5;1,3=    雪;1,4=1012;1,5=-3;2,1=南南西;2,2=;2,3=    雨;2,4=1008;2,5=4"_s << QPoint(1, 3);
        // On the last row, the auxiliary weather column 9 moves on to column 10 of the same row.
        QTest::newRow("moving on: the last auxiliary station")
            << true << u"@55,9 'hy"_s << u"55,9=ひ ょ う"_s << QPoint(10, 55);
    }
    void typing()
    {
        QFETCH(bool, advance);
        QFETCH(QString, script);
        QFETCH(QString, cells);
        QFETCH(QPoint, current);
        Scene s(u"station"_s, advance);
        s.Run(script);
        CompareCells(*s.grid, cells);
        QCOMPARE(QPoint(s.grid->Col(), s.grid->Row()), current);
        SheetScript::VerifyHighlightOnCurrent(*s.grid);
    }

    // The ship sheet and the fishery sheet's pressure systems take the codes of their own
    // keypads; the fishery's sixteen points have no light wind and no unclear direction.
    void otherSheets_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("advance");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QPoint>("current");
        QTest::newRow("ship direction") << u"ship"_s << false << u"@1,2 '63"_s << u"1,2=東南東"_s << QPoint(2, 1);
        QTest::newRow("ship weather moving on")
            << u"ship"_s << true << u"@1,4 'rt"_s << u"1,4=雷 強 し"_s << QPoint(5, 1);
        QTest::newRow("ship light wind moving on")
            << u"ship"_s << true << u"@1,2 '55"_s << u"1,2=風弱く;1,3="_s << QPoint(4, 1);
        // Ship columns run latitude 0, longitude 1, direction 2, force 3, weather 4, pressure 5.
        // '476 writes west-north-west and moves on, then 6 is the force; the last Enter goes to
        // column 0 of row 2.
        QTest::newRow("ship row") << u"ship"_s << true << u"@1,0 35 <Enter> 140 <Enter> '476 <Enter> 'ra 998 <Enter>"_s
                                  << u"1,0=35;1,1=140;1,2=西北西;1,3=6;1,4=  雷  雨;1,5=998"_s << QPoint(0, 2);
        QTest::newRow("fishery movement") << u"fishery"_s << false << u"@1,5 '89"_s << u"1,5=北北東"_s << QPoint(5, 1);
        // '55 and '00, the light wind and unclear of the station keypad, write nothing among the
        // fishery's sixteen points.
        QTest::newRow("fishery no light wind")
            << u"fishery"_s << false << u"@1,7 '55 '00"_s << u"1,7="_s << QPoint(7, 1);
        QTest::newRow("fishery state") << u"fishery"_s << false << u"@1,3 'ha"_s << u"1,3=発達中"_s << QPoint(3, 1);
        QTest::newRow("fishery kind") << u"fishery"_s << false << u"@1,4 'kk"_s << u"1,4=高  気  圧"_s << QPoint(4, 1);
        // A state code in the kind column completes nothing there, so the cell stays empty.
        QTest::newRow("fishery state code in the kind column")
            << u"fishery"_s << false << u"@1,4 'ha"_s << u"1,4="_s << QPoint(4, 1);
        // 'su writes a state and moves to the kind column, 'ot writes a kind and moves to the
        // direction column 5, and '66 writes east and moves to 6.
        QTest::newRow("fishery kinds moving on")
            << u"fishery"_s << true << u"@1,3 'su 'ot '66"_s << u"1,3=衰退中;1,4= 大型台風;1,5=  東"_s << QPoint(6, 1);
    }
    void otherSheets()
    {
        QFETCH(QString, sheet);
        QFETCH(bool, advance);
        QFETCH(QString, script);
        QFETCH(QString, cells);
        QFETCH(QPoint, current);
        Scene s(sheet, advance);
        s.Run(script);
        CompareCells(*s.grid, cells);
        QCOMPARE(QPoint(s.grid->Col(), s.grid->Row()), current);
    }

    // While keys are gathered, a hint under the cell shows them and the buttons they may
    // still name; without a key for a while the keys are dropped and the hint goes.
    void hintAndWait_data()
    {
        QTest::addColumn<bool>("advance");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("shown");
        // With 8 gathered, the hint shows the keys with an ellipsis, followed by the codes that
        // may still follow, each with its text.
        QTest::newRow("north") << false << u"@2,1 '8"_s
                               << QStringList{u"8…"_s, u"88 北"_s, u"89 北北東"_s, u"87 北北西"_s};
        QTest::newRow("north moving on") << true << u"@2,1 '8"_s << QStringList{u"88 北"_s};
        QTest::newRow("a") << false << u"@2,9 'a"_s << QStringList{u"a…"_s, u"am 雨"_s, u"ar あられ"_s, u"at 雨強し"_s};
    }
    void hintAndWait()
    {
        QFETCH(bool, advance);
        QFETCH(QString, script);
        QFETCH(QStringList, shown);
        Scene s(u"station"_s, advance);
        s.Run(script);
        const QPoint before(s.grid->Col(), s.grid->Row());
        const QString text = s.grid->CurrentText();
        QLabel *hint = s.entry->Typing().Hint();
        QVERIFY(hint && hint->isVisible());
        for (const QString &part : shown)
            QVERIFY2(hint->text().contains(part), qPrintable(hint->text()));
        // 66 begins with another key and ha is a fishery state code, so neither belongs in a
        // station hint after 8 or a.
        QVERIFY(!hint->text().contains(u"66"_s) && !hint->text().contains(u"ha"_s));
        // Under the current cell, inside the sheet.
        const QRect cell = s.grid->visualRect(s.grid->currentIndex());
        // Two pixels below the cell's bottom edge, taking the cell rectangle from viewport
        // coordinates into the sheet's coordinates, where the hint is placed.
        QCOMPARE(hint->y(), s.grid->viewport()->mapTo(s.sheet.get(), cell.bottomLeft()).y() + 2);
        QVERIFY(s.sheet->rect().contains(hint->geometry()));
        // QTRY polls with the event loop running, so the sheet's wait can run out. The keys must
        // be dropped within five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!hint->isVisible(), 5000);
        QVERIFY(!s.entry->Typing().IsOpen());
        // Dropping the keys changes neither the current cell nor its text.
        QCOMPARE(QPoint(s.grid->Col(), s.grid->Row()), before);
        QCOMPARE(s.grid->CurrentText(), text);
        // The same key again starts a new code: "8", wait, "8" is no north.
        s.Run(script.section(u' ', -1));
        QCOMPARE(s.grid->CurrentText(), text);
        // The cell is unchanged but a new code is open: the earlier 8 did not join it to make
        // north.
        QVERIFY(s.entry->Typing().IsOpen());
    }

    // With "キーパッドで次の欄へ" on, a direction, weather or kind button confirms and moves
    // on exactly as Enter after it would: the same texts, the same current cell. A button
    // that does not fit the cell moves nothing.
    void buttonMovesOnAsEnter_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("button"); // SheetScript step
        QTest::newRow("station north") << u"station"_s << u"@4,1"_s << u"D0"_s;
        QTest::newRow("station light wind") << u"station"_s << u"@4,1"_s << u"D16"_s;
        QTest::newRow("station aux light wind") << u"station"_s << u"@4,7"_s << u"D16"_s;
        QTest::newRow("station unclear") << u"station"_s << u"@4,7"_s << u"D17"_s;
        QTest::newRow("station weather") << u"station"_s << u"@4,3"_s << u"W18"_s;
        QTest::newRow("station aux weather last row") << u"station"_s << u"@55,9"_s << u"W0"_s;
        QTest::newRow("station direction in weather") << u"station"_s << u"@4,3"_s << u"D0"_s;
        QTest::newRow("station weather in pressure") << u"station"_s << u"@4,4"_s << u"W2"_s;
        QTest::newRow("ship light wind") << u"ship"_s << u"@4,2"_s << u"D16"_s;
        QTest::newRow("ship weather") << u"ship"_s << u"@4,4"_s << u"W20"_s;
        QTest::newRow("fishery second radius") << u"fishery"_s << u"@4,9"_s << u"D3"_s;
        QTest::newRow("fishery state") << u"fishery"_s << u"@4,3"_s << u"W1"_s;
        QTest::newRow("fishery kind") << u"fishery"_s << u"@4,4"_s << u"W9"_s;
        QTest::newRow("fishery kind in the state column") << u"fishery"_s << u"@4,3"_s << u"W9"_s;
    }
    void buttonMovesOnAsEnter()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, start);
        QFETCH(QString, button);
        // Each outcome builds its own Scene, so the three runs share no cells and differ only in
        // the move-on choice and the script.
        const auto outcome = [&](bool advance, const QString &script) {
            Scene s(sheet, advance);
            // start is "@row,column": mid(1) drops the '@', and the first comma field is the row,
            // 4 for "@4,1".
            const int row = start.mid(1).section(u',', 0, 0).toInt();
            for (int r : {row - 1, row}) { // the row and the one before, every number cell filled
                for (int c = 0; c < s.grid->ColumnCount(); ++c)
                    s.grid->SetText(r, c, u"9"_s);
            }
            s.Run(start + u' ' + script);
            // Both rows are joined with '|', followed by the current cell as "row,column", so one
            // comparison covers the texts and the position.
            return QStringList{RowTexts(*s.grid, row - 1).join(u'|'), RowTexts(*s.grid, row).join(u'|'),
                               u"%1,%2"_s.arg(s.grid->Row()).arg(s.grid->Col())};
        };
        const QStringList plain = outcome(false, button);
        const QStringList withEnter = outcome(false, button + u" <Enter>"_s);
        const QStringList movingOn = outcome(true, button);
        // A fitting button with moving on must match the button followed by Enter. A button that
        // does not fit must behave as it does without moving on.
        QCOMPARE(movingOn, sheetFits(sheet, start, button) ? withEnter : plain);
    }

private:
    // Whether the keypad button writes into the start cell (else it changes nothing).
    static bool sheetFits(const QString &sheet, const QString &start, const QString &button)
    {
        // section(',', 1) is what follows the comma, 1 for "@4,1". index is the number after the
        // keypad letter, 9 for "W9".
        const int column = start.section(u',', 1).toInt();
        const int index = button.mid(1).toInt();
        if (sheet == u"station")
            return button.startsWith(u'D') ? column % 6 == 1 : column % 6 == 3;
        if (sheet == u"ship")
            return button.startsWith(u'D') ? column == 2 : column == 4;
        // Fishery direction buttons fit columns 5, 7 and 9. The other buttons are kind-keypad
        // buttons: states, below kStateCount, fit column 3 and kinds fit column 4.
        if (button.startsWith(u'D'))
            return column == 5 || column == 7 || column == 9;
        return index < KeypadVocabulary::kStateCount ? column == 3 : column == 4;
    }
};

// QTEST_MAIN makes the program's main, which runs each private slot once per data row. The moc
// include below is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestTypedCodes)
#include "test_typed_codes.moc"
