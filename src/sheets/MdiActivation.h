#pragma once

#include <QObject>
#include <QPointer>

class QMdiSubWindow;
class QWidget;

// Tells a child window of the main window when it becomes the active child window, when
// another child window takes over, and when it is being closed. Switching to another
// program and back is neither: the window stays the active child meanwhile, so its
// current cell and contents are not touched by the round trip.
class MdiActivation : public QObject
{
    Q_OBJECT
public:
    // Watches window, a widget that is (or will be) put into a QMdiSubWindow.
    explicit MdiActivation(QWidget &window);

    bool IsActive() const { return m_active; }

signals:
    void Activated();
    void Deactivated();
    // The window is being closed; Deactivated does not follow.
    void Closing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Follow(QMdiSubWindow *sub);
    void OnStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    void OnAreaActivated(QMdiSubWindow *sub);
    void SetActive(bool active);

    QWidget &m_window;
    QPointer<QMdiSubWindow> m_sub;
    QPointer<QObject> m_area; // the main window area, once known
    bool m_active = false;
    bool m_closing = false;
};
