#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

class QComboBox;
class QLabel;
class QToolBar;
class QWebEngineView;

// The small web browser inside the main window ("frmBrowser"): a toolbar (back,
// forward, stop, refresh, home, search), the address box with its label, and the page.
// Opened maximised. Its caption reads "接続中..." while a page loads and the page's
// title otherwise. Nothing here waits for the network: a page that does not load
// leaves the window as usable as before. The page engine is started only once the
// main window is on the screen, so that start-up does not wait for it either.
class BrowserWindow : public QWidget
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

    // The page view; nullptr until the page engine has been started after the window was shown.
    QWebEngineView *View() const { return m_view; }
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
    void BuildToolBar();
    void CreateViewWhenOnScreen();
    void CreateView();
    void LoadBrowserWindow();
    void LayOut();
    void Navigate(const QUrl &address, bool fetchAfresh = false);
    void NavigateToAddressBoxText();
    void OnToolButton(const QString &key);
    void OnTimer();
    void MarkRequested();
    void ShowLocationName();

    Addresses m_addresses;
    QUrl m_startingAddress;
    QToolBar *m_toolBar;
    QWidget *m_addressPanel;
    QLabel *m_addressLabel;
    QComboBox *m_address;
    QWidget *m_viewPlace; // stands where the page goes until the view exists
    QWebEngineView *m_view = nullptr;
    QUrl m_pendingAddress; // asked for before the view existed
    bool m_pendingAfresh = false;
    int m_waitsForScreen = 0;
    QTimer m_timer;
    bool m_loaded = false;    // the load step ran
    bool m_requested = false; // a navigation was asked for and has not started yet
    QElapsedTimer m_requestClock;
    bool m_loading = false; // the page reported a load in progress
};
