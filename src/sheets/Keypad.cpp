#include "sheets/Keypad.h"

#include <QKeyEvent>
#include <QPushButton>

Keypad::Keypad(const QString &arrayName, const TwipScale &scale, QWidget *parent)
    : QWidget(parent), m_arrayName(arrayName), m_scale(scale)
{
    setObjectName(arrayName);
}

QPushButton *Keypad::AddButton(const QString &caption, int left, int top, int width, int height)
{
    const int index = ButtonCount();
    auto *button = new QPushButton(caption, this);
    button->setObjectName(m_arrayName + QLatin1Char('_') + QString::number(index));
    button->setAccessibleName(caption);
    // A click leaves the keyboard focus where the entry goes on (the grid); Tab still
    // reaches every button.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    button->setGeometry(m_scale.Rect(left, top, width, height));
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, index] { emit Clicked(index); });
    m_buttons << button;
    return button;
}

void Keypad::PlaceAt(int left, int top, int width, int height)
{
    setGeometry(m_scale.Rect(left, top, width, height));
}

bool Keypad::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Backspace) {
        const int index = static_cast<int>(m_buttons.indexOf(qobject_cast<QPushButton *>(watched)));
        if (index >= 0) {
            emit BackspacePressed(index);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
