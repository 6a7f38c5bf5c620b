#pragma once

class SheetGrid;

// What one entry grid accepts where: the kind of each column, the ranges of the number
// columns and the way Confirm walks on. GridEntry applies them to key and keypad input.
class EntryRules
{
public:
    enum class Column {
        Name,      // fixed labels, never written by entry
        Number,    // digits, "-" and (keypad only) "."
        Direction, // a direction keypad text
        Weather,   // a weather keypad text
        State,     // a pressure system's state from the kind keypad
        System,    // a pressure system's kind from the kind keypad
    };

    // When a cell is checked: at each typed figure, or when it is confirmed with the Enter
    // key or with the keypad's "CR" (some grids check these differently).
    enum class Check { Typed, Enter, Keypad };

    virtual ~EntryRules() = default;

    virtual Column Kind(int column) const = 0;
    // True when value, the cell's leading number, is out of the column's range.
    virtual bool OutOfRange(int column, double value, Check check) const = 0;
    // Moves the current cell on from a cell that passed its range check.
    virtual void Advance(SheetGrid &grid) const = 0;
};
