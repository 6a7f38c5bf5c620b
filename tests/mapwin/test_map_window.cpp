// The map window driven through its menus and the mouse: the tools' strokes, the
// drawable area, the stationary front's phase, circle mode and the eraser.
#include "mapwin/MapWindowFixture.h"

#include "plot/MapPalette.h"

using namespace Qt::StringLiterals;

namespace {
constexpr QRgb kGrey = 0xffc0c0c0u;

// A left-button stroke through the widget points that reports every pixel on the way,
// as a slow hand does.
void SlowStroke(QWidget *view, const QList<QPoint> &points)
{
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, points.first());
    for (qsizetype k = 1; k < points.size(); ++k) {
        const QPoint a = points.at(k - 1);
        const QPoint d = points.at(k) - a;
        const int steps = std::max(std::abs(d.x()), std::abs(d.y()));
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(view, a + QPoint(qRound(double(d.x()) * i / steps), qRound(double(d.y()) * i / steps)));
    }
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, points.last());
}

// The distance in map units from the pixel p to the segment a-b (map units).
double DistanceToSegment(QPoint p, QPointF a, QPointF b)
{
    const QPointF q(p.x() / kPixelsPerUnitX, p.y() / kPixelsPerUnitY);
    const QPointF ab = b - a;
    const double t = std::clamp(QPointF::dotProduct(q - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF nearest = a + ab * t;
    return std::hypot(q.x() - nearest.x(), q.y() - nearest.y());
}

// The number of pixels of colour in the pixel column through map x, from y1 to y2.
int Thickness(const QImage &image, float x, float y1, float y2, QRgb colour)
{
    const int px = RasterCanvas::ToPixelX(x);
    return CountColour(image, colour,
                       QRect(QPoint(px, RasterCanvas::ToPixelY(y1)), QPoint(px, RasterCanvas::ToPixelY(y2))));
}
} // namespace

class TestMapWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settings.path()); }

    void opensAsTheActiveMap()
    {
        MapWindowFixture m;
        QVERIFY(m.map);
        QCOMPARE(m.map->objectName(), u"Form6"_s);
        QVERIFY(m.map->IsActiveMap());
        QCOMPARE(m.f.workspace.values.ActiveWindowCode, u"6"_s);
        QVERIFY(m.f.ctx.menus->IsEnabled(u"Drawline"_s));
        QCOMPARE(m.map->windowTitle(), u"天気図  （ファイル名："_s + m.f.workspace.values.DocumentPath + u"）"_s);
        QVERIFY(m.map->parentWidget()->isMaximized());

        m.LeaveMap();
        QVERIFY(!m.map->IsActiveMap());
        QCOMPARE(m.f.workspace.values.ActiveWindowCode, QString());
        QVERIFY(!m.f.ctx.menus->IsEnabled(u"Drawline"_s));
        QVERIFY(m.f.prompts.shown.isEmpty());
    }

    void toolStroke_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<qint16>("code");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<int>("width");
        QTest::newRow("warm front") << u"Ondan"_s << qint16(4) << 0xff800000u << 2;
        QTest::newRow("cold front") << u"Kanrei"_s << qint16(1) << 0xff000080u << 2;
        QTest::newRow("occluded front") << u"Heisoku"_s << qint16(5) << 0xff800080u << 2;
        QTest::newRow("rain area") << u"Uiki"_s << qint16(2) << 0xff008000u << 1;
        QTest::newRow("fog area") << u"Muiki"_s << qint16(6) << 0xff808000u << 1;
        QTest::newRow("isotherm") << u"Temperature"_s << qint16(12) << 0xffff0000u << 1;
        QTest::newRow("thin isobar") << u"Saisen"_s << qint16(7) << kGrey << 1;
        QTest::newRow("thick isobar") << u"Futosen"_s << qint16(7) << kGrey << 2;
    }

    void toolStroke()
    {
        QFETCH(QString, item);
        QFETCH(qint16, code);
        QFETCH(QRgb, colour);
        QFETCH(int, width);
        MapWindowFixture m;
        m.main.MenuAction(item)->trigger();
        QCOMPARE(m.f.workspace.values.CurrentTool, code);
        QCOMPARE(m.View()->cursor().shape(), Qt::ArrowCursor);

        m.Stroke({{200, 100}, {210, 100}, {220, 102}, {230, 104}});
        const QImage &image = m.map->Canvas().Image();
        QCOMPARE(Thickness(image, 205, 98, 102, colour), width);
        QCOMPARE(Thickness(image, 225, 100, 106, colour), width);
        QCOMPARE(m.Pixel(200, 100), colour);
        QCOMPARE(m.Pixel(230, 104), colour);
        // The pen is back at one pixel for the plot pass that follows.
        QCOMPARE(m.map->Canvas().PenWidth(), 1);
    }

    void strokesStayInTheDrawableArea()
    {
        MapWindowFixture m;
        m.Choose("Temperature");
        const QImage before = m.map->Canvas().Image().copy();

        // A press in the Mt. Fuji box or outside the map frame starts no stroke.
        m.Stroke({{320, 200}, {300, 200}, {280, 200}});
        m.Stroke({{350, 100}, {330, 100}, {310, 100}});
        m.Stroke({{200, 225}, {200, 210}, {200, 190}});
        QCOMPARE(m.map->Canvas().Image(), before);

        // A stroke that runs into the box stops there and goes on once both ends are out.
        m.Stroke({{290, 180}, {300, 180}, {310, 180}, {320, 180}, {305, 170}, {295, 170}});
        const QImage &image = m.map->Canvas().Image();
        const QRgb red = MapPaletteColour(PalRed);
        QCOMPARE(m.Pixel(295, 180), red);
        QCOMPARE(m.Pixel(300, 170), red);
        const QRect inset(RasterCanvas::ToPixel(307.6f, 174.0f), RasterCanvas::ToPixel(346, 220));
        QCOMPARE(CountColour(image, red, inset), 0);
        // Nothing joins the last point before the box to the first one after it.
        QCOMPARE(m.Pixel(302.5f, 175), 0xff000000u);
    }

    void noToolDrawsNothing()
    {
        MapWindowFixture m;
        QCOMPARE(m.f.workspace.values.CurrentTool, qint16(0));
        const QImage before = m.map->Canvas().Image().copy();
        m.Stroke({{100, 100}, {120, 110}, {140, 100}});
        QCOMPARE(m.map->Canvas().Image(), before);
    }

    void stationaryFrontPhaseCarriesOver()
    {
        MapWindowFixture m;
        m.Choose("Teitai");
        m.Stroke({{100, 100}, {110, 100}, {120, 100}, {130, 100}, {140, 100}});
        m.Stroke({{100, 120}, {110, 120}, {120, 120}, {130, 120}, {140, 120}, {150, 120}, {160, 120}, {170, 120}});
        const QRgb blue = MapPaletteColour(PalDarkBlue);
        const QRgb red = MapPaletteColour(PalDarkRed);
        for (float x : {105.f, 115.f, 125.f, 135.f})
            QCOMPARE(m.Pixel(x, 100), blue);
        // Moves five and six of the cycle are blue, the next four red, then blue again.
        const QRgb expected[] = {blue, blue, red, red, red, red, blue};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(m.Pixel(105.0f + 10.0f * float(i), 120), expected[i]);
        // The red dot where the colour changes.
        QCOMPARE(m.Pixel(120, 120), red);
    }

    void circleMode()
    {
        MapWindowFixture m;
        m.Choose("Ondan");
        m.Choose("EnMode");
        QVERIFY(m.f.ctx.menus->IsChecked(u"EnMode"_s));
        QCOMPARE(m.f.workspace.values.CurrentTool, qint16(7));
        QCOMPARE(m.View()->cursor().shape(), Qt::CrossCursor);

        // The rubber band leaves no trace: after the release the canvas holds exactly the
        // final circle around the press point through the last end point.
        RasterCanvas expected(m.map->Canvas().Image());
        expected.Circle(200, 100, 20, kGrey);
        expected.SetPoint(150, 100, kGrey); // the radius-0 click below
        m.Stroke({{200, 100}, {205, 104}, {230, 120}, {212, 100}, {220, 100}});
        m.Stroke({{150, 100}});
        QCOMPARE(m.map->Canvas().Image(), expected.Image());

        // Thick isobars draw the final circle 2 pixels wide.
        m.Choose("Futosen");
        QCOMPARE(m.View()->cursor().shape(), Qt::CrossCursor);
        m.Stroke({{100, 150}, {110, 150}});
        QCOMPARE(Thickness(m.map->Canvas().Image(), 100, 138, 143, kGrey), 2);

        // Off again: the isobar tool stays and draws straight lines.
        m.Choose("EnMode");
        QVERIFY(!m.f.ctx.menus->IsChecked(u"EnMode"_s));
        QCOMPARE(m.f.workspace.values.CurrentTool, qint16(7));
        QCOMPARE(m.View()->cursor().shape(), Qt::ArrowCursor);
        m.Choose("Saisen");
        m.Stroke({{250, 60}, {270, 60}});
        QCOMPARE(m.Pixel(260, 60), kGrey);
    }

    void eraserSparesTheMapColours()
    {
        MapWindowFixture m;
        m.Choose("Saisen");
        m.Stroke({{200, 100}, {240, 100}});
        RasterCanvas &canvas = m.map->Canvas();
        const QRgb kept[] = {kDrawingColour, MapPaletteColour(PalDarkCyan), MapPaletteColour(PalDarkGrey)};
        const QRgb erased[] = {MapPaletteColour(PalRed), MapPaletteColour(PalDarkBlue), MapPaletteColour(PalWhite)};
        for (int i = 0; i < 3; ++i) {
            canvas.SetPoint(210 + 5 * float(i), 101, kept[i]);
            canvas.SetPoint(210 + 5 * float(i), 99, erased[i]);
        }

        m.Choose("Eraser");
        QVERIFY(m.map->EraserMode());
        QCOMPARE(m.View()->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(m.f.workspace.values.CurrentTool, qint16(7));
        QList<QPointF> path;
        for (float x = 200; x <= 240; x += 0.5f)
            path.append({x, 100});
        m.Stroke(path);

        for (int i = 0; i < 3; ++i) {
            QCOMPARE(m.Pixel(210 + 5 * float(i), 101), kept[i] | 0xff000000u);
            QCOMPARE(m.Pixel(210 + 5 * float(i), 99), 0xff000000u);
        }
        QCOMPARE(
            CountColour(canvas.Image(), kGrey, QRect(RasterCanvas::ToPixel(201, 98), RasterCanvas::ToPixel(239, 102))),
            0);

        // Any tool item ends eraser mode.
        m.Choose("Uiki");
        QVERIFY(!m.map->EraserMode());
        QCOMPARE(m.View()->cursor().shape(), Qt::ArrowCursor);
    }

    // The pointer reports a fast move with a few far-apart positions: the eraser still
    // clears the whole way, as much as a slow move over every pixel would.
    void eraserLeavesABandOnAFastMove_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::newRow("across") << QPointF(40, 100) << QPointF(260, 100);
        QTest::newRow("slanting") << QPointF(40, 100) << QPointF(260, 112);
        QTest::newRow("diagonal, backwards") << QPointF(220, 190) << QPointF(60, 30);
        QTest::newRow("down") << QPointF(150, 20) << QPointF(150, 200);
    }

    void eraserLeavesABandOnAFastMove()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        MapWindowFixture m;
        m.Choose("Eraser");
        // Hand drawing all over, with the map's own colours here and there along the way.
        QImage &image = m.map->Canvas().Image();
        image.fill(kGrey);
        const QRgb kept[] = {kDrawingColour, MapPaletteColour(PalDarkCyan), MapPaletteColour(PalDarkGrey)};
        QList<QPoint> spared;
        for (int i = 0; i <= 40; ++i) {
            const QPointF p = from + (to - from) * (i / 40.0) + QPointF(i % 3 - 1, i % 2);
            spared << RasterCanvas::ToPixel(float(p.x()), float(p.y()));
            image.setPixel(spared.last(), kept[i % 3]);
        }
        const QImage drawn = image.copy();

        // Press, three far moves, release; and the same way slowly.
        const QList<QPointF> way = {from, from + (to - from) * 0.3, from + (to - from) * 0.8, to};
        QList<QPoint> wayOnScreen;
        for (const QPointF &p : way)
            wayOnScreen << m.At(float(p.x()), float(p.y()));
        SlowStroke(m.View(), wayOnScreen);
        const QImage slow = image.copy();
        image = drawn;
        m.Stroke(way);
        const QImage &fast = image;

        int missed = 0, beyond = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb before = drawn.pixel(x, y);
                const QRgb after = fast.pixel(x, y);
                if (slow.pixel(x, y) != before && after == before)
                    ++missed;
                // The square reaches 2 map units each way from the pointer.
                if (after != before && DistanceToSegment({x, y}, from, to) > 2.0 * std::sqrt(2.0) + 0.5)
                    ++beyond;
            }
        }
        QCOMPARE(missed, 0);
        QCOMPARE(beyond, 0);
        for (const QPoint &p : spared)
            QCOMPARE(fast.pixel(p), drawn.pixel(p));
        // The way itself, pixel by pixel, is black.
        const int steps = 4 * int(std::hypot(to.x() - from.x(), to.y() - from.y()));
        for (int i = 0; i <= steps; ++i) {
            const QPointF p = from + (to - from) * (double(i) / steps);
            const QPoint px = RasterCanvas::ToPixel(float(p.x()), float(p.y()));
            if (!spared.contains(px))
                QCOMPARE(fast.pixel(px), 0xff000000u);
        }
    }

    // The Draw menu is enabled before the map window was ever opened: what is chosen then
    // holds when the map opens, and again when it is closed and opened once more.
    void toolChosenBeforeTheMapWasOpened_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("eraser");
        QTest::addColumn<Qt::CursorShape>("pointer");
        QTest::newRow("nothing") << QStringList{} << false << Qt::ArrowCursor;
        QTest::newRow("eraser") << QStringList{u"Eraser"_s} << true << Qt::BitmapCursor;
        QTest::newRow("eraser, redraw") << QStringList{u"Eraser"_s, u"Redraw"_s} << true << Qt::BitmapCursor;
        QTest::newRow("eraser, then a front") << QStringList{u"Eraser"_s, u"Ondan"_s} << false << Qt::ArrowCursor;
        QTest::newRow("circle mode") << QStringList{u"EnMode"_s} << false << Qt::CrossCursor;
        QTest::newRow("circle mode, then the eraser")
            << QStringList{u"EnMode"_s, u"Eraser"_s} << true << Qt::BitmapCursor;
    }

    void toolChosenBeforeTheMapWasOpened()
    {
        QFETCH(QStringList, items);
        QFETCH(bool, eraser);
        QFETCH(Qt::CursorShape, pointer);
        MapWindowFixture m(true, false);
        const QImage stored = m.StoredPicture();
        for (const QString &item : items)
            m.main.MenuAction(item)->trigger();
        // Nothing opened, asked or drawn ("Redraw" has no map to draw).
        QVERIFY(m.main.MdiArea()->subWindowList().isEmpty());
        QVERIFY(m.f.prompts.shown.isEmpty());
        QCOMPARE(m.StoredPicture(), stored);

        for (int opening = 0; opening < 2; ++opening) {
            QVERIFY(m.Open());
            QCOMPARE(m.map->EraserMode(), eraser);
            QCOMPARE(m.View()->cursor().shape(), pointer);
            QVERIFY(m.main.CloseChildWindow(u"Form6"_s));
        }

        // The eraser chosen then erases.
        m.Open();
        m.map->Canvas().Image().fill(kGrey);
        m.Stroke({{215, 100}, {216, 100}, {217, 100}});
        QCOMPARE(m.Pixel(216, 100) == 0xff000000u, eraser);
    }

    void eraserWithoutItsCursorFile()
    {
        MapWindowFixture m(false);
        m.Choose("Saisen");
        m.Stroke({{200, 100}, {240, 100}});
        m.Choose("Eraser");
        QVERIFY(m.map->EraserMode());
        QCOMPARE(m.View()->cursor().shape(), Qt::CrossCursor);
        m.Stroke({{215, 100}, {216, 100}, {217, 100}});
        QCOMPARE(m.Pixel(216, 100), 0xff000000u);
        QVERIFY(m.f.prompts.shown.isEmpty());
    }

    void zoomKeepsPointerPositionsExact()
    {
        MapWindowFixture m;
        m.Choose("Temperature");
        QTest::keyClick(m.View(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(m.View(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(m.View()->Zoom(), 3);
        QCOMPARE(m.View()->size(), QSize(2400, 1620));
        // Every widget pixel of one image pixel lands on that image pixel.
        for (int dx = 0; dx < 3; ++dx) {
            const QPointF p = m.View()->WidgetToMap(QPointF(3 * 459 + dx, 3 * 240 + 2));
            QCOMPARE(RasterCanvas::ToPixel(float(p.x()), float(p.y())), QPoint(459, 240));
        }
        m.Stroke({{200, 100}, {220, 100}});
        QCOMPARE(m.Pixel(210, 100), MapPaletteColour(PalRed));
        QCOMPARE(m.map->Canvas().Image().size(), QSize(800, 540));
        QTest::keyClick(m.View(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(m.View()->Zoom(), 1);
    }

private:
    QTemporaryDir m_settings;
};

QTEST_MAIN(TestMapWindow)
#include "test_map_window.moc"
