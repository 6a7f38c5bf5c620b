#pragma once

#include "sheets/EntryRules.h"

#include <QObject>

class Keypad;
class SheetGrid;

// The entry of one grid from the keyboard and the three keypads, by the grid's rules.
// Range checks clear a failing cell silently and keep the current cell on it. Keys and
// buttons that do not fit the current column change nothing. After every keypad button
// the grid has the keyboard focus again.
class GridEntry : public QObject
{
    Q_OBJECT
public:
    GridEntry(SheetGrid &grid, const EntryRules &rules, QObject *parent = nullptr);

    // Connects the keypads; any of them may be null.
    void Attach(Keypad *numbers, Keypad *directions, Keypad *weather);

    // A character typed into the grid (Backspace 8, Enter 13, else its Unicode value):
    // Backspace clears the cell (not in name columns); digits and "-" are appended in
    // number columns and checked at once; Enter confirms.
    void KeyPress(int code);
    // Number keypad: digits, "." and "-" are appended in number columns unchecked;
    // "AC" clears the cell; "CR" confirms.
    void NumberKey(int index);
    // Direction keypad: writes its text into a direction cell; "風弱く" also clears the
    // wind force to its right.
    void DirectionKey(int index);
    // Weather keypad: writes its text into a weather cell.
    void WeatherKey(int index);
    // Kind keypad: a state button writes into a state cell, a kind button into a kind cell.
    void KindKey(int index);
    // Backspace on a weather button: clears a weather cell.
    void WeatherBackspace(int index);

    // Confirm and advance: the range check, then the rules' walk. False when the cell failed.
    bool ConfirmAndAdvance(EntryRules::Check check);
    // Clears the current cell when its value is out of range; true when it passed.
    bool RangeCheck(EntryRules::Check check);

private:
    void Append(QChar ch);
    void GiveGridFocus();

    SheetGrid &m_grid;
    const EntryRules &m_rules;
};
