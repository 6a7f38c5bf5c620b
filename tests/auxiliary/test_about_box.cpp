// The about box and the look-up of the system-information tool.
#include "app/AppTestFixture.h"
#include "app/MainWindow.h"
#include "auxiliary/AboutBox.h"
#include "auxiliary/AuxiliaryTexts.h"
#include "auxiliary/AuxiliaryWindows.h"
#include "auxiliary/DesktopSysInfoStore.h"
#include "auxiliary/SysInfoLauncher.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// Checks the about box's labels, buttons and ways of closing, and the order in which the launcher
// looks for a system-information tool, using a fake store that records every look-up so each test
// can compare the exact sequence of questions asked. The launcher sits between the box and the
// store: it asks the store for a configured path, may check it is executable or fall back to the
// desktop's tool, starts what it found, and otherwise shows one message through the scripted
// prompts. The desktop store is also tested against real settings and a PATH pointing at a
// temporary folder.
const QString kUnavailable = QString::fromUtf16(AuxiliaryTexts::kSysInfoUnavailable);

// A store whose contents the test sets, recording every look-up.
class FakeStore : public SysInfoStore
{
public:
    // Missing keys make GetKeyValue return false with an empty value, which is how a row with no
    // configured tool is modelled.
    QHash<QString, QString> values; // "section/name" -> value
    bool hasDesktopTool = false;
    QStringList executables; // paths that count as executable files
    bool startFails = false;

    // Every overridden look-up appends one entry in call order, so a test can prove that a step,
    // such as the desktop look-up, was skipped.
    QStringList asked; // "key:section/name", "desktop", "exec:path"
    QList<Tool> started;

