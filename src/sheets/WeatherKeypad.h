#pragma once

#include "sheets/Keypad.h"

// The weather keypad "Command3": 21 buttons in seven rows of three (index = 3 x row +
// column), under its title box "天  気". Indices follow KeypadVocabulary; the seventh
// row holds the three kinds added after the first eighteen.
class WeatherKeypad : public Keypad
{
    Q_OBJECT
public:
    // buttonsLeft/buttonsTop: the top left button, titleLeft/titleTop: the title box, all
    // in twips inside the parent; the title sits above the buttons.
    WeatherKeypad(const TwipScale &scale, int buttonsLeft, int buttonsTop, int titleLeft, int titleTop,
                  QWidget *parent = nullptr);
};
