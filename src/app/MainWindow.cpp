#include "app/MainWindow.h"

#include "app/AnalysisMenu.h"
#include "app/AppInfo.h"
#include "app/MainCommandTable.h"
#include "app/MainMenuTable.h"
#include "app/RecentDocumentsMenu.h"
#include "app/RecoveryKeeper.h"
#include "app/WindowPlacement.h"
#include "mapwin/DrawCommands.h"
#include "services/AppContext.h"
#include "services/DocumentView.h"
#include "services/WindowNames.h"
#include "sheets/KeypadAdvance.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSessionManager>
#include <QSettings>
#include <QTimer>

namespace {
void dpiOf(const QScreen *screen, qreal &dpiX, qreal &dpiY)
{
    dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
}
} // namespace

MainWindow::MainWindow(AppContext &ctx, QWidget *parent)
    : QMainWindow(parent), m_ctx(ctx), m_mdi(new QMdiArea(this)),
      m_savePrompt(ctx, this, [this](const QString &code) { BringBackWindow(code); }), m_fileCommands(ctx, *this),
      m_printCommands(ctx, *this), m_mapPrint(ctx, *this), m_timer(new QTimer(this)),
      m_editCommands(m_menuState, [this] { return MemoTextBox(); })
{
    setObjectName(QStringLiteral("frmMain"));
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    // The sheets are larger than the default main window: the area scrolls to reach them.
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    BuildMenus();
    ConnectCommands();
    m_menuState.MapCommandsChanged({}); // no map window yet
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::OnSessionEnd);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, [this] { m_mapPrint.OnTimer(); });
    m_timer->start();
    m_ctx.menus = &m_menuState;
    ConnectAnalysisMenu(*this, m_ctx);
    m_ctx.BringDocumentUpToDate = [this] { BringDocumentUpToDate(); };
    if (m_ctx.AttachListeningAid)
        m_ctx.AttachListeningAid(*this);
}

MainWindow::~MainWindow()
{
    if (m_ctx.menus == &m_menuState)
        m_ctx.menus = &m_ctx.detachedMenus;
    m_ctx.BringDocumentUpToDate = nullptr;
}

void MainWindow::MenuBarState::SetEnabled(const QString &name, bool enabled)
{
    if (QAction *action = m_actions.value(name))
        action->setEnabled(enabled);
}

bool MainWindow::MenuBarState::IsEnabled(const QString &name) const
{
    const QAction *action = m_actions.value(name);
    return action && action->isEnabled();
}

void MainWindow::MenuBarState::SetChecked(const QString &name, bool checked)
{
    if (QAction *action = m_actions.value(name))
        action->setChecked(checked);
}

bool MainWindow::MenuBarState::IsChecked(const QString &name) const
{
    const QAction *action = m_actions.value(name);
    return action && action->isChecked();
}

void MainWindow::BuildMenus()
{
    QMenu *parents[3] = {nullptr, nullptr, nullptr};
    for (const MainMenuItem &item : MainMenuItems()) {
        const QString name = QString::fromUtf16(item.name);
        const QString caption = item.caption ? QString::fromUtf16(item.caption) : QString();
        QAction *action = nullptr;
        switch (item.kind) {
        case MainMenuItem::Menu: {
            QMenu *menu = item.level == 0 ? menuBar()->addMenu(caption) : parents[item.level - 1]->addMenu(caption);
            menu->setObjectName(name);
            parents[item.level] = menu;
            m_menus.insert(name, menu);
            action = menu->menuAction();
            break;
        }
        case MainMenuItem::Separator:
            action = parents[item.level - 1]->addSeparator();
            break;
        case MainMenuItem::Command:
        case MainMenuItem::Check:
            action = parents[item.level - 1]->addAction(caption);
            action->setCheckable(item.kind == MainMenuItem::Check);
            break;
        }
        action->setObjectName(name);
        m_actions.insert(name, action);
    }
}

