#pragma once

#include "app/FileCommands.h"
#include "app/MapPrintCommand.h"
#include "app/PrintCommands.h"
#include "mapwin/ui/EditCommands.h"
#include "services/MenuState.h"
#include "services/SavePrompt.h"
#include "services/WindowRegistry.h"

#include <QHash>
#include <QList>
#include <QMainWindow>

struct AppContext;
struct WindowPlacement;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QPlainTextEdit;
class QSessionManager;

// The main window (object name "frmMain"): holds every other window as a child
// window, carries the menu bar and asks the exit question before it closes.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(AppContext &ctx, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Start-up: the title, the stored placement and the browser window.
    void LoadMainWindow();

    // Moves and sizes the window to placement (twips) at the screen's dots per inch;
    // a placement that lies off every screen opens at the defaults instead.
    void ApplyPlacement(const WindowPlacement &placement);
    // The current placement in twips.
    WindowPlacement CurrentPlacement() const;

    // Opens the window registered under name or brings it to the front (restoring it when
    // minimised), and gives it the focus. byMenuCommand runs the window's menu command hook
    // as well. Returns the child window, or nullptr when none is registered under name or the
    // window is modal (a modal window has been closed again when this returns).
    QWidget *ShowWindow(const QString &name, bool byMenuCommand = false);
    // The open child window registered under name, or nullptr.
    QWidget *ChildWindow(const QString &name) const;
    // The child window under name, created without being shown when it is not open.
    QWidget *LoadChildWindow(const QString &name);
    // Closes the child window under name if it is open. Returns false when it refused.
    bool CloseChildWindow(const QString &name);

    FileCommands &Files() { return m_fileCommands; }
    PrintCommands &Printing() { return m_printCommands; }
    MapPrintCommand &MapPrinting() { return m_mapPrint; }
    EditCommands &Editing() { return m_editCommands; }

    // Copies every open document window into the document and renews its caption.
    void BringDocumentUpToDate();
    // Brings back the window of an ActiveWindowCode after a save.
    void BringBackWindow(const QString &windowCode);

    // A log-off or shut-down: asks the exit question like any other close. Returns whether
    // the session may end (false when the user cancelled or the save failed).
    bool EndSession();

    QAction *MenuAction(const QString &name) const { return m_actions.value(name); }
    QMenu *Menu(const QString &name) const { return m_menus.value(name); }
    QMdiArea *MdiArea() const { return m_mdi; }
    SavePrompt &Saving() { return m_savePrompt; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The menu state carried out on this window's menu bar.
    class MenuBarState : public MenuState
    {
    public:
        explicit MenuBarState(const QHash<QString, QAction *> &actions) : m_actions(actions) {}
        void SetEnabled(const QString &name, bool enabled) override;
        bool IsEnabled(const QString &name) const override;
        void SetChecked(const QString &name, bool checked) override;
        bool IsChecked(const QString &name) const override;

    private:
        const QHash<QString, QAction *> &m_actions;
    };

    void ShowModalWindow(const QString &name, const WindowRegistry::Entry &entry, bool byMenuCommand);
    QWidget *ShowChildWindow(const QString &name, const WindowRegistry::Entry &entry, bool byMenuCommand);
    QMdiSubWindow *FindChildWindow(const QString &name) const;
    QPlainTextEdit *MemoTextBox();
    void BuildMenus();
    void ConnectCommands();
    void RebuildWindowList();
    void OnSessionEnd(QSessionManager &manager);
    void StorePlacement();

    AppContext &m_ctx;
    QMdiArea *m_mdi;
    SavePrompt m_savePrompt;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    MenuBarState m_menuState{m_actions};
    FileCommands m_fileCommands;
    PrintCommands m_printCommands;
    MapPrintCommand m_mapPrint;
    QTimer *m_timer; // "Timer1": runs for the whole program; prints a pending map print
    EditCommands m_editCommands;
    QList<QAction *> m_windowListActions;
    bool m_asking = false; // the exit question is open
};
