/*
 * Builds a keypad out of real buttons, each placed in twips through the shared TwipScale and
 * identified by its position in the button list. Subclasses call PlaceAt for the keypad's own
 * rectangle, then AddButton once per button in index order, and may then call ShowCode for a
 * button already added. Clicks become Clicked(index). AddButton also installs this keypad as each
 * button's event filter, which is how Backspace on a button becomes BackspacePressed(index).
 */
#include "sheets/Keypad.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

Keypad::Keypad(const QString &arrayName, const TwipScale &scale, QWidget *parent)
    : QWidget(parent), m_arrayName(arrayName), m_scale(scale)
{
    // The keypad carries the array name alone; each button's name appends "_<index>" to it.
    setObjectName(arrayName);
}

QPushButton *Keypad::AddButton(const QString &caption, int left, int top, int width, int height)
{
    // The index is taken before the append, so the first button is 0 and every index equals the
    // button's position in m_buttons.
    const int index = ButtonCount();
    auto *button = new QPushButton(caption, this);
    button->setObjectName(m_arrayName + QLatin1Char('_') + QString::number(index));
    button->setAccessibleName(caption);
    // A click leaves the keyboard focus where the entry goes on (the grid); Tab still
    // reaches every button.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    button->setGeometry(m_scale.Rect(left, top, width, height));
    // Without this filter, Backspace on a focused button would never reach BackspacePressed.
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, index] { emit Clicked(index); });
    m_buttons << button;
    return button;
}

void Keypad::ShowCode(int index, const QString &code)
{
    QPushButton *button = Button(index);
    // QList::value gives nullptr for an index out of range, so a bad index adds nothing; an empty
    // code adds no label either.
    if (!button || code.isEmpty())
        return;
    auto *label = new QLabel(code, button);
    label->setObjectName(button->objectName() + QStringLiteral("_code"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFocusPolicy(Qt::NoFocus);
    QFont font = label->font();
    // The code is two fifths of the button's height, at least 8 px: a 30 px button gives 12 px, a
    // 15 px button gives 6, raised to 8.
    font.setPixelSize(qMax(8, button->height() * 2 / 5));
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(0x50, 0x50, 0x50));
    label->setPalette(colours);
    label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // Inside the button's frame: two pixels from its right and bottom edges.
    label->setGeometry(button->rect().adjusted(2, 2, -3, -2));
    // The caption centres in what the code leaves of the button.
    const int room = QFontMetrics(font).horizontalAdvance(code) + 3;
    // The padding is the code's width plus 3 px: a code 14 px wide pushes the caption 17 px in
    // from the right edge.
    button->setStyleSheet(QStringLiteral("QPushButton { padding-right: %1px; }").arg(room));
}

QLabel *Keypad::CodeLabel(int index) const
{
    QPushButton *button = Button(index);
    // This finds the first direct QLabel child of the button, which is the label ShowCode added.
    return button ? button->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void Keypad::PlaceAt(int left, int top, int width, int height)
{
    setGeometry(m_scale.Rect(left, top, width, height));
}

bool Keypad::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Backspace) {
        // The filter is installed only on this keypad's buttons; an index of -1 lets the event
        // pass on.
        const int index = static_cast<int>(m_buttons.indexOf(qobject_cast<QPushButton *>(watched)));
        if (index >= 0) {
            emit BackspacePressed(index);
            // Returning true consumes the key, so the button never handles this Backspace itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
