#include "sheets/SystemRules.h"

#include "sheets/SheetGrid.h"

EntryRules::Column SystemRules::Kind(int column) const
{
    switch (column) {
    case 3:
        return Column::State;
    case 4:
        return Column::System;
    case 5: // movement
    case 7: // first wind radius
    case 9: // second wind radius
        return Column::Direction;
    default:
        return Column::Number;
    }
}

bool SystemRules::OutOfRange(int column, double value, Check check) const
{
    switch (column) {
    case 0: // latitude, northern only
        return value > 90 || value < 0;
    case 1: // longitude, east positive
        return value > 180 || value < -180;
    case 2: // central pressure, hPa
        return check != Check::Typed && (value > 9999 || value < 0);
    default: // speed, radii and wind speed have no range
        return false;
    }
}

void SystemRules::Advance(SheetGrid &grid) const
{
    const int column = grid.Col();
    if (column == kColumns - 1) { // end of a system: the next system's latitude
        if (grid.Row() < grid.RowCount()) {
            grid.MoveDown();
            grid.SetCol(0);
        }
        return;
    }
    grid.SetCol(column + 1);
}
