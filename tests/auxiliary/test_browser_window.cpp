// The browser window against pages served by the test on the loopback interface.
#include "app/AppTestFixture.h"
#include "app/MainWindow.h"
#include "auxiliary/AuxiliaryTexts.h"
#include "auxiliary/AuxiliaryWindows.h"
#include "auxiliary/BrowserWindow.h"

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
#include <QTest>
#include <QToolBar>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
const QString kConnecting = QString::fromUtf16(AuxiliaryTexts::kConnecting);

// Serves small pages on 127.0.0.1: "/<name>" answers a page titled <name>; "/slow"
// answers only when ReleaseSlow() is called, so a load can be caught while it runs.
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
        else if (path == u"links")
            Answer(socket, path, u"<a id=\"out\" href=\"/opened\" target=\"_blank\">out</a>"_s);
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
} // namespace

class TestBrowserWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<LoopbackPages> pages;
    std::unique_ptr<BrowserWindow> browser;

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
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void enterNavigatesAndTypingAloneDoesNot()
    {
        QFETCH(int, key);
        OpenAtStart();
        QLineEdit *edit = browser->AddressBox()->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, pages->Url(u"typed"_s).toString());
        QTest::qWait(300);
        QCOMPARE(pages->requests, QStringList{u"start"_s});
        QCOMPARE(browser->windowTitle(), u"start"_s);

        QTest::keyClick(edit, Qt::Key(key));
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
        QTRY_COMPARE(browser->View()->url(), jump);
        QTRY_VERIFY(!browser->IsBusy());
        QTRY_COMPARE(browser->windowTitle(), u"start"_s);
        QTRY_VERIFY(!browser->StatusTimer().isActive());

        // The same jump again: the address does not even change.
        QTest::keyClick(browser->AddressBox()->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!browser->IsBusy(), 4000);
        QTRY_COMPARE(browser->windowTitle(), u"start"_s);
        QTRY_VERIFY(!browser->StatusTimer().isActive());
    }

    void aLinkToANewWindowOpensHere()
    {
        OpenAtStart();
        browser->AddressBox()->setEditText(pages->Url(u"links"_s).toString());
        QTest::keyClick(browser->AddressBox()->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(browser->windowTitle(), u"links"_s);
        browser->View()->page()->runJavaScript(u"document.getElementById('out').click();"_s);
        QTRY_COMPARE(browser->windowTitle(), u"opened"_s);
        QCOMPARE(browser->View()->url(), pages->Url(u"opened"_s));
    }

    void backOnTheFirstPageDoesNothing()
    {
        OpenAtStart();
        button(*browser, u"Back"_s)->trigger();
        QTest::qWait(200);
        QCOMPARE(browser->windowTitle(), u"start"_s);
        QCOMPARE(browser->View()->url(), pages->Url(u"start"_s));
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
        // The page engine will start in the main window's own window: it is not made afresh.
        const WId windowId = main.winId();
        const QWindow *handle = main.windowHandle();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto *shown = main.findChild<BrowserWindow *>(u"frmBrowser"_s);
        QVERIFY(shown);
        QVERIFY(shown->IsBusy());
        QVERIFY(main.MdiArea()->activeSubWindow()->isMaximized());
        QTRY_COMPARE(shown->windowTitle(), kConnecting);
        QTRY_VERIFY(pages->requests.contains(u"slow"_s));
        // The main window answers meanwhile: its menus work.
        main.MenuAction(u"mnuWindowCascade"_s)->trigger();
        QVERIFY(shown->IsBusy());
        QTRY_VERIFY(shown->View());
        pages->ReleaseSlow();
        QTRY_COMPARE(shown->windowTitle(), u"slow"_s);
        QTest::qWait(100);
        QCOMPARE(main.winId(), windowId);
        QCOMPARE(main.windowHandle(), handle);
        QVERIFY(app.prompts.shown.isEmpty());
    }
};

int main(int argc, char *argv[])
{
    // Chromium will not start as root with its sandbox on; the program itself never
    // turns it off, the test does for itself.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // As the program does: the page engine shares its OpenGL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    AppTestFixture::UseSettingsFolder(QDir::tempPath() + u"/nimbora-test-browser"_s);
    TestBrowserWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_browser_window.moc"
