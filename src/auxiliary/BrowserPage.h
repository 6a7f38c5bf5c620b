#pragma once

#include <QString>
#include <QUrl>

class QWidget;
class BrowserPage;

// What a page view tells the browser window around it.
class BrowserPageListener
{
public:
    virtual void OnLoadStarted(BrowserPage &page) = 0;
    virtual void OnLoadFinished(BrowserPage &page) = 0;
    virtual void OnUrlChanged(BrowserPage &page) = 0;
    virtual void OnTitleChanged(BrowserPage &page) = 0;
    // An address the page asks for that the window decides where to open: a link of the
    // light view, a page that asks for a new window.
    virtual void OnAddressAsked(BrowserPage &page, const QUrl &address) = 0;

protected:
    ~BrowserPageListener() = default;
};

// One page view of the browser window: the light view that shows the program's own pages,
// or the page engine's view. The engine's view lives in a module of its own that is loaded
// only when a web page is opened; this interface is all the two sides share, so it holds
// nothing but pure virtual functions and Qt's own value types.
class BrowserPage
{
public:
    virtual ~BrowserPage() = default;

    virtual QWidget *Widget() = 0;
    // fetchAfresh: not from a cached copy.
    virtual void Load(const QUrl &address, bool fetchAfresh) = 0;
    virtual void Back() = 0;
    virtual void Forward() = 0;
    virtual void Reload() = 0;
    virtual void Stop() = 0;
    virtual bool CanGoBack() const = 0;
    virtual bool CanGoForward() const = 0;
    // The current entry's place in the page's history, 0 for the first.
    virtual int HistoryIndex() const = 0;
    virtual QUrl Url() const = 0;
    virtual QString Title() const = 0;
};

// The page engine's module exports one function of this type under this name. It makes the
// view as a child of parent; the caller owns the returned page.
using CreateWebPageFunction = BrowserPage *(*)(QWidget *parent, BrowserPageListener *listener);
inline constexpr char kCreateWebPageSymbol[] = "NimboraCreateWebPage";
