// The menu table's events carried out on the real menu bar.
#include "app/AppTestFixture.h"

#include "app/MainWindow.h"
#include "app/ShownProgram.h"
#include "document/DocumentFile.h"
#include "document/WorkPicture.h"
#include "mapwin/ui/MapWindow.h"
#include "services/RecentDocuments.h"
#include "support/PlotFixture.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The items the table names, in the order of the expected-state strings below.
const QStringList kItems = {u"mnuFilePrint"_s, u"mnuFileSave"_s, u"mnuFileSaveAs"_s, u"mnuFileClose"_s,
                            u"mnuView"_s,      u"mnuWindow"_s,   u"Drawline"_s,      u"mnuEdit"_s};

using Event = void (*)(MenuState &);

QString stateOf(const MenuState &menus)
{
    QString state;
    for (const QString &item : kItems)
        state += menus.IsEnabled(item) ? u'1' : u'0';
    return state;
}
} // namespace

class TestMenuState : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settings.path()); }

    // Each row: events in order, then the state of the table's items (1 enabled) after them.
    void events_data()
    {
        QTest::addColumn<QList<Event>>("events");
        QTest::addColumn<QString>("expected");
        const Event closed = [](MenuState &m) { m.DocumentClosed(); };
        const Event opened = [](MenuState &m) { m.DocumentOpened(); };
        const Event filled = [](MenuState &m) { m.StationSheetFilled(); };
        const Event stationActive = [](MenuState &m) { m.StationSheetActivated(); };
        const Event mapOn = [](MenuState &m) { m.MapWindowActive(true); };
        const Event mapOff = [](MenuState &m) { m.MapWindowActive(false); };
        const Event memoOn = [](MenuState &m) { m.MemoWindowActive(true); };
        const Event memoOff = [](MenuState &m) { m.MemoWindowActive(false); };

        QTest::newRow("start-up: all enabled") << QList<Event>{} << u"11111111"_s;
        QTest::newRow("close") << QList<Event>{closed} << u"00000000"_s;
        QTest::newRow("close, then open: file items only") << QList<Event>{closed, opened} << u"11110000"_s;
        QTest::newRow("close, open, station sheet filled") << QList<Event>{closed, opened, filled} << u"11111100"_s;
        QTest::newRow("station sheet active") << QList<Event>{stationActive} << u"11111100"_s;
        QTest::newRow("map active after station sheet") << QList<Event>{stationActive, mapOn} << u"11111110"_s;
        QTest::newRow("map deactivated") << QList<Event>{mapOn, mapOff} << u"11111101"_s;
        QTest::newRow("memo active after close and filling")
            << QList<Event>{closed, opened, filled, memoOn} << u"11111101"_s;
        QTest::newRow("memo closed") << QList<Event>{memoOn, memoOff} << u"11111110"_s;
        QTest::newRow("filling leaves file items alone") << QList<Event>{closed, filled} << u"00001100"_s;
    }

    void events()
    {
        QFETCH(QList<Event>, events);
        QFETCH(QString, expected);

        // On the real menu bar: the actions themselves change.
        AppTestFixture fx;
        MainWindow window(fx.ctx);
        QVERIFY(fx.ctx.menus != &fx.ctx.detachedMenus);
        for (Event step : events)
            step(*fx.ctx.menus);
        QCOMPARE(stateOf(*fx.ctx.menus), expected);
        QString onBar;
        for (const QString &item : kItems)
            onBar += window.MenuAction(item)->isEnabled() ? u'1' : u'0';
        QCOMPARE(onBar, expected);

        // Without a main window the detached state records the same.
        AppTestFixture detached;
        for (Event step : events)
            step(*detached.ctx.menus);
        QCOMPARE(stateOf(*detached.ctx.menus), expected);
    }

    void checkMarkAndRelease()
    {
        AppTestFixture fx;
        {
            MainWindow window(fx.ctx);
            fx.ctx.menus->SetChecked(u"EnMode"_s, true);
            QVERIFY(window.MenuAction(u"EnMode"_s)->isChecked());
            QVERIFY(fx.ctx.menus->IsChecked(u"EnMode"_s));
            // An unknown name changes nothing and reads as disabled.
            fx.ctx.menus->SetEnabled(u"NoSuchItem"_s, true);
            QVERIFY(!fx.ctx.menus->IsEnabled(u"NoSuchItem"_s));
        }
        // A window closed after the main window must not reach a deleted menu bar.
        QCOMPARE(fx.ctx.menus, &fx.ctx.detachedMenus);
    }

    // A File command given while the map window is the active window. Draw and Analysis are
    // on exactly while the map window is active: a command that stops leaves the map in front
    // with both on; an opened document brings the station sheet to the front (both off until
    // the map is activated again); New and Close close the map (both off).
    void drawAndAnalysisFollowTheMapThroughFileCommands_data()
    {
        QTest::addColumn<QString>("item");   // a File menu item, or "recent": the first recent document
        QTest::addColumn<QString>("answer"); // to the save question: "no", "cancel", or none
        QTest::addColumn<QString>("file");   // chosen in the open dialog, or the recent entry; "" cancels
        QTest::addColumn<QString>("front");  // afterwards: "map", "sheet" (map behind it), "no map"
        QTest::newRow("open") << u"mnuFileOpen"_s << u"no"_s << u"saved.nbf"_s << u"sheet"_s;
        QTest::newRow("open, dialog cancelled") << u"mnuFileOpen"_s << u"no"_s << u""_s << u"map"_s;
        QTest::newRow("open, question cancelled") << u"mnuFileOpen"_s << u"cancel"_s << u""_s << u"map"_s;
        QTest::newRow("open, not a document") << u"mnuFileOpen"_s << u"no"_s << u"broken.nbf"_s << u"map"_s;
        QTest::newRow("new") << u"mnuFileNew"_s << u"no"_s << u""_s << u"no map"_s;
        QTest::newRow("new, question cancelled") << u"mnuFileNew"_s << u"cancel"_s << u""_s << u"map"_s;
        QTest::newRow("close") << u"mnuFileClose"_s << u"no"_s << u""_s << u"no map"_s;
        QTest::newRow("recent") << u"recent"_s << u"no"_s << u"saved.nbf"_s << u"sheet"_s;
        QTest::newRow("recent, gone") << u"recent"_s << QString() << u"gone.nbf"_s << u"map"_s;
    }
    void drawAndAnalysisFollowTheMapThroughFileCommands()
    {
        QFETCH(QString, item);
        QFETCH(QString, answer);
        QFETCH(QString, file);
        QFETCH(QString, front);
        ShownProgram p;
        QVERIFY(p.active);
        QDir().mkpath(p.f.workspace.folders.DataFolder());
        PlotFixture data(p.f.workspace.folders.DataFolder());
        QCOMPARE(ClearWorkPicture(p.f.workspace.folders), QString());
        QVERIFY(!SavedDocument(p.f, u"saved.nbf"_s).isEmpty());
        QFile broken(p.f.dir.filePath(u"broken.nbf"_s));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a document");
        broken.close();
        const QString path = file.isEmpty() ? QString() : p.f.dir.filePath(file);

        p.menu(u"Tenkizu"_s);
        auto *map = p.main.MdiArea()->findChild<MapWindow *>(u"Form6"_s);
        QVERIFY(map);
        const QPointer<MapWindow> mapOpen = map;
        QVERIFY(map->IsActiveMap());
        const auto drawAndAnalysis = [&p] {
            return QString::number(p.main.MenuAction(u"Drawline"_s)->isEnabled()) +
                   QString::number(p.main.MenuAction(u"mnuAnalysis"_s)->isEnabled());
        };
        QCOMPARE(drawAndAnalysis(), u"11"_s);

        if (!answer.isEmpty())
            p.f.prompts.answers = {answer == u"no" ? Prompts::Answer::No : Prompts::Answer::Cancel};
        if (item == u"recent") {
            RecentDocuments::Add(path);
            QMenu *recent = p.main.Menu(u"mnuFileRecent"_s);
            emit recent->aboutToShow();
            recent->findChild<QAction *>(u"mnuFileRecent_1"_s)->trigger();
        } else {
            p.f.prompts.fileNames = {path};
            p.menu(item);
        }
        QVERIFY2(p.f.prompts.unexpected.isEmpty(), qPrintable(p.f.prompts.unexpected.join(u", ")));

        if (front == u"no map") {
            QCOMPARE(drawAndAnalysis(), u"00"_s);
            QTRY_VERIFY(!mapOpen);
            return;
        }
        QVERIFY(mapOpen);
        QCOMPARE(drawAndAnalysis(), map->IsActiveMap() ? u"11"_s : u"00"_s);
        QCOMPARE(map->IsActiveMap(), front == u"map");
        QCOMPARE(p.activeSub() == p.subOf(map), front == u"map");
        // Back to the map: both on again.
        p.main.MdiArea()->setActiveSubWindow(p.subOf(map));
        QVERIFY(map->IsActiveMap());
        QCOMPARE(drawAndAnalysis(), u"11"_s);
    }

private:
    // A saved document named fileName in the test's folder; its path, or empty when it was not saved.
    static QString SavedDocument(AppTestFixture &f, const QString &fileName)
    {
        WeatherDocument doc;
        doc.ReportHeader[0] = u"entrant"_s;
        QImage picture(800, 540, QImage::Format_RGB32);
        picture.fill(Qt::black);
        const QString pictureFile = f.dir.filePath(u"drawing.bmp"_s);
        picture.save(pictureFile, "BMP");
        const QString path = f.dir.filePath(fileName);
        return SaveDocument(doc, path, pictureFile).isEmpty() ? path : QString();
    }

    QTemporaryDir m_settings;
};

QTEST_MAIN(TestMenuState)
#include "test_menu_state.moc"
