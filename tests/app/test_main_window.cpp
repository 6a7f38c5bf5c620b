// Start-up, the main window's placement and every way out of the program.
#include "app/AppTestFixture.h"

#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "app/StartUp.h"
#include "app/WindowPlacement.h"
#include "document/DocumentFile.h"
#include "document/SheetVocabulary.h"
#include "document/WorkPicture.h"
#include "services/DocumentView.h"
#include "services/PromptTexts.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// One pixel in twips on the primary screen (15 at 96 dpi): the rounding of a placement.
float twipsPerPixel()
{
    return float(1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX());
}

void comparePlacement(const WindowPlacement &actual, const WindowPlacement &expected)
{
    const float tolerance = twipsPerPixel();
    const auto near = [tolerance](float a, float b) { return std::abs(a - b) <= tolerance; };
    if (!near(actual.left, expected.left) || !near(actual.top, expected.top) || !near(actual.width, expected.width) ||
        !near(actual.height, expected.height))
        QFAIL(qPrintable(QStringLiteral("placement %1 %2 %3 %4, expected %5 %6 %7 %8")
                             .arg(actual.left)
                             .arg(actual.top)
                             .arg(actual.width)
                             .arg(actual.height)
                             .arg(expected.left)
                             .arg(expected.top)
                             .arg(expected.width)
                             .arg(expected.height)));
}

// A document window whose contents are the entrant's name.
class NameView : public QWidget, public DocumentView
{
public:
    NameView(Workspace &ws, const QString &name) : m_ws(ws), m_name(name) {}
    void LoadFromDocument() override { m_name = m_ws.document.ReportHeader[0]; }
    void StoreIntoDocument() override { m_ws.document.ReportHeader[0] = m_name; }
    void UpdateCaption() override
    {
        setWindowTitle(DocumentCaption(SheetVocabulary::kStationSheet, m_ws.values.DocumentPath));
    }

private:
    Workspace &m_ws;
    QString m_name;
};

// A child window that reports its close handling and may refuse to close.
class ClosingChild : public QWidget
{
public:
    std::function<void()> onClose = [] {};
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        onClose();
        if (refuse)
            event->ignore();
        else
            QWidget::closeEvent(event);
    }
};

