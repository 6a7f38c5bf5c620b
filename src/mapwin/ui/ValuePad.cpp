/*
 * Builds the modal number pad: a fixed-size dialog laid out from twip rectangles, with a display
 * label and fourteen buttons. Button clicks and the matching keys all go through Press, which
 * appends a label to the display, clears it or accepts the dialog. The caller reads Text after
 * exec returns Accepted.
 */
#include "mapwin/ui/ValuePad.h"

#include "mapwin/MapWindowTexts.h"
#include "services/WindowNames.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// Indices into kButtonRect and MapWindowTexts::kPadButton; 0 to 9 are the digits themselves, so a
// digit key maps straight to its index.
constexpr int kAC = 11;
constexpr int kCR = 12;
constexpr int kMinus = 13;
constexpr int kPoint = 10;

// The pad's layout in twips: the buttons by index (left, top, width, height) and the
// display above them. Converted at 15 twips per pixel.
struct TwipRect
{
    int left, top, width, height;
};
constexpr TwipRect kButtonRect[14] = {
    {540, 1890, 495, 495},  // 0
    {30, 1380, 495, 495},   // 1
    {540, 1380, 495, 495},  // 2
    {1050, 1380, 495, 495}, // 3
    {30, 870, 495, 495},    // 4
    {540, 870, 495, 495},   // 5
    {1050, 870, 495, 495},  // 6
    {30, 360, 495, 495},    // 7
    {540, 360, 495, 495},   // 8
    {1050, 360, 495, 495},  // 9
    {1050, 1890, 495, 495}, // 10 "."
    {1560, 360, 495, 495},  // 11 "AC"
    {1560, 870, 495, 1515}, // 12 "CR", three rows high
    {30, 1890, 495, 495},   // 13 "-"
};
constexpr TwipRect kDisplayRect{60, 30, 1935, 255};
constexpr int kPadWidthTwips = 2085;
constexpr int kPadHeightTwips = 2415;

int Px(int twips)
{
    // Rounds to the nearest pixel, going up from 8/15 of a pixel: 495 twips give 502 / 15 = 33,
    // 1515 give 101, and the pad's 2085 x 2415 give 139 x 161.
    return (twips + 7) / 15;
}

QRect Pixels(const TwipRect &r)
{
    return QRect(Px(r.left), Px(r.top), Px(r.width), Px(r.height));
}
} // namespace

ValuePad::ValuePad(QWidget *parent) : QDialog(parent)
{
    setObjectName(WindowNames::ValuePad());
    setWindowTitle(MapWindowTexts::kValuePadTitle);
    setFixedSize(Px(kPadWidthTwips), Px(kPadHeightTwips));

    m_display = new QLabel(this);
    m_display->setObjectName(QStringLiteral("Label1"));
    m_display->setGeometry(Pixels(kDisplayRect));
    m_display->setAutoFillBackground(true);
    m_display->setBackgroundRole(QPalette::Base);
    m_display->setForegroundRole(QPalette::Text);

    for (int i = 0; i < 14; ++i) {
        auto *button = new QPushButton(MapWindowTexts::kPadButton[i], this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        button->setGeometry(Pixels(kButtonRect[i]));
        // With no focus and no default status, no button takes Enter or the digit keys, so they
        // reach keyPressEvent.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, i] { Press(i); });
        m_buttons.append(button);
    }
}

QString ValuePad::Text() const
{
    return m_display->text();
}

int ValuePad::TopTwips(float clickY)
{
    // The bound is exclusive: a click at exactly 96.1074 puts the pad at the top.
    return clickY < 96.1074f ? 5800 : 0;
}

void ValuePad::Press(int index)
{
    if (index == kAC) {
        m_display->clear();
    } else if (index == kCR) {
        accept();
    } else if (index >= 0 && index < 14) {
        m_display->setText(m_display->text() + MapWindowTexts::kPadButton[index]);
    }
}

void ValuePad::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Qt's key codes for 0 to 9 are consecutive, so the difference is the button index. Delete and
    // Backspace clear the whole text, as AC does, and Escape falls through to QDialog, which
    // rejects.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        Press(key - Qt::Key_0);
    else if (key == Qt::Key_Period)
        Press(kPoint);
    else if (key == Qt::Key_Minus)
        Press(kMinus);
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        Press(kCR);
    else if (key == Qt::Key_Delete || key == Qt::Key_Backspace)
        Press(kAC);
    else
        QDialog::keyPressEvent(event);
}
