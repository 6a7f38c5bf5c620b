#pragma once

#include "sheets/CodeTyping.h"
#include "sheets/EntryRules.h"

#include <QObject>
#include <functional>

class Keypad;
class SheetGrid;

// The entry of one grid from the keyboard and the keypads, by the grid's rules.
// Range checks clear a failing cell (it flashes, no message) and keep the current cell on
// it. Keys and buttons that do not fit the current column change nothing. After every
// keypad button the grid has the keyboard focus again. A cell that takes a keypad's text
// also takes the button's typed code from the keyboard, with exactly the button's effect.
class GridEntry : public QObject
{
    Q_OBJECT
public:
    GridEntry(SheetGrid &grid, const EntryRules &rules, QObject *parent = nullptr);

    // Connects the keypads; any of them may be null. The codes of a keypad's buttons are
    // typed into the columns it writes into.
    void Attach(Keypad *numbers, Keypad *directions, Keypad *weather);
    // Connects the fishery sheet's kind keypad (states and pressure-system kinds).
    void AttachKinds(Keypad *kinds);
    // Asked after a direction, weather or kind button or code has written its text: when
    // it answers true, the cell is confirmed and the entry moves on, as with Enter.
    void SetAdvanceAfterChoice(std::function<bool()> ask) { m_advanceAfterChoice = std::move(ask); }

    // A character typed into the grid (Backspace 8, Enter 13, else its Unicode value):
    // Backspace clears the cell (not in name columns); digits and "-" are appended in
    // number columns and checked at once; in a direction, weather, state or kind cell the
    // keys of a button's code choose that button; Enter confirms.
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

    // The codes the current cell answers to (none in number and name cells).
    CodeTyping::Codes CodesHere() const;
    CodeTyping &Typing() const { return *m_typing; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The button's text written into the current cell; false where it does not fit.
    bool WriteDirection(int index);
    bool WriteWeather(int index);
    bool WriteKind(int index);
    bool Choose(EntryRules::Column kind, int button);
    // Keys of a code; false when key makes no code here.
    bool TypeCode(QChar key);
    void AfterChoice();
    void Append(QChar ch);
    void GiveGridFocus();

    SheetGrid &m_grid;
    const EntryRules &m_rules;
    CodeTyping *m_typing;
    std::function<bool()> m_advanceAfterChoice;
    int m_directionButtons = 0; // buttons of the attached keypads
    int m_weatherButtons = 0;
    int m_kindButtons = 0;
};
