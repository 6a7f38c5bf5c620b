/*
 * Lays out the kind keypad inside one rectangle that encloses both the title box and two columns
 * of buttons. All positions are given relative to that rectangle's top left corner. Each button
 * gets its typed code, and the title label is added last.
 */
#include "sheets/KindKeypad.h"

#include "document/KeypadVocabulary.h"
#include "sheets/TitleLabel.h"

namespace {
constexpr int kColumnStep = 1500;
constexpr int kRowStep = 360;
constexpr int kWidth = 1485;
constexpr int kHeight = 345;
constexpr int kTitleWidth = 1725;
constexpr int kTitleHeight = 330;
} // namespace

KindKeypad::KindKeypad(const TwipScale &scale, int buttonsLeft, int buttonsTop, int titleLeft, int titleTop,
                       QWidget *parent)
    : Keypad(QStringLiteral("Command3"), scale, parent)
{
    const int left = qMin(buttonsLeft, titleLeft), top = qMin(buttonsTop, titleTop);
    const int right = qMax(buttonsLeft + kColumnStep + kWidth, titleLeft + kTitleWidth);
    // The height reaches the bottom of the fifth button row. For example, buttonsTop 600 and
    // titleTop 240 give top 240 and height 360 + 4 × 360 + 345 = 2145 twips.
    PlaceAt(left, top, right - left, buttonsTop - top + 4 * kRowStep + kHeight);
    for (int i = 0; i < KeypadVocabulary::kKindCount; ++i) {
        // i % 2 picks the column and i / 2 the row, so i = 5 sits in the right column of the third
        // row.
        AddButton(KeypadVocabulary::kKindCaption[i], buttonsLeft - left + (i % 2) * kColumnStep,
                  buttonsTop - top + (i / 2) * kRowStep, kWidth, kHeight);
        ShowCode(i, KeypadVocabulary::kKindCode[i]);
    }
    auto *title = new TitleLabel(KeypadVocabulary::kKindTitle, this);
    title->setGeometry(scale.Rect(titleLeft - left, titleTop - top, kTitleWidth, kTitleHeight));
}
