// The browser window against pages served by the test on the loopback interface.
#include "app/AppTestFixture.h"
#include "app/MainWindow.h"
#include "auxiliary/AuxiliaryTexts.h"
#include "auxiliary/AuxiliaryWindows.h"
#include "auxiliary/BrowserWindow.h"
#include "auxiliary/LightPage.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QWindow>
#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
const QString kConnecting = QString::fromUtf16(AuxiliaryTexts::kConnecting);
const QString kRefused = QString::fromUtf16(AuxiliaryTexts::kEngineRefusedTitle);

// Serves small pages on 127.0.0.1: "/<name>" answers a page titled <name>; "/slow"
// answers only when ReleaseSlow() is called, so a load can be caught while it runs; "/popup"
// asks for a new window, "/hop" follows a link of its own.
class LoopbackPages : public QObject
{
public:
    LoopbackPages()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnRequest(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QUrl Url(const QString &path) const
    {
        return QUrl(u"http://127.0.0.1:%1/%2"_s.arg(m_server.serverPort()).arg(path));
    }
    QStringList requests; // paths asked for, in order

    void ReleaseSlow()
    {
        for (const QPointer<QTcpSocket> &socket : std::as_const(m_held)) {
            if (socket)
                Answer(socket, u"slow"_s);
        }
        m_held.clear();
    }

private:
    void OnRequest(QTcpSocket *socket)
    {
        const QByteArray head = socket->readAll();
        const QList<QByteArray> words = head.left(head.indexOf('\n')).split(' ');
        if (words.size() < 2)
            return;
        const QString path = QString::fromLatin1(words[1]).mid(1);
        if (path == u"favicon.ico") {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        requests << path;
        if (path == u"slow")
            m_held << socket;
        else if (path == u"popup")
            Answer(socket, path, u"<script>window.open('/opened', '_blank');</script>"_s);
        else if (path == u"hop") // follows its own link to "landed", as a click on it does
            Answer(socket, path,
                   u"<a id=\"on\" href=\"/landed\">on</a><script>document.getElementById('on').click();</script>"_s);
        else
            Answer(socket, path);
    }

    static void Answer(QTcpSocket *socket, const QString &title, const QString &content = QString())
    {
        const QByteArray body =
            u"<html><head><title>%1</title></head><body><p>%1</p>%2</body></html>"_s.arg(title, content).toUtf8();
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                      "Connection: close\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_held;
};

QAction *button(BrowserWindow &browser, const QString &key)
{
    return browser.findChild<QAction *>(key);
}

// An environment variable set (or unset) for one test, as it was afterwards.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, std::optional<QByteArray> value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_before = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_before)
            qputenv(m_name, *m_before);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *m_name;
    std::optional<QByteArray> m_before;
};

// Clicks the link with the given text in the light view, as a user does with the mouse.
void ClickLink(QTextBrowser &view, const QString &text)
{
    const QTextCursor found = view.document()->find(text);
    QVERIFY2(!found.isNull(), qPrintable(text));
    QTextCursor inside(view.document());
    inside.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    const QPoint point = view.cursorRect(inside).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
}
} // namespace

class TestBrowserWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<LoopbackPages> pages;
    std::unique_ptr<BrowserWindow> browser;
    QTemporaryDir pageFolder;

