#include "auxiliary/BrowserWindow.h"

#include "auxiliary/AuxiliaryTexts.h"
#include "auxiliary/LightPage.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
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

const AuxiliaryTexts::EngineRefusalText &TextOf(PageEngine::Refusal refusal)
{
    using PageEngine::Refusal;
    switch (refusal) {
    case Refusal::RootWithSandbox:
        return AuxiliaryTexts::kRootWithSandbox;
    case Refusal::NoUserNamespaces:
        return AuxiliaryTexts::kNoUserNamespaces;
    case Refusal::NoHelper:
        return AuxiliaryTexts::kNoHelper;
    case Refusal::NoResources:
        return AuxiliaryTexts::kNoResources;
    case Refusal::NoGraphics:
        return AuxiliaryTexts::kNoGraphics;
    case Refusal::NoModule:
    case Refusal::None:
        break;
    }
    return AuxiliaryTexts::kNoModule;
}

QString Text(const char16_t *text)
{
    return QString::fromUtf16(text);
}
} // namespace

BrowserWindow::BrowserWindow(const Addresses &addresses, QWidget *parent)
    : QWidget(parent), m_addresses(addresses), m_toolBar(new QToolBar(this)), m_addressPanel(new QWidget(this)),
      m_addressLabel(new QLabel(QString::fromUtf16(AuxiliaryTexts::kAddressLabel), m_addressPanel)),
      m_address(new QComboBox(m_addressPanel)), m_pages(new QStackedWidget(this)),
      m_light(new LightPage(*this, m_pages)), m_front(m_light)
{
    setWindowTitle(QStringLiteral(" "));
    m_toolBar->setObjectName(QStringLiteral("tbToolBar"));
    m_addressPanel->setObjectName(QStringLiteral("picAddress"));
    m_addressLabel->setObjectName(QStringLiteral("lblAddress"));
    m_address->setObjectName(QStringLiteral("cboAddress"));
    m_pages->setObjectName(QStringLiteral("brwWebBrowser"));
    m_pages->addWidget(m_light);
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
    // The keyboard's keys go to the box, which hands them to its line edit past any filter;
    // keys sent to the line edit itself do not pass the box.
    m_address->installEventFilter(this);
    m_address->lineEdit()->installEventFilter(this);
    // Chosen from the list. Enter in the box is handled by the event filter and never
    // reaches the box's own Enter handling (which ignores a text not in the list), so one
    // Enter is one navigation.
    connect(m_address, &QComboBox::activated, this, [this] { NavigateToAddressBoxText(); });

    connect(&m_timer, &QTimer::timeout, this, &BrowserWindow::OnTimer);
}

BrowserWindow::~BrowserWindow()
{
    // The engine's view may still report while it goes: nothing it says reaches this window.
    m_front = m_light;
    m_web.reset();
}

QWidget *BrowserWindow::View() const
{
    return m_front->Widget();
}

QUrl BrowserWindow::Address() const
{
    return m_front->Url();
}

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
    m_pages->setGeometry(margin, viewTop, std::max(0, width() - inner),
                         std::max(0, height() - viewTop - TwipsToPixelsY(kInnerMarginTwips)));
}

void BrowserWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

bool BrowserWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_address || watched == m_address->lineEdit()) && event->type() == QEvent::KeyPress) {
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
    if (m_web && m_front == m_web.get()) {
        m_web->Load(address, fetchAfresh);
        return;
    }
    if (LightPage::CanShow(address)) {
        m_webAhead = false;
        m_light->Load(address, fetchAfresh);
        return;
    }
    m_pendingAddress = address;
    m_pendingAfresh = fetchAfresh;
    StartEngineWhenOnScreen();
}

void BrowserWindow::StartEngineWhenOnScreen()
{
    // Starting the page engine takes a noticeable moment the first time, and remakes the
    // main window's own window for OpenGL: the main window is put on the screen first. A
    // window that never gets there waits at most 2 s.
    const QWindow *topLevel = window()->windowHandle();
    const bool onScreen = m_web || (topLevel && topLevel->isExposed());
    if (!onScreen && m_waitsForScreen < 200) {
        if (!m_waitingForScreen) {
            m_waitingForScreen = true;
            QTimer::singleShot(10, this, [this] {
                m_waitingForScreen = false;
                ++m_waitsForScreen;
                if (m_pendingAddress.isValid())
                    StartEngineWhenOnScreen();
            });
        }
        return;
    }
    StartEngine();
}

void BrowserWindow::StartEngine()
{
    const QUrl address = m_pendingAddress;
    m_pendingAddress.clear();
    if (!m_web) {
        PageEngine::Start start = PageEngine::StartPage(m_pages, *this);
        if (!start.page) {
            ShowRefusal(start.refusal, address, start.detail);
            return;
        }
        m_web.reset(start.page);
        m_pages->addWidget(m_web->Widget());
    }
    // A new run of the engine's pages, after the light view's current page.
    m_webFirstIndex = m_web->Url().isEmpty() ? 0 : m_web->HistoryIndex() + 1;
    m_webAhead = false;
    BringToFront(*m_web);
    m_web->Load(address, m_pendingAfresh);
}

