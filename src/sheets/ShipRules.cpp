#include "sheets/ShipRules.h"

#include "document/KeypadVocabulary.h"
#include "sheets/SheetGrid.h"

#include <QtGlobal>

EntryRules::Column ShipRules::Kind(int column) const
{
    switch (column) {
    case 2:
        return Column::Direction;
    case 4:
        return Column::Weather;
    default:
        return Column::Number;
    }
}

bool ShipRules::OutOfRange(int column, double value, Check check) const
{
    Q_UNUSED(check);
    switch (column) {
    case 0: // latitude, northern only
        return value > 90 || value < 0;
    case 1: // longitude, east positive
        return value > 180 || value < -180;
    case 3: // wind force
        return value > 12 || value < 0;
    case 5: // pressure, hPa
        return value > 9999 || value < 0;
    default:
        return false;
    }
}

void ShipRules::Advance(SheetGrid &grid) const
{
    int column = grid.Col();
    if (column == 5) { // end of a report: the next report's latitude
        if (grid.Row() < grid.RowCount()) {
            grid.MoveDown();
            grid.SetCol(0);
        }
        return;
    }
    if (column == 2 && grid.CurrentText() == KeypadVocabulary::kLightWind) {
        // A light wind has no force: its cell is passed over and left empty.
        ++column;
        grid.SetCol(column);
        grid.SetCurrentText(QString());
    }
    grid.SetCol(column + 1);
}
