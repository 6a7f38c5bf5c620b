#pragma once

#include "auxiliary/BrowserPage.h"
#include "auxiliary/PageEngine.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <memory>

class LightPage;
class QComboBox;
class QLabel;
class QStackedWidget;
class QToolBar;

// The small web browser inside the main window (WindowNames::Browser()): a toolbar (back,
// forward, stop, refresh, home, search), the address box with its label, and the page.
// Opened maximised. Its caption reads "接続中..." while a page loads and the page's
// title otherwise. Nothing here waits for the network: a page that does not load
// leaves the window as usable as before.
//
// Two views share the page's place. The light view shows the start page that comes with the
// program, and the program's own messages; the page engine (PageEngine) starts only when a
// web address is opened, once the main window is on the screen, and then shows every page
// until the user goes back past its first one. Where the engine cannot start, the light view
// says why and how to allow it; nothing the engine needs can end the program.
class BrowserWindow : public QWidget, private BrowserPageListener
{
    Q_OBJECT
public:
    // The addresses behind the Home and Search buttons; home is also the address the
    // window opens with (the start page that comes with the program).
    struct Addresses
    {
        QUrl home;
        QUrl search;
    };

    explicit BrowserWindow(const Addresses &addresses, QWidget *parent = nullptr);
    ~BrowserWindow() override;

    // The address opened when the window loads; set by the View menu command before the
    // window is shown, and again by the window's own load step.
    const QUrl &StartingAddress() const { return m_startingAddress; }
    void SetStartingAddress(const QUrl &address) { m_startingAddress = address; }

    // True from a navigation request until the page has finished loading (or Stop).
    bool IsBusy() const { return m_requested || m_loading; }

    // The view in front (the light view until the page engine shows a page) and its address.
    QWidget *View() const;
    QUrl Address() const;
    // True once the page engine runs in this window.
    bool EngineStarted() const { return m_web != nullptr; }
    QComboBox *AddressBox() const { return m_address; }
    QTimer &StatusTimer() { return m_timer; }

    // Twips to pixels across and down this window's screen.
    int TwipsToPixelsX(int twips) const;
    int TwipsToPixelsY(int twips) const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OnLoadStarted(BrowserPage &page) override;
    void OnLoadFinished(BrowserPage &page) override;
    void OnUrlChanged(BrowserPage &page) override;
    void OnTitleChanged(BrowserPage &page) override;
    void OnAddressAsked(BrowserPage &page, const QUrl &address) override;

    void BuildToolBar();
    void LoadBrowserWindow();
    void LayOut();
    void Navigate(const QUrl &address, bool fetchAfresh = false);
    void NavigateToAddressBoxText();
    void StartEngineWhenOnScreen();
    void StartEngine();
    void ShowRefusal(PageEngine::Refusal refusal, const QUrl &address, const QString &detail);
    void BringToFront(BrowserPage &page);
    void GoBack();
    void GoForward();
    void OnToolButton(const QString &key);
    void OnTimer();
    void MarkRequested();
    void ShowLocationName();
    void ShowAddress();

    Addresses m_addresses;
    QUrl m_startingAddress;
    QToolBar *m_toolBar;
    QWidget *m_addressPanel;
    QLabel *m_addressLabel;
    QComboBox *m_address;
    QStackedWidget *m_pages;            // the page's place, "brwWebBrowser"
    LightPage *m_light;                 // a child of m_pages
    std::unique_ptr<BrowserPage> m_web; // the page engine's view, once started
    BrowserPage *m_front;               // m_light or m_web
    // The engine's pages follow the light view's in one history: the engine's first page of
    // the current run, and whether Forward in the light view leads back to the engine.
    int m_webFirstIndex = 0;
    bool m_webAhead = false;
    QUrl m_pendingAddress; // a web address asked for before the engine runs
    bool m_pendingAfresh = false;
    bool m_waitingForScreen = false;
    int m_waitsForScreen = 0;
    QTimer m_timer;
    bool m_loaded = false;    // the load step ran
    bool m_requested = false; // a navigation was asked for and has not started yet
    QElapsedTimer m_requestClock;
    bool m_loading = false; // the page reported a load in progress
};