    // A page of the program's own with links to the loopback pages "a" and "b": the light view
    // shows it. Written for each test: every test serves its pages on a port of its own.
    QUrl LocalStartPage()
    {
        const QString path = pageFolder.filePath(u"start.html"_s);
        QFile file(path);
        [&] { QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate)); }();
        file.write(u"<html><head><title>local start</title></head><body><p><a href=\"%1\">link a</a></p>"
                   "<p><a href=\"%2\">link b</a></p></body></html>"_s
                       .arg(pages->Url(u"a"_s).toString(), pages->Url(u"b"_s).toString())
                       .toUtf8());
        return QUrl::fromLocalFile(path);
    }

    // A browser opened at the local start page, shown in the light view.
    void OpenAtLocalStart()
    {
        browser = std::make_unique<BrowserWindow>(BrowserWindow::Addresses{LocalStartPage(), pages->Url(u"search"_s)});
        browser->resize(640, 480);
        browser->show();
        QTRY_COMPARE(browser->windowTitle(), u"local start"_s);
    }

    QTextBrowser &Light() { return *browser->findChild<QTextBrowser *>(u"lightPage"_s); }
    QWidget *LightView() { return &Light(); }

    // A browser opened at "start", with that page loaded.
    void OpenAtStart()
    {
        browser =
            std::make_unique<BrowserWindow>(BrowserWindow::Addresses{pages->Url(u"start"_s), pages->Url(u"search"_s)});
        browser->resize(640, 480);
        browser->show();
        QTRY_COMPARE(browser->windowTitle(), u"start"_s);
    }

