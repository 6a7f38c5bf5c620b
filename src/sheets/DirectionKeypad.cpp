/*
 * Builds the direction keypad as a 5 x 5 ring of equal buttons, each placed by the cell table,
 * captioned and given its typed code. The keypad is sized to hold the whole ring. AddTitle then
 * places labels inside the keypad using positions that were given relative to the parent.
 */
#include "sheets/DirectionKeypad.h"

#include "document/KeypadVocabulary.h"
#include "sheets/TitleLabel.h"

namespace {
// Each step is 15 twips more than a button (930 against 915, 360 against 345), which leaves a
// 15-twip gap between neighbours.
constexpr int kColumnStep = 930;
constexpr int kRowStep = 360;
constexpr int kWidth = 915;
constexpr int kHeight = 345;
// Column and row in the ring of each button, by index: clockwise from north at the top
// middle, then "風弱く" under north and "不明" over south.
constexpr int kCell[KeypadVocabulary::kDirectionCount][2] = {{2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3},
                                                             {4, 4}, {3, 4}, {2, 4}, {1, 4}, {0, 4}, {0, 3},
                                                             {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 1}, {2, 3}};
} // namespace

DirectionKeypad::DirectionKeypad(const TwipScale &scale, int left, int top, int buttonCount, QWidget *parent)
    : Keypad(QStringLiteral("Command2"), scale, parent), m_left(left), m_top(top)
{
    // The box ends at the far edge of column and row 4: 4 × 930 + 915 = 4635 twips wide and 4 ×
    // 360 + 345 = 1785 high.
    PlaceAt(left, top, 4 * kColumnStep + kWidth, 4 * kRowStep + kHeight);
    // The clamp keeps the loop inside kCell and the vocabulary tables.
    buttonCount = qBound(0, buttonCount, KeypadVocabulary::kDirectionCount);
    for (int i = 0; i < buttonCount; ++i) {
        // Index 3, cell {4, 1}, lands at 3720, 360 twips inside the keypad.
        AddButton(KeypadVocabulary::kDirectionCaption[i], kCell[i][0] * kColumnStep, kCell[i][1] * kRowStep, kWidth,
                  kHeight);
        ShowCode(i, KeypadVocabulary::kDirectionCode[i]);
    }
}

TitleLabel *DirectionKeypad::AddTitle(const QString &text, int left, int top, int width, int height, bool italic)
{
    auto *title = new TitleLabel(text, this);
    if (italic) {
        QFont font = title->font();
        font.setItalic(true);
        title->setFont(font);
    }
    // The title is a child of the keypad, so the keypad's own position is subtracted: the fishery
    // sheet's 2220, 6060 with the ring at 1095, 5340 gives 1125, 720.
    title->setGeometry(Scale().Rect(left - m_left, top - m_top, width, height));
    return title;
}
