#pragma once

#include "sheets/EntryRules.h"

// The ship sheet's grid: latitude, longitude, wind direction, force, weather and
// pressure of one report a row. Confirm walks a row and then the next row.
class ShipRules : public EntryRules
{
public:
    static constexpr int kColumns = 6;

    Column Kind(int column) const override;
    // The same ranges for typed and confirmed values.
    bool OutOfRange(int column, double value, Check check) const override;
    void Advance(SheetGrid &grid) const override;
};
