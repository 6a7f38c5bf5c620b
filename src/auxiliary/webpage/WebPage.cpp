// The page engine's view of the browser window, built as a module of its own: the program
// loads it (and with it Qt WebEngine) only when a web page is opened, so that a program
// that shows no web page never maps the engine.
#include "auxiliary/BrowserPage.h"

#include <QPointer>
#include <QQuickWindow>
#include <QWebEngineHistory>
#include <QWebEngineHttpRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {
class WebPage final : public BrowserPage
{
public:
    WebPage(QWidget *parent, BrowserPageListener &listener) : m_view(new QWebEngineView(parent))
    {
        m_view->setObjectName(QStringLiteral("webPage"));
        QWebEngineView *view = m_view;
        QObject::connect(view, &QWebEngineView::loadStarted, view, [this, &listener] { listener.OnLoadStarted(*this); });
        QObject::connect(view, &QWebEngineView::loadFinished, view,
                         [this, &listener] { listener.OnLoadFinished(*this); });
        QObject::connect(view, &QWebEngineView::urlChanged, view, [this, &listener] { listener.OnUrlChanged(*this); });
        QObject::connect(view, &QWebEngineView::titleChanged, view,
                         [this, &listener] { listener.OnTitleChanged(*this); });
        QObject::connect(view->page(), &QWebEnginePage::newWindowRequested, view,
                         [this, &listener](QWebEngineNewWindowRequest &request) {
                             listener.OnAddressAsked(*this, request.requestedUrl());
                         });
    }
    ~WebPage() override { delete m_view; }
    WebPage(const WebPage &) = delete;
    WebPage &operator=(const WebPage &) = delete;

    QWidget *Widget() override { return m_view; }
    void Load(const QUrl &address, bool fetchAfresh) override
    {
        if (!fetchAfresh) {
            m_view->load(address);
            return;
        }
        QWebEngineHttpRequest request(address);
        request.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache"));
        request.setHeader(QByteArrayLiteral("Pragma"), QByteArrayLiteral("no-cache"));
        m_view->load(request);
    }
    void Back() override { m_view->back(); }
    void Forward() override { m_view->forward(); }
    void Reload() override { m_view->reload(); }
    void Stop() override { m_view->stop(); }
    bool CanGoBack() const override { return m_view->history()->canGoBack(); }
    bool CanGoForward() const override { return m_view->history()->canGoForward(); }
    int HistoryIndex() const override { return m_view->history()->currentItemIndex(); }
    QUrl Url() const override { return m_view->url(); }
    QString Title() const override { return m_view->title(); }

private:
    // The window may go before the page: then Qt has deleted the view with it.
    QPointer<QWebEngineView> m_view;
};
} // namespace

extern "C" Q_DECL_EXPORT BrowserPage *NimboraCreateWebPage(QWidget *parent, BrowserPageListener *listener)
{
    // The engine's view draws through Qt Quick, which must use OpenGL to share the engine's
    // pictures; a program that links the engine says so before it starts, this module is
    // loaded later.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    return new WebPage(parent, *listener);
}
