#include "auxiliary/BrowserWindow.h"

#include "auxiliary/AuxiliaryTexts.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QStyle>
#include <QToolBar>
#include <QWebEngineHistory>
#include <QWebEngineHttpRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>
#include <cmath>

namespace {
constexpr int kTimerMilliseconds = 5;
constexpr qint64 kUnansweredRequestMs = 3000;
// Designed positions, twips.
constexpr int kMarginTwips = 50;
constexpr int kComboGapTwips = 15;
constexpr int kInnerMarginTwips = 100;

QStyle::StandardPixmap iconOf(const QString &key)
{
    if (key == u"Back")
        return QStyle::SP_ArrowBack;
    if (key == u"Forward")
        return QStyle::SP_ArrowForward;
    if (key == u"Stop")
        return QStyle::SP_BrowserStop;
    if (key == u"Refresh")
        return QStyle::SP_BrowserReload;
    if (key == u"Home")
        return QStyle::SP_DirHomeIcon;
    return QStyle::SP_FileDialogContentsView; // Search
}

// The page view draws through OpenGL, which needs the main window's own window to be made
// for it. A hidden OpenGL stand-in tells the main window so before it is first put on the
// screen; otherwise the main window is made afresh (it flickers and gets a new window id)
// when the page engine starts. Only on the desktop's display servers: elsewhere (the
// offscreen platform) the page is drawn without OpenGL and the stand-in cannot be made.
void AddSurfaceHint(QWidget *window)
{
    const QString platform = QGuiApplication::platformName();
    if ((platform == u"xcb" || platform.startsWith(u"wayland")) && QOpenGLContext::globalShareContext()) {
        auto *hint = new QOpenGLWidget(window);
        hint->setObjectName(QStringLiteral("surfaceHint"));
        hint->hide();
    }
}
} // namespace

BrowserWindow::BrowserWindow(const Addresses &addresses, QWidget *parent)
    : QWidget(parent), m_addresses(addresses), m_toolBar(new QToolBar(this)), m_addressPanel(new QWidget(this)),
      m_addressLabel(new QLabel(QString::fromUtf16(AuxiliaryTexts::kAddressLabel), m_addressPanel)),
      m_address(new QComboBox(m_addressPanel)), m_viewPlace(new QWidget(this))
{
    setWindowTitle(QStringLiteral(" "));
    m_toolBar->setObjectName(QStringLiteral("tbToolBar"));
    m_addressPanel->setObjectName(QStringLiteral("picAddress"));
    m_addressLabel->setObjectName(QStringLiteral("lblAddress"));
    m_address->setObjectName(QStringLiteral("cboAddress"));
    AddSurfaceHint(this);
    m_viewPlace->setAutoFillBackground(true);
    QPalette white = m_viewPlace->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_viewPlace->setPalette(white);
    m_timer.setObjectName(QStringLiteral("timTimer"));
    m_timer.setInterval(kTimerMilliseconds);

    BuildToolBar();

    m_addressLabel->setBuddy(m_address);
    setFocusProxy(m_address); // given the focus, the window is ready for an address
    m_address->setEditable(true);
    // The list holds the starting address only: typed addresses are not added to it.
    m_address->setInsertPolicy(QComboBox::NoInsert);
    m_address->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_address->setMinimumContentsLength(10);
    m_address->lineEdit()->installEventFilter(this);
    // Chosen from the list. Enter in the box is handled by the event filter and never
    // reaches the box's own Enter handling, so one Enter is one navigation.
    connect(m_address, &QComboBox::activated, this, [this] { NavigateToAddressBoxText(); });

    connect(&m_timer, &QTimer::timeout, this, &BrowserWindow::OnTimer);
}

void BrowserWindow::CreateViewWhenOnScreen()
{
    // Starting the page engine takes a noticeable moment the first time: the main window
    // is put on the screen first. A window that never gets there waits at most 2 s.
    const QWindow *topLevel = window()->windowHandle();
    if ((!topLevel || !topLevel->isExposed()) && ++m_waitsForScreen < 200) {
        QTimer::singleShot(10, this, &BrowserWindow::CreateViewWhenOnScreen);
        return;
    }
    CreateView();
}

void BrowserWindow::CreateView()
{
    if (m_view)
        return;
    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("brwWebBrowser"));
    connect(m_view, &QWebEngineView::loadStarted, this, [this] {
        m_requested = false;
        m_loading = true;
    });
    connect(m_view, &QWebEngineView::loadFinished, this, [this] {
        m_requested = false;
        m_loading = false;
        ShowLocationName();
    });
    // This browser has one window: a page that asks for a new one opens in this one.
    connect(m_view->page(), &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &request) {
        m_timer.start();
        Navigate(request.requestedUrl());
    });
    // A jump within the page changes the address without a load: it ends the request.
    connect(m_view, &QWebEngineView::urlChanged, this, [this] {
        if (m_requested && !m_loading) {
            m_requested = false;
            ShowLocationName();
        }
    });
    connect(m_view, &QWebEngineView::titleChanged, this, [this] {
        if (!IsBusy())
            ShowLocationName();
    });
    delete m_viewPlace;
    m_viewPlace = nullptr;
    LayOut();
    m_view->show();
    if (m_pendingAddress.isValid()) {
        const QUrl address = m_pendingAddress;
        m_pendingAddress.clear();
        Navigate(address, m_pendingAfresh);
    }
}

BrowserWindow::~BrowserWindow() = default;

