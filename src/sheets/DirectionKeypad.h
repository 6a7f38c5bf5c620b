#pragma once

#include "sheets/Keypad.h"

class TitleLabel;

// The wind direction keypad "Command2": the sixteen compass points as a 5 x 5 ring
// (north in the middle of the top row, east in the middle of the right column), with
// "風弱く" below north and "不明" above south when the keypad has all 18 buttons.
// Indices follow KeypadVocabulary. The keypad's title lies inside the ring.
class DirectionKeypad : public Keypad
{
    Q_OBJECT
public:
    // left/top: the ring's top left button in twips inside the parent; buttonCount is
    // 18, or 16 for the compass points alone.
    DirectionKeypad(const TwipScale &scale, int left, int top, int buttonCount, QWidget *parent = nullptr);

    // Puts the title box at left/top (twips inside the parent, like the keypad itself).
    TitleLabel *AddTitle(const QString &text, int left, int top, int width, int height, bool italic);

private:
    int m_left;
    int m_top;
};
