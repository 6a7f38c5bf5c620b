#include "services/WindowActivation.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>

// The turns of one area's child windows, handed on in the order WindowActivation states.
// It follows the area's active child window only: the window state of a child changes in
// a different order from one switch to the next, and also when the program loses the focus.
class ActivationTurns : public QObject
{
public:
    // The area's turns, made on first use and owned by the area.
    static ActivationTurns &Of(QMdiArea &area)
    {
        const QString name = QStringLiteral("nimboraActivationTurns");
        for (QObject *child : area.children()) {
            if (auto *turns = dynamic_cast<ActivationTurns *>(child); turns && child->objectName() == name)
                return *turns;
        }
        auto *turns = new ActivationTurns(area);
        turns->setObjectName(name);
        return *turns;
    }

    void Add(WindowActivation &window)
    {
        if (!m_windows.contains(&window))
            m_windows.append(&window);
    }
    void Remove(WindowActivation &window)
    {
        m_windows.removeAll(&window);
        if (m_current == &window)
            m_current = nullptr;
    }
    // The window is being closed: its turn ends without Deactivated.
    void Closed(WindowActivation &window)
    {
        if (m_current == &window)
            m_current = nullptr;
    }

    void Enter(WindowActivation &window)
    {
        if (m_current == &window)
            return;
        Leave();
        // The window left may have handed the turn on meanwhile (a message it showed).
        if (m_current || window.m_closing)
            return;
        m_current = &window;
        window.SetActive(true);
    }

    void Leave()
    {
        if (!m_current)
            return;
        WindowActivation *leaving = m_current;
        m_current = nullptr;
        leaving->SetActive(false);
    }

private:
    explicit ActivationTurns(QMdiArea &area) : QObject(&area)
    {
        connect(&area, &QMdiArea::subWindowActivated, this, &ActivationTurns::OnAreaActivated);
    }

    void OnAreaActivated(QMdiSubWindow *sub)
    {
        WindowActivation *entering = nullptr;
        for (WindowActivation *window : std::as_const(m_windows)) {
            if (sub && window->m_sub == sub)
                entering = window;
        }
        if (entering) {
            Enter(*entering);
            return;
        }
        // No child window is active while another program has the focus: a kept turn goes on.
        const bool programAway = !sub && !QApplication::activeWindow();
        if (programAway && m_current && m_current->m_away == WindowActivation::ProgramAway::KeepsTurn)
            return;
        Leave();
    }

    // Each window takes itself off when it goes.
    QList<WindowActivation *> m_windows;
    WindowActivation *m_current = nullptr;
};

WindowActivation::WindowActivation(QWidget &window, ProgramAway away) : QObject(&window), m_window(window), m_away(away)
{
    window.installEventFilter(this);
    Follow(qobject_cast<QMdiSubWindow *>(window.parentWidget()));
}

WindowActivation::~WindowActivation()
{
    if (ActivationTurns *turns = m_turns.data())
        turns->Remove(*this);
}

void WindowActivation::Follow(QMdiSubWindow *sub)
{
    if (m_sub == sub)
        return;
    if (ActivationTurns *turns = m_turns.data())
        turns->Remove(*this);
    m_sub = sub;
    m_turns = nullptr;
    m_active = false;
    QMdiArea *area = sub ? sub->mdiArea() : nullptr;
    if (!area)
        return;
    ActivationTurns &turns = ActivationTurns::Of(*area);
    m_turns = &turns;
    turns.Add(*this);
    if (area->activeSubWindow() == sub)
        turns.Enter(*this);
}

bool WindowActivation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        switch (event->type()) {
        case QEvent::ParentChange:
            Follow(qobject_cast<QMdiSubWindow *>(m_window.parentWidget()));
            break;
        case QEvent::Close:
            if (!m_closing) {
                m_closing = true;
                m_active = false;
                if (ActivationTurns *turns = m_turns.data())
                    turns->Closed(*this);
                emit Closing();
            }
            break;
        case QEvent::Show:
            m_closing = false; // shown again after a refused or undone close
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowActivation::SetActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active)
        emit Activated();
    else
        emit Deactivated();
}
