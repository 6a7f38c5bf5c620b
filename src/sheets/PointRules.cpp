/*
 * Every column counts as a number column. The accepted range depends on the column, the series and
 * how the value was confirmed. Advance moves from latitude to longitude, then down to the next
 * row's latitude; on an isoline grid it first writes the unit into an empty longitude.
 */
#include "sheets/PointRules.h"

#include "document/SheetVocabulary.h"
#include "sheets/SheetGrid.h"

EntryRules::Column PointRules::Kind(int column) const
{
    Q_UNUSED(column);
    return Column::Number;
}

bool PointRules::OutOfRange(int column, double value, Check check) const
{
    if (column == 1)
        return value > 180 || value < -180;
    if (m_series == kIsobars)
        return value > 9999 || value < 0;
    // A keypad check on the isotherm grid falls through to the latitude range 0 to 90.
    if (m_series == kIsotherms && check != Check::Keypad)
        return value > 90 || value < -90;
    return value > 90 || value < 0;
}

void PointRules::Advance(SheetGrid &grid) const
{
    if (grid.Col() == 0) {
        grid.SetCol(1);
        return;
    }
    // Row() is 1-based, so this is true on the last entry row; the cell stays in column 1.
    if (grid.Row() >= grid.RowCount()) // the last point stays current
        return;
    // Enter on an empty longitude makes the row a value row of its isoline.
    if (grid.CurrentText().isEmpty()) {
        if (m_series == kIsobars)
            grid.SetCurrentText(SheetVocabulary::kIsobarUnit);
        else if (m_series == kIsotherms)
            grid.SetCurrentText(SheetVocabulary::kIsothermUnit);
    }
    grid.MoveDown();
    grid.SetCol(0);
}
