// The main window's menu tree and the commands of the View, Manual and Window menus.
#include "app/AppTestFixture.h"

#include "app/MainCommandTable.h"
#include "app/MainMenuTable.h"
#include "app/MainWindow.h"
#include "mapwin/DrawCommands.h"
#include "sheets/KeypadAdvance.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The tree as the user sees it, one line per item: indentation by level, the object
// name, then the caption ("-" for a separator, "[x]" after a check item).
// Half-width katakana and full-width digits are intended.
const QStringList kExpectedTree = {
    u"mnuFile ﾌｧｲﾙ(&F)"_s,
    u"  mnuFileNew 新規作成(&N)"_s,
    u"  mnuFileOpen 開く(&O)"_s,
    u"  mnuFileClose 閉じる(&C)"_s,
    u"  mnuFileBar1 -"_s,
    u"  mnuFileSave 上書き保存(&S)"_s,
    u"  mnuFileSaveAs 名前を付けて保存(&A)..."_s,
    u"  mnuFileBar2 -"_s,
    u"  mnuFilePrint 印刷(&P)..."_s,
    u"    Print_All 全データ(&A)"_s,
    u"    Print_Kakuti 各地の天気(&K)"_s,
    u"    Print_Houkoku 海洋ブイ及び船舶の報告(&R)"_s,
    u"    Print_Gyogyou 漁業気象(&G)"_s,
    u"    Print_Memo 気象メモ(&M)"_s,
    u"    Print_Tenkizu 天気図(&T)"_s,
    u"  mnuFileBar3 -"_s,
    u"  mnuFileRecent 最近使ったファイル(&R)"_s, // its items come and go with the list
    u"  mnuFileBar4 -"_s,
    u"  mnuFileExit Nimbora の終了(&X)"_s,
    u"mnuEdit 編集(&E)"_s,
    u"  mnuEditUndo 元に戻す(&U)"_s,
    u"  mnuEditBar1 -"_s,
    u"  mnuEditCut 切り取り(&T)"_s,
    u"  mnuEditCopy ｺﾋﾟｰ(&C)"_s,
    u"  mnuEditPaste 貼り付け(&P)"_s,
    u"  mnuEditDelete 削除(&D)"_s,
    u"mnuView 表示(&V)"_s,
    u"  Kakuti 各地の天気(&K)"_s,
    u"  Houkoku 海洋ブイ及び船舶の報告(&H)"_s,
    u"  Gyogyou 漁業気象(&G)"_s,
    u"  Tenkizu 天気図(&T)"_s,
    u"  Kisyomemo 気象メモ(&M)"_s,
    u"  Bar -"_s,
    u"  mnuViewBrowser WWW ブラウザ(&W)"_s,
    u"  ViewBar2 -"_s,
    u"  mnuViewKeypadAdvance キーパッドで次の欄へ(&N) [x]"_s,
    u"Drawline 描画(&D)"_s,
    u"  Ondan 温暖前線(&W)"_s,
    u"  Kanrei 寒冷前線(&C)"_s,
    u"  Heisoku 閉塞前線(&O)"_s,
    u"  Teitai 停滞前線(&S)"_s,
    u"  DrawBar1 -"_s,
    u"  Uiki 雨域(&R)"_s,
    u"  Muiki 霧域(&F)"_s,
    u"  DrawBar2 -"_s,
    u"  Temperature 等温線(&T)"_s,
    u"  Pressure 等圧線(&P)"_s,
    u"    Saisen 細線(&S)"_s,
    u"    Futosen 太線(&F)"_s,
    u"    DrawBar3 -"_s,
    u"    EnMode 円モード(&M) [x]"_s,
    u"  DrawBar4 -"_s,
    u"  Redraw 再描画(&D)"_s,
    u"  AllEraser 全画面消去(&A)"_s,
    u"  Eraser 消去(&E)"_s,
    u"  DrawBar5 -"_s,
    u"  mnuDrawUndo 元に戻す"_s,
    u"  mnuDrawRedo やり直し"_s,
    u"  mnuDrawZoomIn 拡大"_s,
    u"  mnuDrawZoomOut 縮小"_s,
    u"  mnuDrawZoomReset 等倍"_s,
    u"mnuAnalysis 解析(&A)"_s,
    u"  mnuAnalysisIsobars 等圧線の候補(&I) [x]"_s,
    u"  mnuAnalysisCentres 高気圧・低気圧(&H) [x]"_s,
    u"  mnuAnalysisBar1 -"_s,
    u"  mnuAnalysisCheck 天気図を点検(&C)"_s,
    u"  mnuAnalysisClearMarks 点検の印を消す(&E)"_s,
    u"mnuAudio 音声(&O)"_s,
    u"  mnuAudioOpen 録音を開く(&O)..."_s,
    u"  mnuAudioBar1 -"_s,
    u"  mnuAudioPlay 再生／一時停止"_s,
    u"  mnuAudioBack 5 秒戻る"_s,
    u"  mnuAudioForward 5 秒進む"_s,
    u"  mnuAudioReplayRow 確定した時点から再生"_s,
    u"  mnuAudioSpeed 速度"_s,
    u"    mnuAudioSpeed50 50 % [x]"_s,
    u"    mnuAudioSpeed60 60 % [x]"_s,
    u"    mnuAudioSpeed70 70 % [x]"_s,
    u"    mnuAudioSpeed80 80 % [x]"_s,
    u"    mnuAudioSpeed90 90 % [x]"_s,
    u"    mnuAudioSpeed100 100 % [x]"_s,
    u"    mnuAudioSpeed110 110 % [x]"_s,
    u"    mnuAudioSpeed120 120 % [x]"_s,
    u"    mnuAudioSpeed130 130 % [x]"_s,
    u"    mnuAudioSpeed140 140 % [x]"_s,
    u"    mnuAudioSpeed150 150 % [x]"_s,
    u"  mnuAudioClose 録音を閉じる"_s,
    u"  mnuAudioBar2 -"_s,
    u"  mnuAudioRecord 録音開始(&R)"_s,
    u"  mnuAudioRecordStop 録音停止"_s,
    u"mnuWindow ｳｨﾝﾄﾞｳ(&W)"_s,
    u"  mnuWindowCascade 重ねて表示(&C)"_s,
    u"  mnuWindowTileHorizontal 上下に並べて表示(&H)"_s,
    u"  mnuWindowTileVertical 左右に並べて表示(&V)"_s,
    u"  mnuWindowArrangeIcons ｱｲｺﾝの整列(&A)"_s,
    u"mnuManual ﾏﾆｭｱﾙ(&M)"_s,
    u"  mnuHelpContents 目次(&C)"_s,
    u"    Mokuji_1 １．はじめに(&1)"_s,
    u"    Mokuji_2 ２．ソフトウェア動作環境(&2)"_s,
    u"    Mokuji_3 ３．メニューバー(&3)"_s,
    u"    Mokuji_4 ４．各地の天気(&4)"_s,
    u"    Mokuji_5 ５．海洋ブイ及び船舶の報告(&5)"_s,
    u"    Mokuji_6 ６．漁業気象(&6)"_s,
    u"    Mokuji_7 ７．天気図(&7)"_s,
    u"    Mokuji_8 ８．気象メモ(&8)"_s,
    u"    Mokuji_9 ９．WWWブラウザ(&9)"_s,
    u"  mnuHelpBar1 -"_s,
    u"  mnuHelpAbout ﾊﾞｰｼﾞｮﾝ情報(&A)..."_s,
};

