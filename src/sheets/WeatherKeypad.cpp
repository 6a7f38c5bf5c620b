/*
 * Lays out the weather keypad's buttons in rows of three, plus its title box, inside one widget
 * placed at the upper-left corner of both.
 */
#include "sheets/WeatherKeypad.h"

#include "document/KeypadVocabulary.h"
#include "sheets/TitleLabel.h"

namespace {
constexpr int kColumnStep = 1320;
constexpr int kRowStep = 360;
constexpr int kWidth = 1305;
constexpr int kHeight = 345;
constexpr int kTitleWidth = 795;
constexpr int kTitleHeight = 330;
} // namespace

WeatherKeypad::WeatherKeypad(const TwipScale &scale, int buttonsLeft, int buttonsTop, int titleLeft, int titleTop,
                             QWidget *parent)
    : Keypad(QStringLiteral("Command3"), scale, parent)
{
    // Child positions below are offsets from this corner.
    const int left = qMin(buttonsLeft, titleLeft), top = qMin(buttonsTop, titleTop);
    // With 21 kinds, (21 - 1) / 3 = 6, so the height reaches six row steps plus one button height
    // below the top button.
    const int lastRow = (KeypadVocabulary::kWeatherCount - 1) / 3;
    PlaceAt(left, top, buttonsLeft - left + 2 * kColumnStep + kWidth, buttonsTop - top + lastRow * kRowStep + kHeight);
    for (int i = 0; i < KeypadVocabulary::kWeatherCount; ++i) {
        // Button i sits in column i % 3 and row i / 3; for example, i = 19 is column 1 of row 6.
        AddButton(KeypadVocabulary::kWeatherCaption[i], buttonsLeft - left + (i % 3) * kColumnStep,
                  buttonsTop - top + (i / 3) * kRowStep, kWidth, kHeight);
        ShowCode(i, KeypadVocabulary::kWeatherCode[i]);
    }
    auto *title = new TitleLabel(KeypadVocabulary::kWeatherTitle, this);
    title->setGeometry(scale.Rect(titleLeft - left, titleTop - top, kTitleWidth, kTitleHeight));
}
