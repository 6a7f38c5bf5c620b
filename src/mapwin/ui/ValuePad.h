#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

// The value pad (WindowNames::ValuePad(), title "数字キー"): the user types a number on its
// buttons and confirms it with "CR". The map window opens it modally at a right click
// and stamps the typed text onto the map when it was confirmed. Closing the pad any
// other way stamps nothing. Digits, ".", "-", Enter, Delete and Escape on the keyboard
// act as the buttons "0" to "9", ".", "-", "CR", "AC" and the close box.
class ValuePad : public QDialog
{
    Q_OBJECT
public:
    explicit ValuePad(QWidget *parent = nullptr);

    // The text shown so far; after "CR", the typed text.
    QString Text() const;

    // The pad's top edge in twips from the top of the map: low (5800) for a click in the
    // upper part of the map (y < 96.1074 map units), else at the top (0), so that the pad
    // does not cover the click point.
    static int TopTwips(float clickY);

    // Acts as the button of that index was pressed (0-9 digits, 10 ".", 11 "AC", 12 "CR", 13 "-").
    void Press(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_display;
    QList<QPushButton *> m_buttons;
};