void BrowserWindow::ShowRefusal(PageEngine::Refusal refusal, const QUrl &address, const QString &detail)
{
    const AuxiliaryTexts::EngineRefusalText &text = TextOf(refusal);
    QString body = QStringLiteral("<h2>%1</h2><p>%2</p><p><b>%3</b></p><p>%4</p>")
                       .arg(Text(AuxiliaryTexts::kEngineRefusedTitle), Text(AuxiliaryTexts::kEngineRefusedLead),
                            address.toDisplayString().toHtmlEscaped(), Text(text.reason));
    if (!detail.isEmpty())
        body += QStringLiteral("<p><tt>%1</tt></p>").arg(detail.toHtmlEscaped());
    body += QStringLiteral("<p>%1</p><p>%2</p>").arg(Text(text.remedy), Text(AuxiliaryTexts::kEngineRefusedClosing));
    m_webAhead = false;
    BringToFront(*m_light);
    m_light->ShowMessage(Text(AuxiliaryTexts::kEngineRefusedTitle), body, address);
}

void BrowserWindow::BringToFront(BrowserPage &page)
{
    m_front = &page;
    m_pages->setCurrentWidget(page.Widget());
}

void BrowserWindow::OnLoadStarted(BrowserPage &page)
{
    if (&page != m_front)
        return;
    m_requested = false;
    m_loading = true;
}

void BrowserWindow::OnLoadFinished(BrowserPage &page)
{
    if (&page != m_front)
        return;
    m_requested = false;
    m_loading = false;
    ShowLocationName();
}

void BrowserWindow::OnUrlChanged(BrowserPage &page)
{
    if (&page != m_front)
        return;
    ShowAddress();
    // A jump within the page changes the address without a load: it ends the request.
    if (m_requested && !m_loading) {
        m_requested = false;
        ShowLocationName();
    }
}

void BrowserWindow::OnTitleChanged(BrowserPage &page)
{
    if (&page == m_front && !IsBusy())
        ShowLocationName();
}

void BrowserWindow::OnAddressAsked(BrowserPage &page, const QUrl &address)
{
    // This browser has one window: a page that asks for a new one opens in this one.
    if (&page != m_front)
        return;
    // The box names the address followed at once, as it names one typed, while the page
    // engine starts.
    m_address->setEditText(address.toString());
    m_timer.start();
    Navigate(address);
}

void BrowserWindow::GoBack()
{
    if (m_front == m_light) {
        if (m_light->CanGoBack()) {
            MarkRequested();
            m_light->Back();
        }
        return;
    }
    if (m_web->HistoryIndex() > m_webFirstIndex && m_web->CanGoBack()) {
        MarkRequested();
        m_web->Back();
        return;
    }
    if (m_light->Url().isEmpty())
        return; // the engine's first page is the first of all
    // Back past the engine's first page: the light view's page, as it was left.
    m_web->Stop();
    m_requested = false;
    m_loading = false;
    m_webAhead = true;
    BringToFront(*m_light);
    ShowAddress();
    ShowLocationName();
}

void BrowserWindow::GoForward()
{
    if (m_front != m_light) {
        if (m_web->CanGoForward()) {
            MarkRequested();
            m_web->Forward();
        }
        return;
    }
    if (m_light->CanGoForward()) {
        MarkRequested();
        m_light->Forward();
    } else if (m_webAhead) {
        m_webAhead = false;
        BringToFront(*m_web);
        ShowAddress();
        ShowLocationName();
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
    if (key == u"Back") {
        GoBack();
    } else if (key == u"Forward") {
        GoForward();
    } else if (key == u"Refresh") {
        if (!m_front->Url().isEmpty()) {
            MarkRequested();
            m_front->Reload();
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
        m_front->Stop();
        ShowLocationName();
    }
}

void BrowserWindow::OnTimer()
{
    // A request that the page never took up (an address it was already showing) does not
    // keep the window connecting for ever; a real load starts well within this time. One
    // that waits for the page engine to start is not given up.
    if (m_requested && !m_loading && !m_pendingAddress.isValid() && m_requestClock.hasExpired(kUnansweredRequestMs))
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
    QString name = m_front->Title();
    if (name.isEmpty())
        name = m_front->Url().toString();
    // An empty caption would leave the window list without a name for this window.
    setWindowTitle(name.isEmpty() ? QStringLiteral(" ") : name);
}

void BrowserWindow::ShowAddress()
{
    // The box names the page in front, however it got there (Back, Forward, Home, Search, a
    // link inside the page); its list is left as it is.
    const QUrl address = m_front == m_light ? m_light->ShownAddress() : m_front->Url();
    if (!address.isEmpty())
        m_address->setEditText(address.toString());
}