WindowPlacement readStoredPlacement()
{
    QSettings settings;
    return WindowPlacement::Read(settings);
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }
    void init() { AppTestFixture::ClearSettings(); }

    void firstStartWithoutSettings()
    {
        AppTestFixture f;
        f.ctx.CaptureGuard = true;
        f.workspace.values.DocumentPath = QStringLiteral("elsewhere.nbf");
        f.workspace.values.DrawingColour = qRgb(1, 2, 3);

        StartUp startUp(f.ctx, 0);
        QSignalSpy shown(&startUp, &StartUp::mainWindowShown);
        QVERIFY(startUp.Begin());

        // The splash comes first, with the product and the version.
        QVERIFY(startUp.Splash()->isVisible());
        QCOMPARE(startUp.Splash()->objectName(), QStringLiteral("frmSplash"));
        QCOMPARE(startUp.Splash()->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(),
                 QStringLiteral("Version 2.1.1"));
        QCOMPARE(startUp.Splash()->findChild<QLabel *>(QStringLiteral("lblProductName"))->text(),
                 QStringLiteral("Nimbora"));
        QVERIFY(!startUp.Main());

        // The work state is ready while the splash shows.
        const Folders &folders = f.workspace.folders;
        QImage work(folders.WorkPicturePath(), "BMP");
        QCOMPARE(work.size(), QSize(800, 540));
        QCOMPARE(work.pixel(400, 270), qRgb(0, 0, 0));
        QCOMPARE(f.workspace.values.TenkizuFolder, folders.TenkizuFolder());
        QCOMPARE(f.workspace.values.DocumentPath, folders.DefaultDocumentPath());
        QCOMPARE(f.workspace.values.DrawingColour, qRgb(255, 128, 0));
        QVERIFY(!f.ctx.CaptureGuard);

        QTRY_COMPARE(shown.count(), 1);
        MainWindow *main = startUp.Main();
        QVERIFY(main->isVisible());
        QVERIFY(!startUp.Splash()->isVisible());
        QCOMPARE(main->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(main->windowTitle(), QStringLiteral("Nimbora Ver.2.1.1"));
        comparePlacement(main->CurrentPlacement(), {1000, 1000, 6500, 6500});
        QVERIFY(main->MdiArea()->subWindowList().isEmpty()); // no sheet, no map
        QVERIFY(AppTestFixture::SettingsBytes().isEmpty());  // nothing written at start
        QVERIFY(f.prompts.shown.isEmpty());

        f.prompts.answers = {Prompts::Answer::No};
        QVERIFY(main->close());
    }

    void splashCannotBeDismissed()
    {
        AppTestFixture f;
        StartUp startUp(f.ctx, 60000);
        QVERIFY(startUp.Begin());
        QVERIFY(!startUp.Splash()->close());
        QTest::mouseClick(startUp.Splash(), Qt::LeftButton);
        QTest::keyClick(startUp.Splash(), Qt::Key_Escape);
        QVERIFY(startUp.Splash()->isVisible());
        QVERIFY(!startUp.Main());
    }

    // Only a whole number of milliseconds in NIMBORA_SPLASH_MS shortens the splash.
    void splashTime_data()
    {
        QTest::addColumn<QByteArray>("value"); // empty: variable not set
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("not set") << QByteArray() << 7000;
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("shortened") << QByteArray("250") << 250;
        QTest::newRow("negative") << QByteArray("-5") << 7000;
        QTest::newRow("not a number") << QByteArray("soon") << 7000;
    }
    void splashTime()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, milliseconds);
        const QByteArray saved = qgetenv("NIMBORA_SPLASH_MS");
        if (value.isEmpty())
            qunsetenv("NIMBORA_SPLASH_MS");
        else
            qputenv("NIMBORA_SPLASH_MS", value);
        const int got = StartUp::SplashMillisecondsFromEnvironment();
        qputenv("NIMBORA_SPLASH_MS", saved);
        if (saved.isEmpty())
            qunsetenv("NIMBORA_SPLASH_MS");
        QCOMPARE(got, milliseconds);
    }

    void storedPlacement_data()
    {
        QTest::addColumn<QStringList>("stored"); // left, top, width, height
        QTest::addColumn<WindowPlacement>("opened");
        QTest::newRow("as stored") << QStringList{u"3000"_s, u"2010"_s, u"9000"_s, u"6000"_s}
                                   << WindowPlacement{3000, 2010, 9000, 6000};
        QTest::newRow("fraction") << QStringList{u"1500.5"_s, u"1500"_s, u"7000"_s, u"5000.25"_s}
                                  << WindowPlacement{1500, 1500, 7000, 5000};
        QTest::newRow("not a number") << QStringList{u"abc"_s, u""_s, u"7500"_s, u"1e3x"_s}
                                      << WindowPlacement{1000, 1000, 7500, 6500};
        QTest::newRow("width zero or less")
            << QStringList{u"1500"_s, u"1500"_s, u"0"_s, u"-20"_s} << WindowPlacement{1500, 1500, 6500, 6500};
        QTest::newRow("screen gone") << QStringList{u"150000"_s, u"1500"_s, u"6500"_s, u"6500"_s}
                                     << WindowPlacement{1000, 1000, 6500, 6500};
        QTest::newRow("above the screen")
            << QStringList{u"1000"_s, u"-90000"_s, u"6500"_s, u"6500"_s} << WindowPlacement{1000, 1000, 6500, 6500};
        QTest::newRow("partly on screen")
            << QStringList{u"-3000"_s, u"-3000"_s, u"6500"_s, u"6500"_s} << WindowPlacement{-3000, -3000, 6500, 6500};
    }
    void storedPlacement()
    {
        QFETCH(QStringList, stored);
        QFETCH(WindowPlacement, opened);
        AppTestFixture::StorePlacement(stored[0], stored[1], stored[2], stored[3]);
        const QByteArray before = AppTestFixture::SettingsBytes();

        AppTestFixture f;
        MainWindow main(f.ctx);
        main.LoadMainWindow();
        main.show();
        comparePlacement(main.CurrentPlacement(), opened);
        QCOMPARE(AppTestFixture::SettingsBytes(), before); // reading keeps what is stored
    }

    void placementRoundTrip()
    {
        // What the close stores is what the next start opens at.
        AppTestFixture f;
        {
            MainWindow main(f.ctx);
            main.LoadMainWindow();
            main.show();
            main.move(120, 90);
            main.resize(500, 350);
            f.prompts.answers = {Prompts::Answer::No};
            QVERIFY(main.close());
        }
        const float t = twipsPerPixel();
        QCOMPARE(readStoredPlacement(), (WindowPlacement{120 * t, 90 * t, 500 * t, 350 * t}));
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("Settings/MainWidth")).toString(),
                 WindowPlacement::FormatValue(500 * t));

        MainWindow again(f.ctx);
        again.LoadMainWindow();
        again.show();
        QCOMPARE(again.pos(), QPoint(120, 90));
        QCOMPARE(again.size(), QSize(500, 350));
        f.prompts.answers = {Prompts::Answer::No};
        QVERIFY(again.close());
    }

    void formatValue_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 1005.0f << u"1005"_s;
        QTest::newRow("negative") << -45.0f << u"-45"_s;
        QTest::newRow("fraction") << 66.5f << u"66.5"_s;
        QTest::newRow("single precision") << 1000.0f / 3.0f << u"333.3333"_s;
    }
    void formatValue()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(WindowPlacement::FormatValue(value), text);
    }

    void exitWhileMinimisedKeepsStoredPlacement()
    {
        AppTestFixture::StorePlacement(QStringLiteral("3000"), QStringLiteral("2010"), QStringLiteral("9000"),
                                       QStringLiteral("6000"));
        const QByteArray before = AppTestFixture::SettingsBytes();
        AppTestFixture f;
        MainWindow main(f.ctx);
        main.LoadMainWindow();
        main.show();
        main.move(10, 10);
        main.showMinimized();
        QVERIFY(main.isMinimized());
        f.prompts.answers = {Prompts::Answer::No};
        QVERIFY(main.close());
        QCOMPARE(AppTestFixture::SettingsBytes(), before);
    }

    // Each answer to the exit question, through the close box; the menu route below.
    void exitQuestion_data()
    {
        QTest::addColumn<QList<Prompts::Answer>>("answers");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QStringList>("kinds"); // what the user was shown
        using A = Prompts::Answer;
        QTest::newRow("cancel") << QList<A>{A::Cancel} << QStringList{} << false << QStringList{u"question"_s};
        QTest::newRow("no") << QList<A>{A::No} << QStringList{} << true << QStringList{u"question"_s};
        QTest::newRow("yes, dialog cancelled")
            << QList<A>{A::Yes} << QStringList{u""_s} << false << QStringList{u"question"_s, u"file"_s};
        QTest::newRow("yes, save fails") << QList<A>{A::Yes} << QStringList{u"@folder"_s} << false
                                         << QStringList{u"question"_s, u"file"_s, u"message"_s};
    }
    void exitQuestion()
    {
        QFETCH(QList<Prompts::Answer>, answers);
        QFETCH(QStringList, files);
        QFETCH(bool, closes);
        QFETCH(QStringList, kinds);

        AppTestFixture f;
        // A file name the writer cannot write: it names a folder.
        const QString folderPath = f.workspace.folders.DocumentFolder() + QStringLiteral("/taken.nbf");
        QVERIFY(QDir().mkpath(folderPath));
        files.replaceInStrings(QStringLiteral("@folder"), folderPath);
        int mapStores = 0;
        f.ctx.StoreWorkPicture = [&mapStores] {
            ++mapStores;
            return QString();
        };

        MainWindow main(f.ctx);
        main.LoadMainWindow();
        main.show();
        f.prompts.answers = answers;
        f.prompts.fileNames = files;
        const QString pathBefore = f.workspace.values.DocumentPath;
        QVERIFY(main.close() == closes);
        QCOMPARE(main.isVisible(), !closes);
        QCOMPARE(f.prompts.Kinds(), kinds);
        QVERIFY(f.prompts.unexpected.isEmpty());

        const ScriptedPrompts::Shown &question = f.prompts.shown.first();
        QCOMPARE(question.text, QStringLiteral("現在のファイルを保存しますか。"));
        QCOMPARE(question.title, QStringLiteral("ファイルの保存確認"));
        if (kinds.contains(QStringLiteral("file"))) {
            const FileDialogRequest &dialog = f.prompts.shown[1].file;
            QCOMPARE(dialog.mode, FileDialogRequest::Save);
            QCOMPARE(dialog.folder, f.workspace.folders.DocumentFolder());
            QCOMPARE(dialog.filters, (QStringList{u"Nimbora (*.nbf)"_s, u"すべてのﾌｧｲﾙ (*.*)"_s}));
            QCOMPARE(dialog.presetName, QStringLiteral("*.nbf"));
        }
        if (kinds.contains(QStringLiteral("message"))) {
            const ScriptedPrompts::Shown &error = f.prompts.shown.last();
            QCOMPARE(error.title, QStringLiteral("エラーメッセージ"));
            QCOMPARE(error.icon, Prompts::Icon::Exclamation);
            QVERIFY(!error.text.isEmpty());
            QCOMPARE(mapStores, 1);
            // Nothing was written there: the document is where it was.
            QCOMPARE(f.workspace.values.DocumentPath, pathBefore);
        } else {
            QCOMPARE(mapStores, 0);
        }
        // Only a window that closes stores its placement.
        QCOMPARE(AppTestFixture::SettingsBytes().isEmpty(), !closes);
        if (main.isVisible()) {
            f.prompts.answers = {Prompts::Answer::No};
            QVERIFY(main.close());
        }
    }

    // Whether the program ends depends on what each child's close returned, not on whether
    // the child is gone: one that stays alive after closing must not keep the program open.
    void childCloseDecides_data()
    {
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<bool>("deleteOnClose");
        QTest::addColumn<bool>("closes");
        QTest::newRow("closes and is deleted") << false << true << true;
        QTest::newRow("closes but stays alive") << false << false << true;
        QTest::newRow("refuses") << true << true << false;
    }
    void childCloseDecides()
    {
        QFETCH(bool, refuse);
        QFETCH(bool, deleteOnClose);
        QFETCH(bool, closes);
        AppTestFixture f;
        MainWindow main(f.ctx);
        main.show();
        auto *child = new ClosingChild;
        child->refuse = refuse;
        QMdiSubWindow *sub = main.MdiArea()->addSubWindow(child);
        sub->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
        sub->show();
        f.prompts.answers = {Prompts::Answer::No};
        QCOMPARE(main.close(), closes);
        if (!closes) {
            child->refuse = false;
            f.prompts.answers = {Prompts::Answer::No};
            QVERIFY(main.close());
        }
    }

    // Logging off passes the exit question: Cancel keeps the session, a save lets it end.
    void sessionEndAsksTheExitQuestion()
    {
        AppTestFixture f;
        MainWindow main(f.ctx);
        main.LoadMainWindow();
        main.show();
        f.prompts.answers = {Prompts::Answer::Cancel};
        QVERIFY(!main.EndSession());
        QVERIFY(main.isVisible());
        QVERIFY(ClearWorkPicture(f.workspace.folders).isEmpty());
        const QString path = f.dir.path() + u"/logoff.nbf"_s;
        f.prompts.answers = {Prompts::Answer::Yes};
        f.prompts.fileNames = {path};
        QVERIFY(main.EndSession());
        QVERIFY(!main.isVisible());
        QVERIFY(QFile::exists(path));
        QCOMPARE(f.prompts.Kinds(), (QStringList{u"question"_s, u"question"_s, u"file"_s}));
        QVERIFY(main.EndSession()); // nothing left to ask
        QVERIFY(f.prompts.unexpected.isEmpty());
    }

    // A Window menu entry of a window closed since the menu was built does nothing.
    void windowListEntryOfAClosedWindow()
    {
        AppTestFixture f;
        MainWindow main(f.ctx);
        main.show();
        QMdiSubWindow *sub = main.MdiArea()->addSubWindow(new QWidget);
        sub->setWindowTitle(u"closing"_s);
        sub->show();
        QMenu *menu = main.Menu(u"mnuWindow"_s);
        emit menu->aboutToShow();
        QAction *entry = menu->actions().last();
        QVERIFY(entry->text().endsWith(u"closing"_s));
        sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        entry->trigger(); // must not touch the deleted window
        QVERIFY(main.MdiArea()->subWindowList().isEmpty());
        f.prompts.answers = {Prompts::Answer::No};
        QVERIFY(main.close());
    }

    // Saving from the exit question writes what the open windows show, not what they last stored.
    void exitSaveBringsTheDocumentUpToDate()
    {
        AppTestFixture f;
        MainWindow main(f.ctx);
        main.LoadMainWindow();
        main.show();
        QVERIFY(ClearWorkPicture(f.workspace.folders).isEmpty());
        auto *view = new NameView(f.workspace, u"気象　太郎"_s);
        main.MdiArea()->addSubWindow(view)->show();
        main.MdiArea()->addSubWindow(new QWidget)->show(); // not a document window
        const QString path = f.dir.path() + u"/exit.nbf"_s;
        f.prompts.answers = {Prompts::Answer::Yes};
        f.prompts.fileNames = {path};
        QVERIFY(main.close());
        QVERIFY(f.prompts.unexpected.isEmpty());

        WeatherDocument saved;
        QCOMPARE(ReadDocumentData(saved, path).outcome, ReadResult::Read);
        QCOMPARE(saved.ReportHeader[0], u"気象　太郎"_s);
        QCOMPARE(view->windowTitle(), u"各地の天気  （ファイル名："_s + path + u"）"_s);
    }

    // After a failed save the window that was active comes back (saving may have moved the focus).
    void failedSaveBringsBackTheActiveWindow_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("window"); // active afterwards
        QTest::addColumn<int>("mapRefreshes");
        QTest::newRow("station sheet") << u"1"_s << u"Form1"_s << 0;
        QTest::newRow("fishery sheet") << u"3"_s << u"Form3"_s << 0;
        QTest::newRow("map, refreshed") << u"6"_s << u"Form6"_s << 1;
        QTest::newRow("memo") << u"D"_s << u"frmDocument"_s << 0;
        QTest::newRow("none") << QString() << u"frmBrowser"_s << 0;
    }
    void failedSaveBringsBackTheActiveWindow()
    {
        QFETCH(QString, code);
        QFETCH(QString, window);
        QFETCH(int, mapRefreshes);
        AppTestFixture f;
        for (const QString &name : {u"Form1"_s, u"Form3"_s, u"Form6"_s, u"frmDocument"_s, u"frmBrowser"_s})
            f.ctx.windows.Register(name, {WindowRegistry::Kind::Child, [] { return new QWidget; }, {}});
        int refreshes = 0;
        f.ctx.RefreshMapWindow = [&refreshes] { ++refreshes; };
        MainWindow main(f.ctx);
        main.LoadMainWindow(); // opens the browser
        main.show();
        QCOMPARE(main.MdiArea()->activeSubWindow()->widget()->objectName(), u"frmBrowser"_s);

        f.workspace.values.ActiveWindowCode = code;
        f.ctx.StoreWorkPicture = [] { return u"the map picture cannot be stored"_s; };
        f.prompts.answers = {Prompts::Answer::Yes};
        f.prompts.fileNames = {f.dir.path() + u"/w.nbf"_s};
        QVERIFY(!main.close());
        QCOMPARE(f.prompts.shown.last().text, u"the map picture cannot be stored"_s);
        QCOMPARE(main.MdiArea()->activeSubWindow()->widget()->objectName(), window);
        QCOMPARE(refreshes, mapRefreshes);

        f.prompts.answers = {Prompts::Answer::No};
        QVERIFY(main.close());
    }

    void exitCommandAsksTheSameQuestion()
    {
        AppTestFixture f;
        MainWindow main(f.ctx);
        main.LoadMainWindow();
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QMenu *file = main.Menu(u"mnuFile"_s);
        QVERIFY(file);
        const auto chooseExit = [&] { // Alt+F, then X, as a user types it
            QTest::keySequence(&main, QKeySequence(u"Alt+F"_s));
            QTRY_VERIFY(file->isVisible());
            QTest::keyClick(file, Qt::Key_X);
        };

        f.prompts.answers = {Prompts::Answer::Cancel};
        chooseExit();
        QTRY_COMPARE(f.prompts.Kinds(), QStringList{u"question"_s});
        QVERIFY(main.isVisible());
        QVERIFY(AppTestFixture::SettingsBytes().isEmpty());

        f.prompts.answers = {Prompts::Answer::No};
        chooseExit();
        QTRY_VERIFY(!main.isVisible());
        QCOMPARE(f.prompts.Kinds(), (QStringList{u"question"_s, u"question"_s}));
        QVERIFY(!AppTestFixture::SettingsBytes().isEmpty());
    }

    void childWindowsCloseBeforeTheMainWindow()
    {
        AppTestFixture f;
        MainWindow main(f.ctx);
        bool mainOpenWhenChildClosed = false;
        f.ctx.windows.Register(u"Form1"_s, {WindowRegistry::Kind::Child,
                                            [&] {
                                                auto *child = new ClosingChild;
                                                child->onClose = [&] { mainOpenWhenChildClosed = main.isVisible(); };
                                                return child;
                                            },
                                            {}});
        main.show();
        QVERIFY(main.ShowWindow(u"Form1"_s));
        f.prompts.answers = {Prompts::Answer::No};
        QVERIFY(main.close());
        QVERIFY(mainOpenWhenChildClosed);
        QVERIFY(main.MdiArea()->subWindowList().isEmpty());
    }

    void saveWithDialog_data()
    {
        QTest::addColumn<QList<Prompts::Answer>>("answers");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("errorShown");
        using A = Prompts::Answer;
        QTest::newRow("cancel stops") << QList<A>{A::Cancel} << QStringList{} << false << false;
        QTest::newRow("no goes on") << QList<A>{A::No} << QStringList{} << true << false;
        QTest::newRow("dialog cancelled stops") << QList<A>{A::Yes} << QStringList{u""_s} << false << false;
        QTest::newRow("failed save stops") << QList<A>{A::Yes} << QStringList{u"@folder"_s} << false << true;
    }
    void saveWithDialog()
    {
        QFETCH(QList<Prompts::Answer>, answers);
        QFETCH(QStringList, files);
        QFETCH(bool, goesOn);
        QFETCH(bool, errorShown);
        AppTestFixture f;
        const QString folderPath = f.dir.path() + QStringLiteral("/taken.nbf");
        QVERIFY(QDir().mkpath(folderPath));
        files.replaceInStrings(QStringLiteral("@folder"), folderPath);
        f.prompts.answers = answers;
        f.prompts.fileNames = files;
        SavePrompt prompt(f.ctx, nullptr, {});
        QCOMPARE(prompt.SaveWithDialog() == SavePrompt::Outcome::GoOn, goesOn);
        QCOMPARE(f.prompts.Kinds().contains(QStringLiteral("message")), errorShown);
        QVERIFY(f.prompts.unexpected.isEmpty());
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
