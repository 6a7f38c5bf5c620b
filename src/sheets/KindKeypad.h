#pragma once

#include "sheets/Keypad.h"

// The fishery sheet's kind keypad "Command3": the two states of a pressure system and
// its eight kinds, two buttons a row (even indices left, odd right), under the title box
// "気  象  内  容". Indices follow KeypadVocabulary.
class KindKeypad : public Keypad
{
    Q_OBJECT
public:
    // buttonsLeft/buttonsTop: the top left button, titleLeft/titleTop: the title box, all
    // in twips inside the parent; the title sits above the buttons.
    KindKeypad(const TwipScale &scale, int buttonsLeft, int buttonsTop, int titleLeft, int titleTop,
               QWidget *parent = nullptr);
};
