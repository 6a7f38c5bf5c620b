// Undo and redo of the hand drawing in the map window.
#include "mapwin/MapWindowFixture.h"

#include "mapwin/ui/ValuePad.h"
#include "plot/MapPalette.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
void PlotSomething(Workspace &ws)
{
    ws.document.stations[0].fields[3] = u"1013"_s;
    ws.document.stations[1].fields[2] = u"快晴"_s;
}

// The picture as it would be stored: the canvas without its plotted layer. The map shows
// plotted figures over the hand drawing after every store, so this is what undo restores.
QImage HandLayer(MapWindowFixture &m, const QImage &image)
{
    RasterCanvas canvas(image);
    PlotWeatherMap(
        canvas, m.f.workspace.document,
        {m.f.workspace.folders.DataFile(u"JAPANMAP.DAT"_s), m.f.workspace.folders.DataFile(u"OBSV_PT2.DAT"_s)}, 0,
        kDrawingColour);
    return canvas.Image();
}

void Undo(MapWindowFixture &m)
{
    QTest::keyClick(m.View(), Qt::Key_Z, Qt::ControlModifier);
}

void Redo(MapWindowFixture &m, bool withY = true)
{
    if (withY)
        QTest::keyClick(m.View(), Qt::Key_Y, Qt::ControlModifier);
    else
        QTest::keyClick(m.View(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

void StampWithPad(MapWindowFixture &m, float x, float y)
{
    QTimer::singleShot(0, [] {
        auto *pad = qobject_cast<ValuePad *>(QApplication::activeModalWidget());
        QVERIFY(pad);
        pad->Press(9);
        pad->Press(12);
    });
    QTest::mouseClick(m.View(), Qt::RightButton, Qt::NoModifier, m.At(x, y));
}
} // namespace

class TestMapUndo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settings.path()); }

    void undoAndRedoRestoreTheExactPixels()
    {
        MapWindowFixture m;
        PlotSomething(m.f.workspace);
        m.f.ctx.RefreshMapWindow();
        QList<QImage> states{m.map->Canvas().Image().copy()};

        m.Choose("Ondan"); // across the plotted figures
        m.Stroke({{140, 12}, {170, 12}, {170, 40}});
        states << m.map->Canvas().Image().copy();
        m.Choose("Eraser");
        m.Stroke({{150, 12}, {160, 12}, {165, 12}});
        states << m.map->Canvas().Image().copy();
        m.Choose("EnMode");
        m.Stroke({{200, 100}, {210, 100}, {220, 110}});
        states << m.map->Canvas().Image().copy();
        StampWithPad(m, 100, 150);
        states << m.map->Canvas().Image().copy();
        m.f.workspace.values.DocumentClosed = true;
        m.Choose("AllEraser");
        states << m.map->Canvas().Image().copy();
        for (qsizetype i = 1; i < states.size(); ++i)
            QVERIFY(states.at(i) != states.at(i - 1));

        for (qsizetype i = states.size() - 2; i >= 0; --i) {
            Undo(m);
            QVERIFY2(HandLayer(m, m.map->Canvas().Image()) == HandLayer(m, states.at(i)),
                     qPrintable(u"undo to state %1"_s.arg(i)));
        }
        Undo(m);                                           // nothing left: no change
        QCOMPARE(m.map->Canvas().Image(), states.first()); // nothing drawn at the start
        for (qsizetype i = 1; i < states.size(); ++i) {
            Redo(m, i % 2 == 0);
            QVERIFY2(HandLayer(m, m.map->Canvas().Image()) == HandLayer(m, states.at(i)),
                     qPrintable(u"redo to state %1"_s.arg(i)));
        }
        // A new step forgets what was undone.
        Undo(m);
        m.Choose("Uiki");
        m.Stroke({{250, 50}, {260, 50}});
        Redo(m);
        QCOMPARE(m.Pixel(255, 50), MapPaletteColour(PalDarkGreen));
        // The stamp came back with the undo of erase-all.
        QVERIFY(CountColour(m.map->Canvas().Image(), 0xffc0c0c0u,
                            QRect(RasterCanvas::ToPixel(100, 150), RasterCanvas::ToPixel(103.9f, 153.9f))) > 0);
    }

    void twentyStepsAndMore()
    {
        MapWindowFixture m;
        const QImage blank = m.map->Canvas().Image().copy();
        m.Choose("Temperature");
        for (int i = 0; i < 25; ++i)
            m.Stroke({{100, 20.0 + 5 * i}, {200, 20.0 + 5 * i}});
        for (int i = 0; i < 25; ++i)
            Undo(m);
        QCOMPARE(m.map->Canvas().Image(), blank);
    }

    void undoAfterTheDataChangedLeavesNoStalePlot()
    {
        MapWindowFixture m;
        m.Choose("Saisen");
        m.Stroke({{140, 12}, {170, 12}});
        m.LeaveMap();
        PlotSomething(m.f.workspace);
        m.EnterMap();
        Undo(m);
        QCOMPARE(m.f.ctx.StoreWorkPicture(), QString());
        // Neither the stroke nor any plotted figure reaches the stored picture.
        QCOMPARE(CountColour(m.StoredPicture(), kDrawingColour), 0);
        QCOMPARE(CountColour(m.StoredPicture(), 0xffc0c0c0u), 0);
    }

    void historyIsDroppedWithANewPicture()
    {
        MapWindowFixture m;
        m.Choose("Saisen");
        m.Stroke({{140, 12}, {170, 12}});
        m.LeaveMap();
        m.EnterMap(); // its own picture: the history stays
        Undo(m);
        QCOMPARE(m.Pixel(150, 12), 0xff000000u);
        Redo(m);
        QCOMPARE(m.Pixel(150, 12), 0xffc0c0c0u);

        // A new document replaces the picture and refreshes the map.
        QCOMPARE(ClearWorkPicture(m.f.workspace.folders), QString());
        m.f.ctx.RefreshMapWindow();
        const QImage fresh = m.map->Canvas().Image().copy();
        Undo(m);
        QCOMPARE(m.map->Canvas().Image(), fresh);
    }

private:
    QTemporaryDir m_settings;
};

QTEST_MAIN(TestMapUndo)
#include "test_map_undo.moc"
