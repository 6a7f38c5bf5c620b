/*
 * Shows local HTML files and the program's own messages in a QTextBrowser, and reports each load
 * to the listener in the engine view's order (started, address changed, finished), so the window
 * handles both views the same way. Messages are kept in memory under addresses of the form
 * nimbora-message:N, and loadResource serves them from there. A local HTML file that cannot be
 * read is replaced by a generated not-found page.
 */
#include "auxiliary/LightPage.h"

#include "auxiliary/AuxiliaryTexts.h"

#include <QFileInfo>
#include <QTextDocument>

namespace {
// The addresses of the program's own messages.
const QString kMessageScheme = QStringLiteral("nimbora-message");

QString PageHtml(const QString &title, const QString &bodyHtml)
{
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>%2</body></html>")
        .arg(title.toHtmlEscaped(), bodyHtml);
}
} // namespace

LightPage::LightPage(BrowserPageListener &listener, QWidget *parent) : QTextBrowser(parent), m_listener(listener)
{
    setObjectName(QStringLiteral("lightPage"));
    // Every link goes through the window, which decides which view opens it.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &link) { m_listener.OnAddressAsked(*this, source().resolved(link)); });
}

bool LightPage::CanShow(const QUrl &address)
{
    if (address.scheme() == kMessageScheme)
        return true;
    if (!address.isLocalFile())
        return false;
    // A local "START.HTM" gives the suffix "htm" and is shown here; a web address or a local
    // ".txt" returns false, and the window opens it elsewhere.
    const QString suffix = QFileInfo(address.toLocalFile()).suffix().toLower();
    return suffix == u"html" || suffix == u"htm";
}

// A load of this view is done when the call returns; it tells the window as the engine does.
template <typename Step> void LightPage::Run(Step step)
{
    m_listener.OnLoadStarted(*this);
    step();
    // Sent after the step so the listener reads the new source(), and before the finished report
    // that ends the busy state.
    m_listener.OnUrlChanged(*this);
    m_listener.OnLoadFinished(*this);
}

void LightPage::Load(const QUrl &address, bool fetchAfresh)
{
    Run([&] {
        // Reload only when the address asked for is the one shown; any other address becomes a new
        // history entry through setSource.
        if (fetchAfresh && address == source())
            reload();
        else
            setSource(address, QTextDocument::HtmlResource);
    });
}

void LightPage::Back()
{
    Run([this] { backward(); });
}

void LightPage::Forward()
{
    Run([this] { forward(); });
}

void LightPage::Reload()
{
    Run([this] { reload(); });
}

void LightPage::ShowMessage(const QString &title, const QString &bodyHtml, const QUrl &about)
{
    QUrl address;
    address.setScheme(kMessageScheme);
    // The pre-increment gives each message a new path (1, 2, 3, ...), so earlier messages stay in
    // the hash and Back can show them again.
    address.setPath(QString::number(++m_messageCount));
    m_messages.insert(address, {PageHtml(title, bodyHtml), about});
    Run([&] { setSource(address, QTextDocument::HtmlResource); });
}

QUrl LightPage::ShownAddress() const
{
    const auto message = m_messages.constFind(source());
    // A message about a page that could not open reports that page's address; a message with no
    // about, and any ordinary page, reports source().
    return message != m_messages.cend() && !message->about.isEmpty() ? message->about : source();
}

QVariant LightPage::loadResource(int type, const QUrl &name)
{
    if (name.scheme() == kMessageScheme)
        return m_messages.value(name).html;
    // Only HTML documents get the not-found page; images and other resources fall through to the
    // base loader.
    if (type == QTextDocument::HtmlResource && name.isLocalFile() && !QFileInfo(name.toLocalFile()).isReadable()) {
        const QString title = QString::fromUtf16(AuxiliaryTexts::kFileNotFound);
        return PageHtml(title, QStringLiteral("<h2>%1</h2><p>%2</p>")
                                   .arg(title.toHtmlEscaped(), name.toLocalFile().toHtmlEscaped()));
    }
    return QTextBrowser::loadResource(type, name);
}