void MainWindow::ConnectCommands()
{
    for (const MainCommand &command : MainCommands()) {
        QAction *action = MenuAction(QString::fromUtf16(command.item));
        if (command.key != QKeyCombination())
            action->setShortcut(command.key);
        connect(action, &QAction::triggered, this, [this, run = command.run] { run(*this); });
    }
    new RecentDocumentsMenu(*Menu(QStringLiteral("mnuFileRecent")), m_fileCommands); // owned by its menu
    connect(Menu(QStringLiteral("mnuWindow")), &QMenu::aboutToShow, this, &MainWindow::RebuildWindowList);

    // The Draw menu's commands, carried out by the map window while it is open.
    for (const DrawCommands::Item &item : DrawCommands::kItems) {
        const QString name = QString::fromUtf16(item.name);
        QAction *action = MenuAction(name);
        connect(action, &QAction::triggered, this, [this, action, name] {
            if (!m_ctx.DrawCommand)
                return;
            // A check item has toggled its mark already; the command inverts it itself.
            if (action->isCheckable())
                action->setChecked(!action->isChecked());
            m_ctx.DrawCommand(name);
        });
        // Shown only: the map window handles these keys itself (with Ctrl+Shift+Z and Ctrl+=
        // besides), and a shortcut of the main window would take them from it and from the
        // memo's text box. A widget shortcut of a menu item waits for the menu bar to have the
        // focus, which the map never gives it.
        if (item.key != QKeyCombination()) {
            action->setShortcut(item.key);
            action->setShortcutContext(Qt::WidgetShortcut);
        }
    }

    // The sheets read the check mark; the settings store keeps it for the next run.
    QAction *keypadAdvance = MenuAction(KeypadAdvance::kMenuItem);
    keypadAdvance->setChecked(KeypadAdvance::Stored());
    connect(keypadAdvance, &QAction::toggled, this, [](bool on) { KeypadAdvance::Store(on); });
}

void MainWindow::RebuildWindowList()
{
    QMenu *menu = Menu(QStringLiteral("mnuWindow"));
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();

    // Windows loaded but never shown (the memo behind an edit command) are not listed.
    QList<QMdiSubWindow *> windows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    windows.removeIf([](const QMdiSubWindow *window) { return window->isHidden(); });
    if (windows.isEmpty())
        return;
    m_windowListActions.append(menu->addSeparator());
    int number = 0;
    for (QMdiSubWindow *window : windows) {
        ++number;
        const QString prefix = number <= 9 ? QStringLiteral("&%1 ").arg(number) : QStringLiteral("%1 ").arg(number);
        QAction *action = menu->addAction(prefix + window->windowTitle());
        action->setCheckable(true);
        action->setChecked(window == m_mdi->activeSubWindow());
        // The window may have closed since the menu was built.
        connect(action, &QAction::triggered, this, [this, target = QPointer<QMdiSubWindow>(window)] {
            if (!target)
                return;
            if (target->isMinimized())
                target->showNormal();
            m_mdi->setActiveSubWindow(target);
        });
        m_windowListActions.append(action);
    }
}

void MainWindow::LoadMainWindow()
{
    setWindowTitle(MainWindowTitle());
    QSettings settings;
    ApplyPlacement(WindowPlacement::Read(settings));
    // The kill test starts the program hundreds of times; the page engine is most of
    // each start and has nothing to do with saving.
    if (!qEnvironmentVariableIsSet("NIMBORA_NO_START_PAGE"))
        ShowWindow(WindowNames::Browser());
}

void MainWindow::ApplyPlacement(const WindowPlacement &placement)
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    qreal dpiX = 96, dpiY = 96;
    dpiOf(primary, dpiX, dpiY);
    QRect rect = placement.ToPixels(dpiX, dpiY);

    // A placement left behind by a screen that is gone would put the window out of reach.
    bool reachable = false;
    for (const QScreen *screen : QGuiApplication::screens())
        reachable = reachable || screen->availableGeometry().intersects(rect);
    if (!reachable)
        rect = WindowPlacement().ToPixels(dpiX, dpiY);

    move(rect.topLeft());
    resize(rect.size());
}

WindowPlacement MainWindow::CurrentPlacement() const
{
    qreal dpiX = 96, dpiY = 96;
    dpiOf(screen(), dpiX, dpiY);
    return WindowPlacement::FromPixels(pos(), size(), dpiX, dpiY);
}

void MainWindow::StorePlacement()
{
    QSettings settings;
    CurrentPlacement().Write(settings);
}

QWidget *MainWindow::ShowWindow(const QString &name, bool byMenuCommand)
{
    const WindowRegistry::Entry *entry = m_ctx.windows.Find(name);
    if (!entry || !entry->create)
        return nullptr;
    if (entry->kind == WindowRegistry::Kind::Modal) {
        ShowModalWindow(name, *entry, byMenuCommand);
        return nullptr;
    }
    return ShowChildWindow(name, *entry, byMenuCommand);
}