    bool GetKeyValue(const QString &section, const QString &name, QString &value) override
    {
        const QString key = section + u'/' + name;
        asked << u"key:"_s + key;
        value = values.value(key);
        return values.contains(key);
    }
    bool FindDesktopTool(Tool &tool) override
    {
        asked << u"desktop"_s;
        // The tool is filled in only when one is offered; otherwise the caller's Tool is left as
        // it was.
        if (hasDesktopTool)
            tool = {u"/usr/bin/desktop-info"_s, {u"about"_s}};
        return hasDesktopTool;
    }
    bool IsExecutableFile(const QString &path) override
    {
        asked << u"exec:"_s + path;
        return executables.contains(path);
    }
    // The tool is recorded even when the start is made to fail, so a test can tell a failed start
    // from no start at all.
    bool StartDetached(const Tool &tool) override
    {
        started << tool;
        return !startFails;
    }
};
} // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    // Settings go to a folder of their own under the temporary folder, and init empties them
    // before each test, so no stored SysInfo/Path carries over between tests.
    void initTestCase() { AppTestFixture::UseSettingsFolder(QDir::tempPath() + u"/nimbora-test-about"_s); }
    void init() { AppTestFixture::ClearSettings(); }

    void showsTitleVersionLogoAndSlogan()
    {
        ScriptedPrompts prompts;
        FakeStore store;
        SysInfoLauncher launcher(store, prompts);
        const QString logo = QCoreApplication::applicationDirPath() + u"/data/LOGO.PNG"_s;
        AboutBox box(launcher, logo);
        QCOMPARE(box.windowTitle(), u"ﾊﾞｰｼﾞｮﾝ情報"_s);
        QCOMPARE(box.findChild<QLabel *>(u"lblTitle"_s)->text(), u"Nimbora"_s);
        QCOMPARE(box.findChild<QLabel *>(u"lblVersion"_s)->text(), u"Version 2.1.1"_s);
        QCOMPARE(box.findChild<QLabel *>(u"lblLicense"_s)->text(), u"MIT ライセンス"_s);
        // Three line breaks mean the slogan spans four lines.
        QCOMPARE(box.findChild<QLabel *>(u"lblSlogan"_s)->text().count(u'\n'), 3); // four lines
        QCOMPARE(box.findChild<QPushButton *>(u"cmdSysInfo"_s)->text(), u"ｼｽﾃﾑ情報(&S)..."_s);
        QVERIFY(box.findChild<QPushButton *>(u"cmdOK"_s)->isDefault());
        // The logo file is produced by the build beside the test binary; the pixmap check below
        // relies on it.
        QVERIFY2(QFile::exists(logo), "the build makes the logo");
        QVERIFY(!box.findChild<QLabel *>(u"picIcon"_s)->pixmap().isNull());
    }

    void okEnterAndEscapeClose_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK clicked") << u"click"_s;
        QTest::newRow("Enter") << u"enter"_s;
        QTest::newRow("Escape") << u"escape"_s;
    }
    void okEnterAndEscapeClose()
    {
        QFETCH(QString, how);
        ScriptedPrompts prompts;
        FakeStore store;
        SysInfoLauncher launcher(store, prompts);
        AboutBox box(launcher, QString());
        box.show();
        // Key clicks reach the box only once it is the active window.
        QVERIFY(QTest::qWaitForWindowActive(&box));
        if (how == u"click")
            QTest::mouseClick(box.findChild<QPushButton *>(u"cmdOK"_s), Qt::LeftButton);
        else if (how == u"enter")
            QTest::keyClick(&box, Qt::Key_Return);
        else
            QTest::keyClick(&box, Qt::Key_Escape);
        // Closing must neither start a tool nor show a prompt.
        QVERIFY(!box.isVisible());
        QVERIFY(store.started.isEmpty());
        QVERIFY(prompts.shown.isEmpty());
    }

    void lookUpOrder_data()
    {
        QTest::addColumn<QString>("configured"); // empty: no setting
        QTest::addColumn<bool>("configuredIsExecutable");
        QTest::addColumn<bool>("desktopTool");
        QTest::addColumn<bool>("startFails");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("startedProgram"); // empty: nothing started
        QTest::addColumn<bool>("message");

        const QStringList keyOnly{u"key:SysInfo/Path"_s};
        QTest::newRow("configured tool, desktop not looked at")
            << u"/opt/info/sysinfo"_s << true << true << false
            << QStringList{u"key:SysInfo/Path"_s, u"exec:/opt/info/sysinfo"_s} << u"/opt/info/sysinfo"_s << false;
        QTest::newRow("configured file missing: the message, desktop not looked at")
            << u"/opt/info/gone"_s << false << true << false
            << QStringList{u"key:SysInfo/Path"_s, u"exec:/opt/info/gone"_s} << QString() << true;
        // A bare name is marked executable here, yet the expected look-ups stop after the key: the
        // launcher rejects it before asking the store, and it falls back to the message, not the
        // desktop tool.
        QTest::newRow("configured name without a folder is not searched or run")
            << u"sysinfo"_s << true << true << false << keyOnly << QString() << true;
        // The whole command line is handed to IsExecutableFile as a single path; the store says
        // no, so nothing runs and the message appears.
        QTest::newRow("configured command line is not run")
            << u"/bin/sh -c reboot"_s << false << true << false
            << QStringList{u"key:SysInfo/Path"_s, u"exec:/bin/sh -c reboot"_s} << QString() << true;
        QTest::newRow("nothing configured: the desktop's tool")
            << QString() << false << true << false << QStringList{u"key:SysInfo/Path"_s, u"desktop"_s}
            << u"/usr/bin/desktop-info"_s << false;
        QTest::newRow("no tool anywhere: the message")
            << QString() << false << false << false << QStringList{u"key:SysInfo/Path"_s, u"desktop"_s} << QString()
            << true;
        // The desktop tool is found and handed to StartDetached, but the start fails: the tool
        // appears in started, yet the message is shown as well.
        QTest::newRow("tool does not start: the message")
            << QString() << false << true << true << QStringList{u"key:SysInfo/Path"_s, u"desktop"_s}
            << u"/usr/bin/desktop-info"_s << true;
    }
    void lookUpOrder()
    {
        QFETCH(QString, configured);
        QFETCH(bool, configuredIsExecutable);
        QFETCH(bool, desktopTool);
        QFETCH(bool, startFails);
        QFETCH(QStringList, asked);
        QFETCH(QString, startedProgram);
        QFETCH(bool, message);

        FakeStore store;
        // An empty column means no setting is stored, so GetKeyValue reports the key as missing.
        if (!configured.isEmpty())
            store.values.insert(u"SysInfo/Path"_s, configured);
        if (configuredIsExecutable)
            store.executables << configured;
        store.hasDesktopTool = desktopTool;
        store.startFails = startFails;
        ScriptedPrompts prompts;
        SysInfoLauncher launcher(store, prompts);

        // StartSysInfo returns true only when a program was started and its start succeeded; for
        // the "tool does not start" row, startedProgram is set but startFails makes the expected
        // result false.
        QCOMPARE(launcher.StartSysInfo(nullptr), startedProgram.size() > 0 && !startFails);
        QCOMPARE(store.asked, asked);
        // Something must have been started exactly when the row names a program.
        QCOMPARE(store.started.isEmpty(), startedProgram.isEmpty());
        if (!startedProgram.isEmpty())
            QCOMPARE(store.started.constFirst().program, startedProgram);
        if (message) {
            QCOMPARE(prompts.shown.size(), 1);
            QCOMPARE(prompts.shown[0].kind, u"message"_s);
            QCOMPARE(prompts.shown[0].text, kUnavailable);
            // The message carries the unavailable text with no title and no icon.
            QCOMPARE(prompts.shown[0].title, QString()); // no title
            QCOMPARE(prompts.shown[0].icon, Prompts::Icon::None);
        } else {
            QVERIFY(prompts.shown.isEmpty());
        }
    }

    void desktopStoreReadsTheSettingsAndThePath()
    {
        QTemporaryDir bin;
        const QString tool = bin.path() + u"/hardinfo"_s;
        QFile file(tool);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray oldPath = qgetenv("PATH");
        // PATH holds only the temporary folder, so the desktop look-up can find just the hardinfo
        // script written there.
        qputenv("PATH", bin.path().toLocal8Bit());

        DesktopSysInfoStore store;
        QString value;
        // init cleared the settings, so no SysInfo/Path exists until the next line stores it.
        QVERIFY(!store.GetKeyValue(u"SysInfo"_s, u"Path"_s, value));
        QSettings().setValue(u"SysInfo/Path"_s, tool);
        QVERIFY(store.GetKeyValue(u"SysInfo"_s, u"Path"_s, value));
        QCOMPARE(value, tool);
        QVERIFY(store.IsExecutableFile(tool));
        QVERIFY(!store.IsExecutableFile(bin.path())); // a folder is no program

        SysInfoStore::Tool found;
        QVERIFY(store.FindDesktopTool(found));
        QCOMPARE(found.program, tool);
        // With PATH pointing nowhere, no desktop tool can be found.
        qputenv("PATH", QByteArray("/nonexistent"));
        QVERIFY(!store.FindDesktopTool(found));
        qputenv("PATH", oldPath);
    }

    void theButtonShowsTheMessageWhenThereIsNoTool()
    {
        ScriptedPrompts prompts;
        FakeStore store;
        SysInfoLauncher launcher(store, prompts);
        AboutBox box(launcher, QString());
        box.show();
        QTest::mouseClick(box.findChild<QPushButton *>(u"cmdSysInfo"_s), Qt::LeftButton);
        // With an empty fake store, clicking the button leads to exactly one message.
        QCOMPARE(prompts.Kinds(), QStringList{u"message"_s});
        QCOMPARE(prompts.shown[0].text, kUnavailable);
        QVERIFY(box.isVisible()); // the box stays open
    }

    void theManualMenuOpensItModally()
    {
        AppTestFixture app;
        RegisterAuxiliaryWindows(app.ctx);
        MainWindow main(app.ctx);
        main.show();
        QString seen;
        bool modal = false;
        // A zero-delay timer queued before the menu is triggered fires inside the modal box's own
        // event loop; if the box were not modal, trigger would return first and seen would stay
        // empty.
        QTimer::singleShot(0, this, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            seen = box->objectName();
            // The box must be modal and parented to the main window, not floating on its own.
            modal = box->isModal() && box->parentWidget() == &main;
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // trigger returns only after the Escape sent by the timer has closed the box.
        main.MenuAction(u"mnuHelpAbout"_s)->trigger();
        QCOMPARE(seen, u"frmAbout"_s);
        QVERIFY(modal);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestAboutBox)
#include "test_about_box.moc"
