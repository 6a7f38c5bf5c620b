#pragma once

#include "sheets/EntryRules.h"

// The station sheet's grid: two blocks of six columns (station name, wind direction,
// force, weather, pressure, temperature), main stations in 0-5, auxiliary in 6-11.
// Confirm walks a row of a block and then the same block of the next row.
class StationRules : public EntryRules
{
public:
    static constexpr int kColumns = 12;
    static constexpr int kAuxiliaryBlock = 6; // first column of the auxiliary block

    Column Kind(int column) const override;
    // The same ranges for typed and confirmed values.
    bool OutOfRange(int column, double value, Check check) const override;
    void Advance(SheetGrid &grid) const override;
};
