#pragma once

#include "auxiliary/BrowserPage.h"

#include <QHash>
#include <QTextBrowser>

// The browser window's light view: the program's own pages (the start page that comes with
// it, local HTML files) and its messages, shown without the page engine. Most
// users never leave the start page; they do not pay for a web engine to see it. A link to
// anything else goes back to the window, which opens it in the page engine.
class LightPage : public QTextBrowser, public BrowserPage
{
    Q_OBJECT
public:
    LightPage(BrowserPageListener &listener, QWidget *parent);

    // True for the addresses this view shows itself.
    static bool CanShow(const QUrl &address);

    // Shows a page of the program's own (title and body HTML) as the next entry of the history;
    // about: the address the message is about (a page that could not be shown), or none.
    void ShowMessage(const QString &title, const QString &bodyHtml, const QUrl &about);
    // The address a reader takes the page shown for: a message's address it is about, the
    // page's own otherwise.
    QUrl ShownAddress() const;

    QWidget *Widget() override { return this; }
    void Load(const QUrl &address, bool fetchAfresh) override;
    void Back() override;
    void Forward() override;
    void Reload() override;
    void Stop() override {}
    bool CanGoBack() const override { return isBackwardAvailable(); }
    bool CanGoForward() const override { return isForwardAvailable(); }
    int HistoryIndex() const override { return backwardHistoryCount(); }
    QUrl Url() const override { return source(); }
    QString Title() const override { return documentTitle(); }

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    template <typename Step> void Run(Step step);

    struct Message
    {
        QString html;
        QUrl about;
    };

    BrowserPageListener &m_listener;
    QHash<QUrl, Message> m_messages;
    int m_messageCount = 0;
};
