// The menu table's events carried out on the real menu bar.
#include "app/AppTestFixture.h"

#include "app/MainWindow.h"

#include <QAction>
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

private:
    QTemporaryDir m_settings;
};

QTEST_MAIN(TestMenuState)
#include "test_menu_state.moc"
