#include "sheets/NumberKeypad.h"

#include "document/KeypadVocabulary.h"
#include "sheets/JapaneseFonts.h"

#include <QPushButton>

namespace {
constexpr int kStep = 480;  // twips from one button to the next, across and down
constexpr int kSize = 465;  // a button's width and height
constexpr int kTall = 1425; // the height of "CR", three rows
// Column and row of each button, by index.
constexpr int kCell[KeypadVocabulary::kNumberCount][2] = {{1, 3}, {0, 2}, {1, 2}, {2, 2}, {0, 1},
                                                          {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}, // 0-9
                                                          {2, 3}, {3, 0}, {3, 1}, {0, 3}};        // . AC CR -
} // namespace

NumberKeypad::NumberKeypad(const TwipScale &scale, int left, int top, QWidget *parent)
    : Keypad(QStringLiteral("Command1"), scale, parent)
{
    PlaceAt(left, top, 3 * kStep + kSize, 3 * kStep + kSize);
    for (int i = 0; i < KeypadVocabulary::kNumberCount; ++i) {
        const int height = i == KeypadVocabulary::kConfirm ? kTall : kSize;
        QPushButton *button =
            AddButton(KeypadVocabulary::kNumberCaption[i], kCell[i][0] * kStep, kCell[i][1] * kStep, kSize, height);
        QFont font = JapaneseFonts::Gothic(9);
        font.setBold(i == KeypadVocabulary::kPoint); // the small point is easy to miss
        button->setFont(font);
    }
}
