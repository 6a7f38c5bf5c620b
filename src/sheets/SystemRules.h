#pragma once

#include "sheets/EntryRules.h"

// The fishery sheet's pressure-system grid: position and central pressure, state and
// kind from the kind keypad, movement and two wind radii. Confirm walks a row and then
// the next row.
class SystemRules : public EntryRules
{
public:
    static constexpr int kColumns = 12;

    Column Kind(int column) const override;
    // Position at every figure; the central pressure only when confirmed (a pressure is
    // typed through values below its range).
    bool OutOfRange(int column, double value, Check check) const override;
    void Advance(SheetGrid &grid) const override;
};