int BrowserWindow::TwipsToPixelsX(int twips) const
{
    return int(std::lround(double(twips) * logicalDpiX() / 1440.0));
}

int BrowserWindow::TwipsToPixelsY(int twips) const
{
    return int(std::lround(double(twips) * logicalDpiY() / 1440.0));
}

void BrowserWindow::BuildToolBar()
{
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setMovable(false);
    for (const AuxiliaryTexts::ToolButtonText &button : AuxiliaryTexts::kToolButtons) {
        const QString key = QString::fromUtf16(button.key);
        QAction *action = m_toolBar->addAction(style()->standardIcon(iconOf(key)), QString::fromUtf16(button.caption));
        action->setObjectName(key);
        connect(action, &QAction::triggered, this, [this, key] { OnToolButton(key); });
    }
}

void BrowserWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_loaded)
        return;
    m_loaded = true;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->showMaximized();
    LoadBrowserWindow();
    CreateViewWhenOnScreen();
}

void BrowserWindow::LoadBrowserWindow()
{
    m_toolBar->update();
    LayOut();
    m_startingAddress = m_addresses.home;
    if (m_startingAddress.isEmpty())
        return;
    m_address->setEditText(m_startingAddress.toString());
    m_address->addItem(m_address->currentText());
    m_address->setCurrentIndex(0);
    m_timer.start();
    // The start page is fetched afresh rather than from a cached copy.
    Navigate(m_startingAddress, true);
}

void BrowserWindow::LayOut()
{
    const int margin = TwipsToPixelsX(kMarginTwips);
    const int inner = TwipsToPixelsX(kInnerMarginTwips);
    const int toolBarHeight = m_toolBar->sizeHint().height();
    m_toolBar->setGeometry(0, 0, width(), toolBarHeight);

    const QSize label = m_addressLabel->sizeHint();
    m_addressLabel->setGeometry(margin, 0, label.width(), label.height());
    const int comboTop = m_addressLabel->y() + m_addressLabel->height() + TwipsToPixelsY(kComboGapTwips);
    const int comboHeight = m_address->sizeHint().height();
    m_address->setGeometry(margin, comboTop, std::max(0, width() - inner), comboHeight);
    m_addressPanel->setGeometry(0, toolBarHeight, width(), comboTop + comboHeight + TwipsToPixelsY(kMarginTwips));

    const int viewTop = m_addressPanel->y() + m_addressPanel->height();
    QWidget *page = m_view ? static_cast<QWidget *>(m_view) : m_viewPlace;
    page->setGeometry(margin, viewTop, std::max(0, width() - inner),
                      std::max(0, height() - viewTop - TwipsToPixelsY(kInnerMarginTwips)));
}

void BrowserWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

bool BrowserWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_address->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            NavigateToAddressBoxText();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BrowserWindow::NavigateToAddressBoxText()
{
    const QString text = m_address->currentText().trimmed();
    if (text.isEmpty())
        return;
    m_timer.start();
    Navigate(QUrl::fromUserInput(text));
}

void BrowserWindow::Navigate(const QUrl &address, bool fetchAfresh)
{
    if (!address.isValid())
        return;
    MarkRequested();
    if (!m_view) {
        m_pendingAddress = address;
        m_pendingAfresh = fetchAfresh;
        return;
    }
    if (fetchAfresh) {
        QWebEngineHttpRequest request(address);
        request.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache"));
        request.setHeader(QByteArrayLiteral("Pragma"), QByteArrayLiteral("no-cache"));
        m_view->load(request);
    } else {
        m_view->load(address);
    }
}

void BrowserWindow::MarkRequested()
{
    m_requested = true;
    m_requestClock.start();
}

void BrowserWindow::OnToolButton(const QString &key)
{
    m_timer.start();
    if (!m_view && key != u"Home" && key != u"Search" && key != u"Stop")
        return; // nothing to go back to or reload yet
    if (key == u"Back") {
        if (m_view->history()->canGoBack()) {
            MarkRequested();
            m_view->back();
        }
    } else if (key == u"Forward") {
        if (m_view->history()->canGoForward()) {
            MarkRequested();
            m_view->forward();
        }
    } else if (key == u"Refresh") {
        if (!m_view->url().isEmpty()) {
            MarkRequested();
            m_view->reload();
        }
    } else if (key == u"Home") {
        Navigate(m_addresses.home);
    } else if (key == u"Search") {
        Navigate(m_addresses.search);
    } else if (key == u"Stop") {
        m_timer.stop();
        m_requested = false;
        m_loading = false;
        m_pendingAddress.clear();
        if (m_view)
            m_view->stop();
        ShowLocationName();
    }
}

void BrowserWindow::OnTimer()
{
    // A request that the page never took up (an address it was already showing) does not
    // keep the window connecting for ever; a real load starts well within this time.
    if (m_requested && !m_loading && m_view && m_requestClock.hasExpired(kUnansweredRequestMs))
        m_requested = false;
    if (IsBusy()) {
        setWindowTitle(QString::fromUtf16(AuxiliaryTexts::kConnecting));
        return;
    }
    m_timer.stop();
    ShowLocationName();
}

void BrowserWindow::ShowLocationName()
{
    QString name = m_view ? m_view->title() : QString();
    if (name.isEmpty() && m_view)
        name = m_view->url().toString();
    // An empty caption would leave the window list without a name for this window.
    setWindowTitle(name.isEmpty() ? QStringLiteral(" ") : name);
}
