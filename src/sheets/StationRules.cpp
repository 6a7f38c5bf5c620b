#include "sheets/StationRules.h"

#include "document/KeypadVocabulary.h"
#include "sheets/SheetGrid.h"

#include <QtGlobal>

EntryRules::Column StationRules::Kind(int column) const
{
    switch (column % kAuxiliaryBlock) {
    case 0:
        return Column::Name;
    case 1:
        return Column::Direction;
    case 3:
        return Column::Weather;
    default:
        return Column::Number;
    }
}

bool StationRules::OutOfRange(int column, double value, Check check) const
{
    Q_UNUSED(check);
    switch (column) {
    case 2: // wind force
    case 8:
        return value > 12 || value < 0;
    case 4: // pressure, hPa
    case 10:
        return value > 9999 || value < 0;
    case 5: // temperature, degrees Celsius
    case 11:
        return value > 99 || value < -99;
    default:
        return false;
    }
}

void StationRules::Advance(SheetGrid &grid) const
{
    int column = grid.Col();
    if (column == 5) { // end of a main station: the next station's wind direction
        if (grid.Row() < grid.RowCount()) {
            grid.SetCol(1);
            grid.MoveDown();
        }
        return;
    }
    if ((column == 1 || column == 7) && grid.CurrentText() == KeypadVocabulary::kLightWind) {
        // A light wind has no force: its cell is passed over and left empty.
        ++column;
        grid.SetCol(column);
        grid.SetCurrentText(QString());
    }
    if (column == 11) { // end of an auxiliary station; on the last row only the column changes
        grid.SetCol(7);
        grid.MoveDown();
    } else {
        grid.SetCol(column + 1);
    }
}