void MainWindow::ShowModalWindow(const QString &name, const WindowRegistry::Entry &entry, bool byMenuCommand)
{
    QWidget *window = entry.create();
    if (!window)
        return;
    window->setObjectName(name);
    window->setParent(this, window->windowFlags() | Qt::Dialog);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    if (byMenuCommand && entry.onMenuCommand)
        entry.onMenuCommand(window);
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->exec();
    else
        window->show();
}

QWidget *MainWindow::ShowChildWindow(const QString &name, const WindowRegistry::Entry &entry, bool byMenuCommand)
{
    QMdiSubWindow *sub = FindChildWindow(name);
    if (!sub) {
        QWidget *window = entry.create();
        if (!window)
            return nullptr;
        window->setObjectName(name);
        sub = m_mdi->addSubWindow(window);
        // A window larger than the area would be placed with its left or top edge out of
        // reach; it opens at the top left instead and the area scrolls to the rest.
        if (sub->x() < 0 || sub->y() < 0)
            sub->move(qMax(sub->x(), 0), qMax(sub->y(), 0));
    }
    if (sub->isMinimized())
        sub->showNormal();
    else
        sub->show();
    m_mdi->setActiveSubWindow(sub);
    sub->widget()->setFocus();
    if (byMenuCommand && entry.onMenuCommand)
        entry.onMenuCommand(sub->widget());
    return sub->widget();
}

QWidget *MainWindow::ChildWindow(const QString &name) const
{
    const QMdiSubWindow *sub = FindChildWindow(name);
    return sub ? sub->widget() : nullptr;
}

QWidget *MainWindow::LoadChildWindow(const QString &name)
{
    if (QWidget *open = ChildWindow(name))
        return open;
    const WindowRegistry::Entry *entry = m_ctx.windows.Find(name);
    if (!entry || !entry->create || entry->kind != WindowRegistry::Kind::Child)
        return nullptr;
    QWidget *window = entry->create();
    if (!window)
        return nullptr;
    window->setObjectName(name);
    m_mdi->addSubWindow(window); // not shown: ShowWindow shows it later
    return window;
}

bool MainWindow::CloseChildWindow(const QString &name)
{
    QMdiSubWindow *sub = FindChildWindow(name);
    return !sub || sub->close();
}

QPlainTextEdit *MainWindow::MemoTextBox()
{
    QWidget *memo = LoadChildWindow(WindowNames::Memo());
    return memo ? memo->findChild<QPlainTextEdit *>(QStringLiteral("txtText")) : nullptr;
}

QMdiSubWindow *MainWindow::FindChildWindow(const QString &name) const
{
    for (QMdiSubWindow *candidate : m_mdi->subWindowList()) {
        if (candidate->widget() && candidate->widget()->objectName() == name)
            return candidate;
    }
    return nullptr;
}

void MainWindow::BringDocumentUpToDate()
{
    for (QMdiSubWindow *sub : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (auto *view = dynamic_cast<DocumentView *>(sub->widget())) {
            view->StoreIntoDocument();
            view->UpdateCaption();
        }
    }
}

void MainWindow::BringBackWindow(const QString &windowCode)
{
    const QString name = WindowNames::OfCode(windowCode);
    if (name.isEmpty())
        return;
    QWidget *window = ShowWindow(name);
    if (window && windowCode == WindowNames::MapWindowCode() && m_ctx.RefreshMapWindow) {
        m_ctx.RefreshMapWindow();
        window->setFocus();
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_asking) { // a second close request while the question is open
        event->ignore();
        return;
    }
    m_asking = true;
    // What was typed last is kept before the question: the program may not outlive it.
    if (m_ctx.recovery)
        m_ctx.recovery->WriteNow();
    bool cancel = false;
    m_savePrompt.ConfirmSaveOnExit(cancel);
    m_asking = false;
    if (cancel) {
        event->ignore();
        return;
    }

    // The child windows close first: the sheets store themselves into the document. A child
    // that refuses keeps the program open; one that only hides on close must not.
    for (QMdiSubWindow *sub : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->close()) {
            event->ignore();
            return;
        }
    }
    if (!isMinimized())
        StorePlacement();
    // Whatever the answer, the user has decided about the work: nothing to recover.
    if (m_ctx.recovery)
        m_ctx.recovery->Ended();
    event->accept();
}

void MainWindow::OnSessionEnd(QSessionManager &manager)
{
    if (!isVisible() || !manager.allowsInteraction())
        return;
    const bool mayEnd = EndSession();
    manager.release();
    if (!mayEnd)
        manager.cancel();
}

bool MainWindow::EndSession()
{
    // Logging off or shutting down passes the same exit question as every other close.
    if (!isVisible())
        return true;
    return close();
}
