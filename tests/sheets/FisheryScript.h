#pragma once

#include "sheets/FisherySheet.h"
#include "sheets/SheetScript.h"
#include "sheets/TitleLabel.h"

#include <QApplication>

// Drives the fishery sheet: the steps of SheetScript go to the grid that has the
// keyboard focus (Grid1 while none has), as a user's keys do; "W5" and "WBS5" are the
// kind keypad's buttons. Further steps:
//   "F9"   Grid9 receives the focus (by Tab, say)
//   "K9"   a mouse click on Grid9's current cell
//   "L3"   a mouse click on title label 3
struct FisheryScript
{
    FisherySheet &sheet;

    static int IndexOfGrid(int name) { return name == 1 ? 0 : name - 2; }

    SheetGrid &Target() const
    {
        if (auto *grid = qobject_cast<SheetGrid *>(QApplication::focusWidget()); grid && sheet.isAncestorOf(grid))
            return *grid;
        return sheet.Grid(0);
    }

    void Run(const QString &script)
    {
        auto *numbers = sheet.findChild<Keypad *>(QStringLiteral("Command1"));
        auto *directions = sheet.findChild<Keypad *>(QStringLiteral("Command2"));
        auto *kinds = sheet.findChild<Keypad *>(QStringLiteral("Command3"));
        QVERIFY(numbers && directions && kinds);
        for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QChar first = step.at(0);
            const int number = step.mid(1).toInt();
            if (first == QLatin1Char('F') && step.size() > 1 && step.at(1).isDigit()) {
                sheet.Grid(IndexOfGrid(number)).setFocus(Qt::TabFocusReason);
            } else if (first == QLatin1Char('K')) {
                SheetGrid &grid = sheet.Grid(IndexOfGrid(number));
                const QModelIndex index = grid.model()->index(grid.Row() - 1, grid.Col());
                QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
            } else if (first == QLatin1Char('L')) {
                QTest::mouseClick(&sheet.Title(number), Qt::LeftButton);
            } else {
                SheetScript{Target(), *numbers, *directions, *kinds}.Run(step);
            }
            if (QTest::currentTestFailed())
                return;
        }
    }
};