// The map window's undo, redo and zoom items and the Analysis menu: off until a map window
// can act on them.
const QStringList kMapItems = {u"mnuDrawUndo"_s,    u"mnuDrawRedo"_s,     u"mnuDrawZoomIn"_s,
                               u"mnuDrawZoomOut"_s, u"mnuDrawZoomReset"_s, u"mnuAnalysis"_s};

// Walks a menu bar's actions depth-first and writes one line per item: two spaces per level, the
// object name, the caption, and " [x]" for a checkable item. For example, Saisen under Pressure
// under Drawline is at level 2, so it reads "    Saisen 細線(&S)". Any item that breaks a start-up
// rule is added to problems by object name, and the caller expects that list to stay empty.
void describe(const QList<QAction *> &actions, int level, QStringList &lines, QStringList &problems)
{
    for (QAction *a : actions) {
        // A separator's text is usually empty, so "-" stands in for it to keep the line comparable
        // with kExpectedTree.
        const QString text = a->isSeparator() ? u"-"_s : a->text();
        lines << QString(level * 2, u' ') + a->objectName() + u' ' + text + (a->isCheckable() ? u" [x]"_s : QString());
        // An item is flagged when it is hidden, or when its enabled state equals its membership in
        // kMapItems. A map item such as mnuDrawUndo must start disabled, and any other item must
        // start enabled. Only the mnuAnalysis action itself is in the list, so its sub-items such
        // as mnuAnalysisIsobars are expected to be enabled.
        if (!a->isVisible() || a->isEnabled() == kMapItems.contains(a->objectName()))
            problems << a->objectName();
        if (a->menu()) {
            // A submenu must carry the same object name as the action that opens it. A mismatch is
            // recorded with the suffix " menu name", so it reads apart from a state problem on the
            // same item.
            if (a->menu()->objectName() != a->objectName())
                problems << a->objectName() + u" menu name"_s;
            // The recursion goes one level deeper, so the items of the Pressure submenu get four
            // spaces of indentation.
            describe(a->menu()->actions(), level + 1, lines, problems);
        }
    }
}

