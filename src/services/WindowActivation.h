#pragma once

#include <QObject>
#include <QPointer>

class ActivationTurns;
class QMdiSubWindow;
class QWidget;

// The turn of a document window (an entry sheet, the memo, the map window) among the child
// windows of the main window's area: a window has the turn while its child window is the
// active one, loads what it shows when the turn starts (Activated) and stores it when the
// turn ends (Deactivated). Every document window follows its turn through one of these, and
// the turns of an area are handed on in one place, which guarantees:
//
//   1. The window being left stores before the window being entered loads: when the
//      active child window changes, the window whose turn ends hears Deactivated, and only
//      then the window whose turn starts hears Activated. A window entered always shows
//      what the window left has just stored (the map plots the figures the sheet took).
//   2. A window being closed hears Closing instead, and Deactivated does not follow; the
//      next window's turn starts after it.
//   3. Another program taking the focus is not a switch. A window made with KeepsTurn keeps
//      its turn meanwhile (a sheet's current cell and contents are not touched by the round
//      trip); one made with EndsTurn is left and entered again (the map window stores its
//      picture then: its strokes reach the work picture file only when it stores). A click
//      straight into another child window on the way back ends the kept turn as any switch
//      does. A modal window of the program itself (a message) ends every turn.
//   4. A child window without a WindowActivation (a plain widget) taking over ends the turn
//      as well; it has nothing to load.
class WindowActivation : public QObject
{
    Q_OBJECT
public:
    enum class ProgramAway { KeepsTurn, EndsTurn };

    // Follows window, a widget that is (or will be) put into a child window of a QMdiArea.
    explicit WindowActivation(QWidget &window, ProgramAway away = ProgramAway::KeepsTurn);
    ~WindowActivation() override;

    bool IsActive() const { return m_active; }

signals:
    void Activated();
    void Deactivated();
    // The window is being closed; Deactivated does not follow.
    void Closing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class ActivationTurns;

    void Follow(QMdiSubWindow *sub);
    void SetActive(bool active);

    QWidget &m_window;
    const ProgramAway m_away;
    QPointer<QMdiSubWindow> m_sub;
    QPointer<ActivationTurns> m_turns;
    bool m_active = false;
    bool m_closing = false;
};
