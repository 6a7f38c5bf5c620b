#pragma once

#include "sheets/Keypad.h"

// The number keypad "Command1", laid out like a calculator:
//   7 8 9 AC / 4 5 6 CR (tall) / 1 2 3 / - 0 .
// Indices: digits 0-9, "." 10, "AC" 11, "CR" 12, "-" 13 (see KeypadVocabulary).
class NumberKeypad : public Keypad
{
    Q_OBJECT
public:
    // left/top: the top left button in twips inside the parent.
    NumberKeypad(const TwipScale &scale, int left, int top, QWidget *parent = nullptr);
};
