#pragma once

#include "sheets/TwipScale.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;

// An on-screen keypad: an indexed array of real buttons laid out in twips inside the
// keypad's own rectangle. Each button is named "<arrayName>_<index>" and its accessible
// name is its caption. A click, or Space on a button reached with Tab, reports the index;
// Backspace on a button is reported as well (some sheets clear a cell with it). A button
// may show the code that types its text from the keyboard.
class Keypad : public QWidget
{
    Q_OBJECT
public:
    Keypad(const QString &arrayName, const TwipScale &scale, QWidget *parent = nullptr);

    QPushButton *Button(int index) const { return m_buttons.value(index); }
    int ButtonCount() const { return static_cast<int>(m_buttons.size()); }
    // The small label in the corner of a button that shows its typed code; nullptr for a
    // button without one.
    QLabel *CodeLabel(int index) const;

signals:
    void Clicked(int index);
    void BackspacePressed(int index);

protected:
    // Adds the next button (index = ButtonCount()) at left/top, width x height twips,
    // relative to the keypad's rectangle.
    QPushButton *AddButton(const QString &caption, int left, int top, int width, int height);
    // Shows code small in the bottom right corner of button index, clear of its caption
    // (which stays the button's text and accessible name).
    void ShowCode(int index, const QString &code);
    // Places the keypad at left/top in its parent, width x height twips.
    void PlaceAt(int left, int top, int width, int height);
    const TwipScale &Scale() const { return m_scale; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_arrayName;
    TwipScale m_scale;
    QList<QPushButton *> m_buttons;
};
