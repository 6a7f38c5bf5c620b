// The turns of the document windows among the main window's child windows: the window left
// stores before the window entered loads.
#include "app/ShownProgram.h"

#include "document/SharedValues.h"
#include "document/WorkPicture.h"
#include "mapwin/ui/MapWindow.h"
#include "services/WindowActivation.h"
#include "sheets/SheetGrid.h"
#include "sheets/StationSheet.h"
#include "support/PlotFixture.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>

using namespace Qt::StringLiterals;

namespace {
constexpr int kPressureColumn = 4; // the station grid's column of the pressure

int CountColour(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u) ? 1 : 0;
    return n;
}

// An area of plain child windows, each with its turn, writing what they hear into one log:
// "A+" activated, "A-" deactivated, "A closing".
struct Turns
{
    QStringList log; // before the windows: they may still write into it as they go
    QMainWindow main;
    QMdiArea *area = new QMdiArea;
    QHash<QString, QMdiSubWindow *> subs;

    Turns()
    {
        main.setCentralWidget(area);
        main.resize(600, 400);
        main.show();
        if (!QTest::qWaitForWindowActive(&main))
            qWarning("main window not active");
    }

    // A child window named name with a turn (kept or ended while another program has the
    // focus), or without one when plain.
    void Add(const QString &name, WindowActivation::ProgramAway away, bool plain = false)
    {
        auto *widget = new QWidget;
        if (!plain) {
            auto *activation = new WindowActivation(*widget, away);
            QObject::connect(activation, &WindowActivation::Activated, &main, [this, name] { log << name + u"+"_s; });
            QObject::connect(activation, &WindowActivation::Deactivated, &main, [this, name] { log << name + u"-"_s; });
            QObject::connect(activation, &WindowActivation::Closing, &main,
                             [this, name] { log << name + u" closing"_s; });
        }
        QMdiSubWindow *sub = area->addSubWindow(widget);
        sub->show();
        subs.insert(name, sub);
    }
    void Activate(const QString &name) { area->setActiveSubWindow(subs.value(name)); }

    void ProgramAway()
    {
        QApplication::setActiveWindow(nullptr);
        QEvent away(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &away);
    }
    void ProgramBack()
    {
        QApplication::setActiveWindow(&main);
        QEvent back(QEvent::ApplicationActivate);
        QCoreApplication::sendEvent(qApp, &back);
    }
};
} // namespace

class TestWindowActivation : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }

    // The order the turns follow, for A (kept while away), B (ended while away) and a plain
    // child window P. Every case starts with A active and the log cleared.
    void turnsAreHandedOnInOrder_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("switch") << QStringList{u"B"_s, u"A"_s} << QStringList{u"A-"_s, u"B+"_s, u"B-"_s, u"A+"_s};
        QTest::newRow("plain child window") << QStringList{u"P"_s, u"A"_s} << QStringList{u"A-"_s, u"A+"_s};
        QTest::newRow("the same window again") << QStringList{u"A"_s} << QStringList{};
        QTest::newRow("away and back, kept") << QStringList{u"away"_s, u"back"_s} << QStringList{};
        QTest::newRow("away and back, ended")
            << QStringList{u"B"_s, u"away"_s, u"back"_s} << QStringList{u"A-"_s, u"B+"_s, u"B-"_s, u"B+"_s};
        QTest::newRow("away, back by a click into another")
            << QStringList{u"away"_s, u"back"_s, u"B"_s} << QStringList{u"A-"_s, u"B+"_s};
        QTest::newRow("closing") << QStringList{u"close A"_s, u"B"_s} << QStringList{u"A closing"_s, u"B+"_s};
    }
    void turnsAreHandedOnInOrder()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        Turns t;
        t.Add(u"P"_s, WindowActivation::ProgramAway::KeepsTurn, true);
        t.Add(u"B"_s, WindowActivation::ProgramAway::EndsTurn);
        t.Add(u"A"_s, WindowActivation::ProgramAway::KeepsTurn);
        t.Activate(u"A"_s);
        QCOMPARE(t.log.last(), u"A+"_s);
        t.log.clear();
        for (const QString &step : std::as_const(steps)) {
            if (step == u"away")
                t.ProgramAway();
            else if (step == u"back")
                t.ProgramBack();
            else if (step == u"close A")
                t.subs.value(u"A"_s)->close();
            else
                t.Activate(step);
            QTest::qWait(0);
        }
        QCOMPARE(t.log, expected);
    }

    // Station sheet → map → station sheet, each switch as a click on the window (not a View
    // command, which would fill the window again): the map plots the pressure the sheet has
    // just stored, and the sheet shows what the document holds when it comes back.
    void mapPlotsWhatTheSheetHasJustStored()
    {
        ShownProgram p;
        QVERIFY(p.active);
        QDir().mkpath(p.f.workspace.folders.DataFolder());
        PlotFixture data(p.f.workspace.folders.DataFolder());
        QCOMPARE(ClearWorkPicture(p.f.workspace.folders), QString());
        p.menu(u"Tenkizu"_s);
        auto *map = p.main.MdiArea()->findChild<MapWindow *>(u"Form6"_s);
        QVERIFY(map);
        QMdiSubWindow *mapWindow = p.activeSub();
        p.menu(u"Kakuti"_s);
        auto *station = p.main.MdiArea()->findChild<StationSheet *>(u"Form1"_s);
        QVERIFY(station);
        QMdiSubWindow *stationWindow = p.activeSub();
        QCOMPARE(CountColour(map->Canvas().Image(), kDrawingColour), 0);

        station->Grid().SetCurrentCell(1, kPressureColumn);
        QTest::keyClicks(&station->Grid(), u"1013"_s);
        QCOMPARE(p.doc().stations[0].fields[3].text(), QString()); // on the sheet only

        p.main.MdiArea()->setActiveSubWindow(mapWindow);
        QVERIFY(map->IsActiveMap());
        QCOMPARE(p.doc().stations[0].fields[3].text(), u"1013"_s);
        QVERIFY(CountColour(map->Canvas().Image(), kDrawingColour) > 0); // the figures, in orange
        QCOMPARE(p.code(), u"6"_s);

        p.doc().stations[0].fields[3] = u"1020"_s; // as an open document would change it
        p.main.MdiArea()->setActiveSubWindow(stationWindow);
        QVERIFY(!map->IsActiveMap());
        QCOMPARE(station->Grid().Text(1, kPressureColumn), u"1020"_s);
        QCOMPARE(p.code(), u"1"_s);
        QVERIFY(p.f.prompts.shown.isEmpty());
    }
};

QTEST_MAIN(TestWindowActivation)
#include "test_window_activation.moc"