private slots:
    void init() { pages = std::make_unique<LoopbackPages>(); }
    void cleanup()
    {
        browser.reset();
        pages.reset();
    }

    void opensTheStartingAddressWithItInTheList()
    {
        browser =
            std::make_unique<BrowserWindow>(BrowserWindow::Addresses{pages->Url(u"start"_s), pages->Url(u"search"_s)});
        QCOMPARE(browser->findChild<QToolBar *>(u"tbToolBar"_s)->actions().size(), 6);
        QVERIFY(!browser->StatusTimer().isActive()); // off until the window loads
        browser->show();
        QCOMPARE(browser->StartingAddress(), pages->Url(u"start"_s));
        QCOMPARE(browser->AddressBox()->currentText(), pages->Url(u"start"_s).toString());
        QCOMPARE(browser->AddressBox()->count(), 1);
        QCOMPARE(browser->AddressBox()->itemText(0), pages->Url(u"start"_s).toString());
        QVERIFY(browser->StatusTimer().isActive());
        QTRY_COMPARE(browser->windowTitle(), u"start"_s);
        QTRY_VERIFY(!browser->StatusTimer().isActive());
        QCOMPARE(pages->requests, QStringList{u"start"_s});
    }

    void enterNavigatesAndTypingAloneDoesNot_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("toTheBox");
        // The keyboard's keys reach the box, which hands them to its line edit.
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Return to the line edit") << int(Qt::Key_Return) << false;
        QTest::newRow("keypad Enter to the line edit") << int(Qt::Key_Enter) << false;
    }
    void enterNavigatesAndTypingAloneDoesNot()
    {
        QFETCH(int, key);
        QFETCH(bool, toTheBox);
        OpenAtStart();
        QLineEdit *edit = browser->AddressBox()->lineEdit();
        QWidget *target = toTheBox ? static_cast<QWidget *>(browser->AddressBox()) : edit;
        edit->selectAll();
        QTest::keyClicks(target, pages->Url(u"typed"_s).toString());
        QTest::qWait(300);
        QCOMPARE(pages->requests, QStringList{u"start"_s});
        QCOMPARE(browser->windowTitle(), u"start"_s);

        QTest::keyClick(target, Qt::Key(key));
        QTRY_COMPARE(browser->windowTitle(), u"typed"_s);
        QCOMPARE(pages->requests, (QStringList{u"start"_s, u"typed"_s})); // one Enter, one load
        // Navigating elsewhere adds nothing to the list.
        QCOMPARE(browser->AddressBox()->count(), 1);
        QCOMPARE(browser->AddressBox()->itemText(0), pages->Url(u"start"_s).toString());
    }

    void choosingTheListEntryNavigates()
    {
        OpenAtStart();
        browser->AddressBox()->setEditText(pages->Url(u"other"_s).toString());
        QTest::keyClick(browser->AddressBox()->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(browser->windowTitle(), u"other"_s);
        // Choose the one entry from the open list, as a user does with the keyboard.
        QComboBox *box = browser->AddressBox();
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        box->view()->setCurrentIndex(box->model()->index(0, 0));
        QTest::keyClick(box->view(), Qt::Key_Return);
        QTRY_COMPARE(browser->windowTitle(), u"start"_s);
        QCOMPARE(box->currentText(), pages->Url(u"start"_s).toString());
    }

    void connectingWhileLoadingAndStopEndsItAtOnce()
    {
        OpenAtStart();
        browser->AddressBox()->setEditText(pages->Url(u"slow"_s).toString());
        QTest::keyClick(browser->AddressBox()->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(browser->windowTitle(), kConnecting);
        QTRY_VERIFY(pages->requests.contains(u"slow"_s));
        QTest::qWait(50);
        QCOMPARE(browser->windowTitle(), kConnecting); // stays while the page does not come

        button(*browser, u"Stop"_s)->trigger();
        QVERIFY(browser->windowTitle() != kConnecting);
        QVERIFY(!browser->StatusTimer().isActive());
        QVERIFY(!browser->IsBusy());
        pages->ReleaseSlow();
        QTest::qWait(200);
        QVERIFY(browser->windowTitle() != kConnecting);
    }

    void loadEndsWithThePageName()
    {
        OpenAtStart();
        browser->AddressBox()->setEditText(pages->Url(u"slow"_s).toString());
        QTest::keyClick(browser->AddressBox()->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(pages->requests.contains(u"slow"_s));
        QCOMPARE(browser->windowTitle(), kConnecting);
        pages->ReleaseSlow();
        QTRY_COMPARE(browser->windowTitle(), u"slow"_s);
        QTRY_VERIFY(!browser->StatusTimer().isActive());
    }

    void aJumpWithinThePageEndsTheConnectingCaption()
    {
        OpenAtStart();
        QUrl jump = pages->Url(u"start"_s);
        jump.setFragment(u"below"_s);
        browser->AddressBox()->setEditText(jump.toString());
        QTest::keyClick(browser->AddressBox()->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(browser->Address(), jump);
        QTRY_VERIFY(!browser->IsBusy());
        QTRY_COMPARE(browser->windowTitle(), u"start"_s);
        QTRY_VERIFY(!browser->StatusTimer().isActive());

        // The same jump again: the address does not even change.
        QTest::keyClick(browser->AddressBox()->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!browser->IsBusy(), 4000);
        QTRY_COMPARE(browser->windowTitle(), u"start"_s);
        QTRY_VERIFY(!browser->StatusTimer().isActive());
    }

    void aPageAskingForANewWindowOpensItHere()
    {
        OpenAtStart();
        browser->AddressBox()->setEditText(pages->Url(u"popup"_s).toString());
        QTest::keyClick(browser->AddressBox(), Qt::Key_Return);
        QTRY_COMPARE(browser->windowTitle(), u"opened"_s);
        QCOMPARE(browser->Address(), pages->Url(u"opened"_s));
    }

    void backOnTheFirstPageDoesNothing()
    {
        OpenAtStart();
        button(*browser, u"Back"_s)->trigger();
        QTest::qWait(200);
        QCOMPARE(browser->windowTitle(), u"start"_s);
        QCOMPARE(browser->Address(), pages->Url(u"start"_s));
        QVERIFY(!browser->IsBusy());
        QVERIFY(!browser->StatusTimer().isActive());
        QCOMPARE(pages->requests, QStringList{u"start"_s});
    }

    void backForwardRefreshHomeAndSearch()
    {
        OpenAtStart();
        browser->AddressBox()->setEditText(pages->Url(u"second"_s).toString());
        QTest::keyClick(browser->AddressBox()->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(browser->windowTitle(), u"second"_s);

        button(*browser, u"Back"_s)->trigger();
        QTRY_COMPARE(browser->windowTitle(), u"start"_s);
        button(*browser, u"Forward"_s)->trigger();
        QTRY_COMPARE(browser->windowTitle(), u"second"_s);
        const qsizetype before = pages->requests.count(u"second"_s);
        button(*browser, u"Refresh"_s)->trigger();
        QTRY_COMPARE(pages->requests.count(u"second"_s), before + 1);
        QTRY_COMPARE(browser->windowTitle(), u"second"_s);
        button(*browser, u"Search"_s)->trigger();
        QTRY_COMPARE(browser->windowTitle(), u"search"_s);
        button(*browser, u"Home"_s)->trigger();
        QTRY_COMPARE(browser->windowTitle(), u"start"_s);
        QCOMPARE(browser->AddressBox()->count(), 1);
    }

    // Steps: "type <name>" (an address typed, Enter), "click <text>" (a link of the light view),
    // or a toolbar button's key. After each, the page named in "shown" is in front, and the box
    // names its address ("local start": the start page).
    void theAddressBoxNamesThePageShown_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Back and Forward between the start page and the engine")
            << QStringList{u"click link a"_s, u"Back"_s, u"Forward"_s} << QStringList{u"a"_s, u"local start"_s, u"a"_s};
        QTest::newRow("Back and Forward within the engine")
            << QStringList{u"type b"_s, u"type c"_s, u"Back"_s, u"Forward"_s}
            << QStringList{u"b"_s, u"c"_s, u"b"_s, u"c"_s};
        QTest::newRow("Search and Home from the start page")
            << QStringList{u"Search"_s, u"Home"_s} << QStringList{u"search"_s, u"local start"_s};
        QTest::newRow("Search and Home from the engine")
            << QStringList{u"type b"_s, u"Search"_s, u"Home"_s} << QStringList{u"b"_s, u"search"_s, u"local start"_s};
        QTest::newRow("a link followed inside the engine's page")
            << QStringList{u"type hop"_s} << QStringList{u"landed"_s};
    }
    void theAddressBoxNamesThePageShown()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        OpenAtLocalStart();
        const QUrl start = browser->StartingAddress();
        QComboBox *box = browser->AddressBox();
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString &step = steps[i];
            if (step.startsWith(u"type "_s)) {
                box->setEditText(pages->Url(step.mid(5)).toString());
                QTest::keyClick(box, Qt::Key_Return);
            } else if (step.startsWith(u"click "_s)) {
                ClickLink(Light(), step.mid(6));
            } else {
                button(*browser, step)->trigger();
            }
            const QUrl address = shown[i] == u"local start" ? start : pages->Url(shown[i]);
            QTRY_COMPARE(browser->windowTitle(), shown[i]);
            QTRY_COMPARE(box->currentText(), address.toString());
        }
        // The list holds the starting address alone still.
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), start.toString());
    }

    void aPageThatDoesNotLoadLeavesTheWindowUsable()
    {
        OpenAtStart();
        // A port nobody listens on: the load fails at once.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QUrl nowhere(u"http://127.0.0.1:%1/gone"_s.arg(closed.serverPort()));
        closed.close();
        browser->AddressBox()->setEditText(nowhere.toString());
        QTest::keyClick(browser->AddressBox()->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(!browser->IsBusy());
        QTRY_VERIFY(browser->windowTitle() != kConnecting);
        QTRY_VERIFY(!browser->StatusTimer().isActive());

        button(*browser, u"Home"_s)->trigger();
        QTRY_COMPARE(browser->windowTitle(), u"start"_s);
    }

    void theStartPageComesWithTheProgramAndWorksOffline()
    {
        const QString binary = qEnvironmentVariable("NIMBORA_BINARY_DIR");
        const QString folder =
            binary.isEmpty() ? QCoreApplication::applicationDirPath() + u"/data"_s : binary + u"/bin/data"_s;
        const QString path = folder + u'/' + QString::fromUtf16(AuxiliaryFiles::kStartPage);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QString html = QString::fromUtf8(file.readAll());
        // Nothing it shows is fetched from elsewhere: no outside style sheets, scripts or pictures.
        static const QRegularExpression outside(u"(src|<link[^>]*href)\\s*=\\s*\"(https?:)?//"_s);
        QVERIFY(!html.contains(outside));
        // The links a listener needs: the weather charts and forecasts, and the broadcast times.
        QVERIFY(html.contains(u"https://www.jma.go.jp/bosai/weather_map/"_s));
        QVERIFY(html.contains(u"https://www.jma.go.jp/bosai/forecast/"_s));
        QVERIFY(html.contains(u"気象通報"_s));

        browser = std::make_unique<BrowserWindow>(
            BrowserWindow::Addresses{QUrl::fromLocalFile(path), pages->Url(u"search"_s)});
        browser->show();
        QTRY_COMPARE(browser->windowTitle(), u"Nimbora スタートページ"_s);
        QVERIFY(pages->requests.isEmpty());
        // Shown by the light view: the page engine is not started for it.
        QVERIFY(!browser->EngineStarted());
        QCOMPARE(browser->View()->objectName(), u"lightPage"_s);
        QVERIFY(Light().toPlainText().contains(u"気象通報"_s));
    }

    void aWebLinkOfTheLightViewOpensInThePageEngineAndBackReturns()
    {
        OpenAtLocalStart();
        QVERIFY(!browser->EngineStarted());
        ClickLink(Light(), u"link a"_s);
        QTRY_COMPARE(browser->windowTitle(), u"a"_s);
        QVERIFY(browser->EngineStarted());
        QVERIFY(browser->View() != LightView());
        QCOMPARE(browser->Address(), pages->Url(u"a"_s));

        // Back past the engine's first page: the light view's page as it was; Forward: the
        // engine's page again, not fetched again.
        button(*browser, u"Back"_s)->trigger();
        QTRY_COMPARE(browser->windowTitle(), u"local start"_s);
        QCOMPARE(browser->View(), LightView());
        QVERIFY(!browser->IsBusy());
        button(*browser, u"Forward"_s)->trigger();
        QTRY_COMPARE(browser->windowTitle(), u"a"_s);
        QCOMPARE(browser->Address(), pages->Url(u"a"_s));
        QCOMPARE(pages->requests, QStringList{u"a"_s});

        // Another link from the start page: Back from it returns to the start page, not to "a".
        button(*browser, u"Back"_s)->trigger();
        QTRY_COMPARE(browser->windowTitle(), u"local start"_s);
        ClickLink(Light(), u"link b"_s);
        QTRY_COMPARE(browser->windowTitle(), u"b"_s);
        button(*browser, u"Back"_s)->trigger();
        QTRY_COMPARE(browser->windowTitle(), u"local start"_s);
        QCOMPARE(browser->View(), LightView());
        // Nothing before the start page, and Forward after it leads to "b" only.
        button(*browser, u"Back"_s)->trigger();
        QTest::qWait(100);
        QCOMPARE(browser->windowTitle(), u"local start"_s);
        button(*browser, u"Forward"_s)->trigger();
        QTRY_COMPARE(browser->windowTitle(), u"b"_s);
        button(*browser, u"Forward"_s)->trigger();
        QTest::qWait(200);
        QCOMPARE(browser->windowTitle(), u"b"_s);
        QCOMPARE(pages->requests, (QStringList{u"a"_s, u"b"_s}));

        // Home while the engine shows the pages: the start page again.
        button(*browser, u"Home"_s)->trigger();
        QTRY_COMPARE(browser->windowTitle(), u"local start"_s);
    }

    void whereThePageEngineCannotStartTheWindowSaysWhyAndGoesOn_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value"); // empty: unset
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("remedy");
        QTest::addColumn<bool>("byLink"); // the address asked for by a link of the start page, not typed
        using namespace AuxiliaryTexts;
        const QByteArray noHelper = "/nonexistent/QtWebEngineProcess"_ba;
        QTest::newRow("root with the sandbox on")
            << "QTWEBENGINE_DISABLE_SANDBOX"_ba << QByteArray() << QString::fromUtf16(kRootWithSandbox.reason)
            << u"QTWEBENGINE_DISABLE_SANDBOX=1"_s << false;
        QTest::newRow("root with the sandbox on, by a link")
            << "QTWEBENGINE_DISABLE_SANDBOX"_ba << QByteArray() << QString::fromUtf16(kRootWithSandbox.reason)
            << u"QTWEBENGINE_DISABLE_SANDBOX=1"_s << true;
        QTest::newRow("no helper program")
            << "QTWEBENGINEPROCESS_PATH"_ba << noHelper << QString::fromUtf16(kNoHelper.reason)
            << QString::fromUtf16(kNoHelper.remedy) << false;
        QTest::newRow("no helper program, by a link")
            << "QTWEBENGINEPROCESS_PATH"_ba << noHelper << QString::fromUtf16(kNoHelper.reason)
            << QString::fromUtf16(kNoHelper.remedy) << true;
        QTest::newRow("no engine data") << "QTWEBENGINE_RESOURCES_PATH"_ba
                                        << "/nonexistent"_ba << QString::fromUtf16(kNoResources.reason)
                                        << QString::fromUtf16(kNoResources.remedy) << false;
    }
    void whereThePageEngineCannotStartTheWindowSaysWhyAndGoesOn()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QString, reason);
        QFETCH(QString, remedy);
        QFETCH(bool, byLink);
        if (variable == "QTWEBENGINE_DISABLE_SANDBOX" && geteuid() != 0)
            QSKIP("the sandbox refuses only root");
        std::optional<ScopedVariable> condition;
        condition.emplace(variable.constData(), value.isEmpty() ? std::nullopt : std::optional<QByteArray>(value));

        OpenAtLocalStart();
        if (byLink) {
            ClickLink(Light(), u"link a"_s);
        } else {
            browser->AddressBox()->setEditText(pages->Url(u"a"_s).toString());
            QTest::keyClick(browser->AddressBox(), Qt::Key_Return);
        }
        QTRY_COMPARE(browser->windowTitle(), kRefused);
        // The box names the address asked for, however it was asked for; its list is unchanged.
        QCOMPARE(browser->AddressBox()->currentText(), pages->Url(u"a"_s).toString());
        QCOMPARE(browser->AddressBox()->count(), 1);
        QVERIFY(!browser->EngineStarted());
        QVERIFY(!browser->IsBusy());
        QTRY_VERIFY(!browser->StatusTimer().isActive());
        const QString shown = Light().toPlainText();
        QVERIFY2(shown.contains(reason), qPrintable(shown));
        QVERIFY2(shown.contains(remedy), qPrintable(shown));
        QVERIFY(shown.contains(pages->Url(u"a"_s).toString()));
        QVERIFY(pages->requests.isEmpty());

        // The message is a page of the history; the window goes on as before, and the box
        // names the page shown, the message by the address it is about.
        const QString start = browser->StartingAddress().toString();
        button(*browser, u"Back"_s)->trigger();
        QTRY_COMPARE(browser->windowTitle(), u"local start"_s);
        QCOMPARE(browser->AddressBox()->currentText(), start);
        button(*browser, u"Forward"_s)->trigger();
        QTRY_COMPARE(browser->windowTitle(), kRefused);
        QCOMPARE(browser->AddressBox()->currentText(), pages->Url(u"a"_s).toString());
        button(*browser, u"Home"_s)->trigger();
        QTRY_COMPARE(browser->windowTitle(), u"local start"_s);
        QCOMPARE(browser->AddressBox()->currentText(), start);
        button(*browser, u"Back"_s)->trigger();
        QTRY_COMPARE(browser->windowTitle(), kRefused);
        QCOMPARE(browser->AddressBox()->currentText(), pages->Url(u"a"_s).toString());
        QCOMPARE(browser->AddressBox()->count(), 1);

        // Allowed again, Enter in the box opens the same address.
        condition.reset();
        QTest::keyClick(browser->AddressBox(), Qt::Key_Return);
        QTRY_COMPARE(browser->windowTitle(), u"a"_s);
        QVERIFY(browser->EngineStarted());
    }

    void startUpShowsTheMainWindowBeforeThePageHasLoaded()
    {
        AppTestFixture app;
        const QUrl slow = pages->Url(u"slow"_s);
        app.ctx.windows.Register(u"frmBrowser"_s, {WindowRegistry::Kind::Child,
                                                   [slow] {
                                                       return new BrowserWindow(BrowserWindow::Addresses{slow, slow});
                                                   },
                                                   {}});
        MainWindow main(app.ctx);
        main.LoadMainWindow();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QRect placement = main.geometry();
        auto *shown = main.findChild<BrowserWindow *>(u"frmBrowser"_s);
        QVERIFY(shown);
        QVERIFY(shown->IsBusy());
        QVERIFY(main.MdiArea()->activeSubWindow()->isMaximized());
        QTRY_COMPARE(shown->windowTitle(), kConnecting);
        QTRY_VERIFY(pages->requests.contains(u"slow"_s));
        // The main window answers meanwhile: its menus work.
        main.MenuAction(u"mnuWindowCascade"_s)->trigger();
        QVERIFY(shown->IsBusy());
        QVERIFY(shown->EngineStarted());
        pages->ReleaseSlow();
        QTRY_COMPARE(shown->windowTitle(), u"slow"_s);
        // The page engine may remake the main window's own window for OpenGL as it starts; the
        // window keeps its place, size and state.
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(main.geometry(), placement);
        QVERIFY(main.isVisible());
        QCOMPARE(main.windowState(), Qt::WindowNoState);
        QCOMPARE(main.MdiArea()->activeSubWindow()->widget(), shown);
        QVERIFY(app.prompts.shown.isEmpty());
    }

    void theMainWindowKeepsItsStateWhenThePageEngineStartsLater()
    {
        AppTestFixture app;
        const QUrl start = LocalStartPage();
        const QUrl search = pages->Url(u"search"_s);
        app.ctx.windows.Register(u"frmBrowser"_s, {WindowRegistry::Kind::Child,
                                                   [start, search] {
                                                       return new BrowserWindow(BrowserWindow::Addresses{start, search});
                                                   },
                                                   {}});
        MainWindow main(app.ctx);
        main.LoadMainWindow();
        main.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto *shown = main.findChild<BrowserWindow *>(u"frmBrowser"_s);
        QVERIFY(shown);
        QTRY_COMPARE(shown->windowTitle(), u"local start"_s);
        QVERIFY(!shown->EngineStarted());
        QTest::qWait(200);
        const QRect placement = main.geometry();
        QMdiSubWindow *sub = main.MdiArea()->activeSubWindow();
        QVERIFY(sub->isMaximized());

        shown->AddressBox()->setEditText(pages->Url(u"a"_s).toString());
        QTest::keyClick(shown->AddressBox(), Qt::Key_Return);
        QTRY_COMPARE(shown->windowTitle(), u"a"_s);
        QVERIFY(shown->EngineStarted());
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTest::qWait(200);
        QVERIFY(main.windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(main.geometry(), placement);
        QCOMPARE(main.MdiArea()->activeSubWindow(), sub);
        QVERIFY(sub->isMaximized());
        QVERIFY(main.windowTitle().endsWith(u" - [a]"_s));
    }
};

int main(int argc, char *argv[])
{
    // Chromium will not start as root with its sandbox on; the program itself never
    // turns it off, the test does for itself. Like the program, the test does not link the
    // page engine: the window loads it when it opens a web page.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    QApplication app(argc, argv);
    AppTestFixture::UseSettingsFolder(QDir::tempPath() + u"/nimbora-test-browser"_s);
    TestBrowserWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_browser_window.moc"
