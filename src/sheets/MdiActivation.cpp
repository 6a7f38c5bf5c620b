#include "sheets/MdiActivation.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

MdiActivation::MdiActivation(QWidget &window) : QObject(&window), m_window(window)
{
    window.installEventFilter(this);
    Follow(qobject_cast<QMdiSubWindow *>(window.parentWidget()));
}

void MdiActivation::Follow(QMdiSubWindow *sub)
{
    if (m_sub == sub)
        return;
    if (m_sub)
        disconnect(m_sub, nullptr, this, nullptr);
    m_sub = sub;
    if (m_sub)
        connect(m_sub, &QMdiSubWindow::windowStateChanged, this, &MdiActivation::OnStateChanged);
}

bool MdiActivation::eventFilter(QObject *watched, QEvent *event)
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

void MdiActivation::OnStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    const bool was = oldState.testFlag(Qt::WindowActive), is = newState.testFlag(Qt::WindowActive);
    if (m_closing || was == is)
        return;
    if (is) {
        if (!m_area && m_sub->mdiArea()) {
            m_area = m_sub->mdiArea();
            connect(m_sub->mdiArea(), &QMdiArea::subWindowActivated, this, &MdiActivation::OnAreaActivated);
        }
        // Coming back from another program reactivates the window that never stopped being
        // the active child: nothing to do then.
        SetActive(true);
        return;
    }
    // The main window area deactivates its child when the whole program loses the focus;
    // the child stays the active one meanwhile.
    if (QApplication::activeWindow())
        SetActive(false);
}

void MdiActivation::OnAreaActivated(QMdiSubWindow *sub)
{
    // Another child activated while the program had no focus (a click straight into it
    // on the way back) ends this one's turn as well.
    if (sub && sub != m_sub && !m_closing)
        SetActive(false);
}

void MdiActivation::SetActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active)
        emit Activated();
    else
        emit Deactivated();
}