// Factory helper for registered windows: it bumps the caller's counter through the reference and
// returns a new parentless widget, so a test can tell how many times a window was created.
QWidget *newChild(int &count)
{
    ++count;
    return new QWidget;
}
} // namespace

class TestMenuTree : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

private slots:
    // Points the kept settings at a temporary folder that lives as long as the test object.
    // Check-mark choices written by these tests then stay out of the user's own settings.
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }

    void treeAsTheUserSeesIt()
    {
        AppTestFixture f;
        MainWindow main(f.ctx);
        QStringList lines, problems;
        describe(main.menuBar()->actions(), 0, lines, problems);
        // Comparing whole lists means a misplaced, renamed or missing item shows up as a differing
        // line in the failure message.
        QCOMPARE(lines, kExpectedTree);
        // All visible and enabled at start, but for the map's items.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u", "_s)));
    }

    // The map window's keys beside its items, as the menu shows them; the File menu's own.
    void shortcutsShown_data()
    {
        // Each row gives an object name and the shortcut text the menu must show beside it.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("shown");
        QTest::newRow("undo") << u"mnuDrawUndo"_s << u"Ctrl+Z"_s;
        QTest::newRow("redo") << u"mnuDrawRedo"_s << u"Ctrl+Y"_s;
        QTest::newRow("zoom in") << u"mnuDrawZoomIn"_s << u"Ctrl++"_s;
        QTest::newRow("zoom out") << u"mnuDrawZoomOut"_s << u"Ctrl+-"_s;
        QTest::newRow("actual size") << u"mnuDrawZoomReset"_s << u"Ctrl+0"_s;
        QTest::newRow("new") << u"mnuFileNew"_s << u"Ctrl+N"_s;
    }
    void shortcutsShown()
    {
        QFETCH(QString, item);
        QFETCH(QString, shown);
        AppTestFixture f;
        MainWindow main(f.ctx);
        // PortableText renders the sequence as "Ctrl+..." on every platform, so the expected
        // strings do not depend on the native key names.
        QCOMPARE(main.MenuAction(item)->shortcut().toString(QKeySequence::PortableText), shown);
    }

    void accessKeysOpenTheMenus_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("menu");
        // Each key is Alt plus the letter marked with & in the top-level caption; for example,
        // "ﾌｧｲﾙ(&F)" gives Alt+F.
        QTest::newRow("File") << QKeySequence(u"Alt+F"_s) << u"mnuFile"_s;
        QTest::newRow("Edit") << QKeySequence(u"Alt+E"_s) << u"mnuEdit"_s;
        QTest::newRow("View") << QKeySequence(u"Alt+V"_s) << u"mnuView"_s;
        QTest::newRow("Draw") << QKeySequence(u"Alt+D"_s) << u"Drawline"_s;
        QTest::newRow("Audio") << QKeySequence(u"Alt+O"_s) << u"mnuAudio"_s;
        QTest::newRow("Window") << QKeySequence(u"Alt+W"_s) << u"mnuWindow"_s;
        QTest::newRow("Manual") << QKeySequence(u"Alt+M"_s) << u"mnuManual"_s;
    }
    void accessKeysOpenTheMenus()
    {
        QFETCH(QKeySequence, key);
        QFETCH(QString, menu);
        AppTestFixture f;
        MainWindow main(f.ctx);
        main.show();
        // The key sequence only reaches the menu bar once the window is active, so the test waits
        // for activation first.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QMenu *opened = main.Menu(menu);
        QVERIFY(opened);
        QTest::keySequence(&main, key);
        // The popup opens through event processing, so QTRY_VERIFY polls until the menu becomes
        // visible.
        QTRY_VERIFY(opened->isVisible());
        // Closing the popup keeps an open menu from outliving the main window at the end of the
        // test.
        opened->close();
    }

    // "キーパッドで次の欄へ": off on a first start; the user's choice is kept for the next
    // start, and the sheets read it from the check mark.
    void keypadAdvanceIsAKeptCheckItem()
    {
        // Clearing the settings first makes the first block a genuine first start, with nothing
        // kept.
        AppTestFixture::ClearSettings();
        {
            AppTestFixture f;
            MainWindow main(f.ctx);
            QAction *advance = main.MenuAction(KeypadAdvance::kMenuItem);
            QVERIFY(advance && advance->isCheckable());
            QVERIFY(!advance->isChecked());
            QVERIFY(!f.ctx.menus->IsChecked(KeypadAdvance::kMenuItem));
            // Reading the check state must not write anything, so the settings store is still
            // empty at this point.
            QVERIFY(AppTestFixture::SettingsBytes().isEmpty()); // nothing written by reading it
            advance->trigger();
            QVERIFY(f.ctx.menus->IsChecked(KeypadAdvance::kMenuItem));
        }
        {
            // A second start in a fresh fixture and window must read the choice kept by the first
            // start.
            AppTestFixture f;
            MainWindow main(f.ctx);
            QAction *advance = main.MenuAction(KeypadAdvance::kMenuItem);
            QVERIFY(advance->isChecked());
            // Unchecking here lets the third start confirm that "off" is kept as well as "on".
            advance->trigger();
        }
        AppTestFixture f;
        MainWindow main(f.ctx);
        QVERIFY(!main.MenuAction(KeypadAdvance::kMenuItem)->isChecked());
        // The settings are cleared again so later tests start without the kept choice.
        AppTestFixture::ClearSettings();
    }

    void enModeIsACheckItem()
    {
        AppTestFixture f;
        MainWindow main(f.ctx);
        QAction *enMode = main.MenuAction(u"EnMode"_s);
        // EnMode starts unchecked, and a single trigger toggles it on.
        QVERIFY(!enMode->isChecked());
        enMode->trigger();
        QVERIFY(enMode->isChecked());
    }

    // Every item of the Draw menu is a command of the map window's table, and every command
    // there has its item: an item missing from the table would do nothing.
    void drawMenuItemsAreTheDrawCommands()
    {
        QStringList inMenu;
        bool inDraw = false;
        // MainMenuItems is a flat list in which level 0 starts a top-level menu. inDraw therefore
        // stays true for every deeper item until the next top-level entry, so level-2 items under
        // Pressure count too.
        for (const MainMenuItem &item : MainMenuItems()) {
            if (item.level == 0)
                inDraw = QStringView(item.name) == u"Drawline";
            else if (inDraw && (item.kind == MainMenuItem::Command || item.kind == MainMenuItem::Check)) {
                // Only Command and Check kinds are collected; separators and submenu headers are
                // skipped.
                inMenu << QString::fromUtf16(item.name);
                const DrawCommands::Item *command = DrawCommands::Find(inMenu.last());
                QVERIFY2(command, qPrintable(inMenu.last()));
                // A menu check item must match a CircleMode command and a plain command must not,
                // so EnMode is the Check counterpart in the table.
                QCOMPARE(item.kind == MainMenuItem::Check, command->kind == DrawCommands::Kind::CircleMode);
            }
        }
        QStringList inTable;
        for (const DrawCommands::Item &command : DrawCommands::kItems)
            inTable << QString::fromUtf16(command.name);
        // Sorting both lists makes the comparison ignore order while still catching a name found
        // on only one side, or found twice.
        inMenu.sort();
        inTable.sort();
        QCOMPARE(inMenu, inTable);
    }

    // Every command item of the File, Edit, View, Window and Manual menus has one row in the
    // main window's command table, and every row there names a command item: an item
    // without its row would do nothing, a row with a misspelt item would run for no item.
    void commandItemsAreTheMainCommands()
    {
        // Only these five top-level menus must have every command item in the table. Items of the
        // Draw, Analysis and Audio menus are gathered only into commandItems, so a table row may
        // name them without failing.
        const QStringList shellMenus = {u"mnuFile"_s, u"mnuEdit"_s, u"mnuView"_s, u"mnuWindow"_s, u"mnuManual"_s};
        QStringList inMenu, commandItems;
        bool inShellMenu = false;
        for (const MainMenuItem &item : MainMenuItems()) {
            const QString name = QString::fromUtf16(item.name);
            if (item.level == 0)
                inShellMenu = shellMenus.contains(name);
            else if (item.kind == MainMenuItem::Command) {
                // commandItems holds Command-kind items from every menu. Check items such as
                // mnuViewKeypadAdvance are never required to have a row.
                commandItems << name;
                if (inShellMenu)
                    inMenu << name;
            }
        }
        QStringList inTable;
        for (const MainCommand &command : MainCommands()) {
            inTable << QString::fromUtf16(command.item);
            // A row whose item name matches no command item anywhere fails here and reports the
            // misspelt name.
            QVERIFY2(commandItems.contains(inTable.last()), qPrintable(inTable.last()));
        }
        // Counting rather than containment also catches a shell item listed twice in the table.
        for (const QString &item : std::as_const(inMenu))
            QCOMPARE(inTable.count(item), 1);
    }

    void commandsWithoutTheirWindowDoNothing()
    {
        AppTestFixture f;
        MainWindow main(f.ctx);
        main.show();
        // No window is registered in this test, so each trigger must create no subwindow and raise
        // no prompt.
        for (const QString &item : {u"Kakuti"_s, u"Houkoku"_s, u"Gyogyou"_s, u"Tenkizu"_s, u"Kisyomemo"_s,
                                    u"mnuViewBrowser"_s, u"Mokuji_1"_s, u"Mokuji_9"_s, u"mnuHelpAbout"_s})
            main.MenuAction(item)->trigger();
        QVERIFY(main.MdiArea()->subWindowList().isEmpty());
        QVERIFY(f.prompts.shown.isEmpty());
    }

    // Each View and Manual item opens its window once and brings it back to the front after.
    void viewAndManualCommands_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("Kakuti") << u"Kakuti"_s << u"Form1"_s;
        QTest::newRow("Houkoku") << u"Houkoku"_s << u"Form2"_s;
        QTest::newRow("Gyogyou") << u"Gyogyou"_s << u"Form3"_s;
        QTest::newRow("Tenkizu") << u"Tenkizu"_s << u"Form6"_s;
        QTest::newRow("Kisyomemo") << u"Kisyomemo"_s << u"frmDocument"_s;
        QTest::newRow("browser") << u"mnuViewBrowser"_s << u"frmBrowser"_s;
        QTest::newRow("Mokuji 1") << u"Mokuji_1"_s << u"Manual1"_s;
        QTest::newRow("Mokuji 5") << u"Mokuji_5"_s << u"Manual5"_s;
        QTest::newRow("Mokuji 9") << u"Mokuji_9"_s << u"Manual9"_s;
    }
    void viewAndManualCommands()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        AppTestFixture f;
        int created = 0, commands = 0, otherCreated = 0;
        // The factory counts creations, and the menu-command callback counts calls and checks that
        // it receives the widget named after the window.
        f.ctx.windows.Register(window, {WindowRegistry::Kind::Child, [&] { return newChild(created); },
                                        [&](QWidget *w) {
                                            ++commands;
                                            QCOMPARE(w->objectName(), window);
                                        }});
        // "Other" exists only to be shown in front of the window under test; it has no
        // menu-command callback.
        f.ctx.windows.Register(u"Other"_s, {WindowRegistry::Kind::Child, [&] { return newChild(otherCreated); }, {}});
        MainWindow main(f.ctx);
        main.show();

        main.MenuAction(item)->trigger();
        // The first trigger creates the window once, runs its command once, and makes its
        // subwindow the active one.
        QCOMPARE(created, 1);
        QCOMPARE(commands, 1);
        QMdiSubWindow *sub = main.MdiArea()->activeSubWindow();
        QVERIFY(sub);
        QCOMPARE(sub->widget()->objectName(), window);

        // Another window in front, and this one minimised: the command brings it back.
        main.ShowWindow(u"Other"_s);
        sub->showMinimized();
        main.MenuAction(item)->trigger();
        // The second trigger reuses the existing window: the creation count stays 1, the command
        // runs again, and only two subwindows exist.
        QCOMPARE(created, 1);
        QCOMPARE(commands, 2);
        QCOMPARE(main.MdiArea()->activeSubWindow(), sub);
        QVERIFY(!sub->isMinimized());
        QCOMPARE(main.MdiArea()->subWindowList().size(), 2);
    }

    void aboutBoxIsModalAndOwned()
    {
        AppTestFixture f;
        MainWindow main(f.ctx);
        main.show();
        bool modalWhenShown = false;
        QWidget *owner = nullptr;
        // A Modal entry is shown as its own window owned by the main window. The callback records
        // the parent and the modality it sees when it is called.
        f.ctx.windows.Register(u"frmAbout"_s, {WindowRegistry::Kind::Modal, [] { return new QWidget; },
                                               [&](QWidget *w) {
                                                   owner = w->parentWidget();
                                                   modalWhenShown = w->windowModality() == Qt::ApplicationModal;
                                               }});
        main.MenuAction(u"mnuHelpAbout"_s)->trigger();
        QCOMPARE(owner, &main);
        QVERIFY(modalWhenShown);
        // A modal window must not be wrapped in an MDI subwindow.
        QVERIFY(main.MdiArea()->subWindowList().isEmpty());
        QWidget *about = main.findChild<QWidget *>(u"frmAbout"_s);
        // findChild finds the box under the main window, while isWindow confirms that it is still
        // a top-level window rather than an embedded child.
        QVERIFY(about && about->isVisible() && about->isWindow());
        about->close();
    }

    void windowMenuListsTheChildren()
    {
        AppTestFixture f;
        int n = 0;
        for (const QString &name : {u"Form1"_s, u"Form2"_s, u"Form6"_s})
            f.ctx.windows.Register(name, {WindowRegistry::Kind::Child,
                                          [&n, name] {
                                              QWidget *w = newChild(n);
                                              w->setWindowTitle(u"title "_s + name);
                                              return w;
                                          },
                                          {}});
        MainWindow main(f.ctx);
        main.show();
        QMenu *menu = main.Menu(u"mnuWindow"_s);
        // The Window menu's fixed command items come first, so the dynamic list begins at this
        // index.
        const qsizetype commandCount = menu->actions().size();

        const auto listed = [&] {
            // Emitting aboutToShow makes the menu rebuild its list, just as opening it would; the
            // entries are then read past the fixed items.
            emit menu->aboutToShow();
            QStringList entries;
            for (QAction *a : menu->actions().mid(commandCount))
                entries << (a->isSeparator() ? u"-"_s : a->text() + (a->isChecked() ? u" *"_s : QString()));
            return entries;
        };
        // With no child windows, not even the separator is added.
        QCOMPARE(listed(), QStringList());

        main.ShowWindow(u"Form1"_s);
        main.ShowWindow(u"Form2"_s);
        main.ShowWindow(u"Form6"_s);
        // Entries are numbered in the order the windows were opened, and Form6, shown last, is the
        // active one.
        QCOMPARE(listed(), (QStringList{u"-"_s, u"&1 title Form1"_s, u"&2 title Form2"_s, u"&3 title Form6 *"_s}));

        // Choosing an entry activates its window, also a minimised one; rebuilding does not pile up entries.
        main.MdiArea()->subWindowList().at(1)->showMinimized();
        listed();
        // The offset counts the separator at +0, "&1" at +1 and "&2" at +2, so the trigger picks
        // Form2.
        menu->actions().at(commandCount + 2)->trigger();
        QCOMPARE(main.MdiArea()->activeSubWindow()->widget()->objectName(), u"Form2"_s);
        QVERIFY(!main.MdiArea()->activeSubWindow()->isMinimized());
        // The rebuild still yields four entries with the mark moved to Form2, which shows that
        // repeated aboutToShow calls replace the list rather than adding to it.
        QCOMPARE(listed(), (QStringList{u"-"_s, u"&1 title Form1"_s, u"&2 title Form2 *"_s, u"&3 title Form6"_s}));

        main.MdiArea()->closeAllSubWindows();
        // Once every child is closed, the list, including its separator, disappears.
        QCOMPARE(listed(), QStringList());
    }
};

// QTEST_MAIN provides main(), creates the application object and runs every private slot of the
// test class.
QTEST_MAIN(TestMenuTree)
#include "test_menu_tree.moc"
