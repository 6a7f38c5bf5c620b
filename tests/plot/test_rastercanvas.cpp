#include "plot/BaseMap.h"
#include "plot/MapPalette.h"
#include "plot/Projection.h"
#include "plot/RasterCanvas.h"
#include "support/TestFiles.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>

namespace {
const QRgb kOrange = qRgb(255, 128, 0);
const QRgb kBlack = qRgb(0, 0, 0);

// The set of colours in the image.
QSet<QRgb> Colours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// Smallest rectangle holding every pixel of the colour.
QRect Extent(const QImage &image, QRgb colour)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                r |= QRect(x, y, 1, 1);
    return r;
}

// 4-connected flood over black pixels from start; true when it reaches the border.
bool LeaksToBorder(const QImage &image, QPoint start)
{
    QImage seen(image.size(), QImage::Format_Mono);
    seen.fill(0);
    QList<QPoint> todo{start};
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        if (!image.rect().contains(p) || seen.pixelIndex(p) || image.pixel(p) != kBlack)
            continue;
        if (p.x() == 0 || p.y() == 0 || p.x() == image.width() - 1 || p.y() == image.height() - 1)
            return true;
        seen.setPixel(p, 1);
        todo << p + QPoint(1, 0) << p - QPoint(1, 0) << p + QPoint(0, 1) << p - QPoint(0, 1);
    }
    return false;
}

QString ShippedMap()
{
    return SourceDir() + QStringLiteral("/data/JAPANMAP.DAT");
}
} // namespace

class TestRasterCanvas : public QObject
{
    Q_OBJECT
private slots:
    void pixelRule_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("origin") << 0.0f << 0.0f << QPoint(0, 0);
        QTest::newRow("one unit") << 1.0f << 1.0f << QPoint(2, 2);
        QTest::newRow("10, 20") << 10.0f << 20.0f << QPoint(23, 48);
        QTest::newRow("frame corner") << 346.0f << 220.0f << QPoint(794, 529);
        QTest::newRow("just left of zero") << -0.2f << -0.2f << QPoint(0, 0);
        QTest::newRow("negative") << -1.0f << -1.0f << QPoint(-2, -2);
    }
    void pixelRule()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(QPoint, pixel);
        QCOMPARE(RasterCanvas::ToPixel(x, y), pixel);
        RasterCanvas canvas;
        canvas.SetPoint(x, y, kOrange);
        const bool inside = canvas.Image().rect().contains(pixel);
        if (inside)
            QCOMPARE(canvas.Image().pixel(pixel), kOrange);
        QCOMPARE(canvas.Point(x, y), inside ? kOrange : kBlack);
    }

    // Every dot of a 16 x 16 glyph (columns 1/2.3, rows 1/2.4 unit apart) gets its own
    // pixel at ordinary origins; rows never share a pixel, columns only rarely.
    void glyphDotsLandPixelForPixel()
    {
        RasterCanvas canvas;
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < 16; ++col)
                canvas.SetPoint(10.0f + float(col) / 2.3f, 20.0f + float(row) / 2.4f, kOrange);
        const QPoint corner = RasterCanvas::ToPixel(10.0f, 20.0f);
        QCOMPARE(Extent(canvas.Image(), kOrange), QRect(corner, QSize(16, 16)));
        for (int y = corner.y(); y < corner.y() + 16; ++y)
            for (int x = corner.x(); x < corner.x() + 16; ++x)
                QCOMPARE(canvas.Image().pixel(x, y), kOrange);

        int mergedColumns = 0;
        int origins = 0;
        for (float origin = 0.0f; origin < 20.0f; origin += 0.01f, ++origins) {
            QSet<int> columns;
            QSet<int> rows;
            for (int k = 0; k < 16; ++k) {
                columns.insert(RasterCanvas::ToPixelX(origin + float(k) / 2.3f));
                rows.insert(RasterCanvas::ToPixelY(origin + float(k) / 2.4f));
            }
            QCOMPARE(rows.size(), 16);
            if (columns.size() < 16)
                ++mergedColumns;
        }
        QVERIFY2(mergedColumns * 100 < origins * 3, qPrintable(QString::number(mergedColumns)));
    }

    // Lines, boxes and circles use only the exact colour: no antialiasing.
    void exactColours()
    {
        RasterCanvas canvas;
        canvas.Line(3.3f, 7.7f, 200.1f, 101.9f, kOrange);
        canvas.Circle(150.0f, 100.0f, 33.3f, kOrange, 1.04f);
        canvas.SetPenWidth(3);
        canvas.Line(10.0f, 200.0f, 300.0f, 130.0f, kOrange);
        canvas.Circle(250.0f, 60.0f, 20.0f, kOrange);
        canvas.SetPenWidth(1);
        canvas.FillBox(300.5f, 10.2f, 320.7f, 30.9f, kOrange);
        QCOMPARE(Colours(canvas.Image()), (QSet<QRgb>{kBlack, kOrange}));
    }

    void lineEndsOnItsPixels()
    {
        RasterCanvas canvas;
        canvas.Line(10.0f, 20.0f, 40.0f, 30.0f, kOrange);
        const QPoint a = RasterCanvas::ToPixel(10.0f, 20.0f);
        const QPoint b = RasterCanvas::ToPixel(40.0f, 30.0f);
        QCOMPARE(Extent(canvas.Image(), kOrange), QRect(a, b));
        int count = 0;
        for (int x = a.x(); x <= b.x(); ++x)
            for (int y = a.y(); y <= b.y(); ++y)
                count += canvas.Image().pixel(x, y) == kOrange;
        QCOMPARE(count, b.x() - a.x() + 1); // one pixel per column on a flat line
    }

    void boxIncludesBothCorners()
    {
        RasterCanvas canvas;
        canvas.FillBox(20.0f, 30.0f, 10.0f, 10.0f, kOrange);
        const QPoint a = RasterCanvas::ToPixel(10.0f, 10.0f);
        const QPoint b = RasterCanvas::ToPixel(20.0f, 30.0f);
        QCOMPARE(Extent(canvas.Image(), kOrange), QRect(a, b));
        QCOMPARE(canvas.Point(15.0f, 20.0f), kOrange);
    }

    // The circle rule: r in horizontal units (r x 2.296 px); aspect a > 1 keeps the
    // vertical semi-axis and divides the horizontal one by a; aspect < 1 flattens.
    void circleGeometry_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<float>("aspect");
        QTest::addColumn<int>("halfWidth");
        QTest::addColumn<int>("halfHeight");
        QTest::newRow("round") << 20.0f << 1.0f << 46 << 46;          // 45.92 px both ways
        QTest::newRow("aspect 2") << 20.0f << 2.0f << 23 << 46;       // 22.96 across
        QTest::newRow("aspect 1.04") << 50.0f << 1.04f << 110 << 115; // 110.38, 114.8
        QTest::newRow("aspect 0.5") << 20.0f << 0.5f << 46 << 23;
        QTest::newRow("small station circle") << 1.0f << 1.0f << 2 << 2;
    }
    void circleGeometry()
    {
        QFETCH(float, r);
        QFETCH(float, aspect);
        QFETCH(int, halfWidth);
        QFETCH(int, halfHeight);
        RasterCanvas canvas;
        canvas.Circle(150.0f, 110.0f, r, kOrange, aspect);
        const QPoint c = RasterCanvas::ToPixel(150.0f, 110.0f);
        QCOMPARE(Extent(canvas.Image(), kOrange),
                 QRect(QPoint(c.x() - halfWidth, c.y() - halfHeight), QPoint(c.x() + halfWidth, c.y() + halfHeight)));
        QCOMPARE(canvas.Image().pixel(c), kBlack);  // transparent fill mode: outline only
        QVERIFY(!LeaksToBorder(canvas.Image(), c)); // the outline is closed
    }

    void solidFill()
    {
        RasterCanvas canvas;
        canvas.SetFillMode(MapCanvas::FillMode::Solid);
        canvas.Circle(100.0f, 100.0f, 10.0f, kOrange);
        const QPoint c = RasterCanvas::ToPixel(100.0f, 100.0f);
        for (int dx = -20; dx <= 20; ++dx)
            QCOMPARE(canvas.Image().pixel(c + QPoint(dx, 0)), kOrange);
        QCOMPARE(canvas.Image().pixel(c + QPoint(0, 24)), kBlack);
    }

    // A dotted exclusive-or rubber band drawn twice leaves the picture as it was.
    void xorRubberBandRestores()
    {
        RasterCanvas canvas;
        DrawParallels(canvas);
        canvas.FillBox(100.0f, 100.0f, 120.0f, 120.0f, kOrange);
        const QImage before = canvas.Image().copy();
        canvas.SetXorMode(true);
        canvas.SetDotted(true);
        for (int pass = 0; pass < 2; ++pass) {
            canvas.Line(50.0f, 50.0f, 150.0f, 130.0f, qRgb(255, 255, 255));
            canvas.FillBox(90.0f, 90.0f, 110.0f, 110.0f, qRgb(255, 255, 255));
            canvas.Circle(200.0f, 80.0f, 12.0f, qRgb(255, 255, 255));
            if (pass == 0)
                QVERIFY(canvas.Image() != before);
        }
        QCOMPARE(canvas.Image(), before);
    }

    void dottedLineSkipsEveryOtherPixel()
    {
        RasterCanvas canvas;
        canvas.SetDotted(true);
        canvas.Line(10.0f, 10.0f, 30.0f, 10.0f, kOrange);
        const QPoint a = RasterCanvas::ToPixel(10.0f, 10.0f);
        const QPoint b = RasterCanvas::ToPixel(30.0f, 10.0f);
        for (int x = a.x(); x <= b.x(); ++x)
            QCOMPARE(canvas.Image().pixel(x, a.y()), (x - a.x()) % 2 == 0 ? kOrange : kBlack);
    }

    void dirtyRectCoversChanges()
    {
        RasterCanvas canvas;
        QVERIFY(canvas.TakeDirtyRect().isEmpty());
        canvas.Line(10.0f, 10.0f, 20.0f, 15.0f, kOrange);
        canvas.SetPoint(100.0f, 100.0f, kOrange);
        const QRect dirty = canvas.TakeDirtyRect();
        QVERIFY(dirty.contains(Extent(canvas.Image(), kOrange)));
        QVERIFY(canvas.TakeDirtyRect().isEmpty());
    }

    // Absurd coordinates from a damaged file neither crash nor hang nor draw.
    void hostileCoordinates()
    {
        RasterCanvas canvas;
        const float big = std::numeric_limits<float>::max();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        canvas.Line(-big, -big, big, big, kOrange); // crosses the image: clipped, drawn
        // The clipped diagonal x = y (map units) leaves exactly its pixels: it is
        // steep in pixels, so one per row, each on the line through the origin.
        const QImage &image = canvas.Image();
        int drawn = 0;
        for (int py = 0; py < image.height(); ++py) {
            const double onLine = py / kPixelsPerUnitY * kPixelsPerUnitX;
            for (int px = 0; px < image.width(); ++px) {
                if (image.pixel(px, py) != kOrange)
                    continue;
                ++drawn;
                QVERIFY2(std::abs(px - onLine) <= 1.0, qPrintable(QStringLiteral("%1,%2").arg(px).arg(py)));
            }
        }
        QCOMPARE(drawn, image.height());
        const QImage diagonal = image.copy();

        canvas.Line(nan, 0.0f, 10.0f, 10.0f, kOrange);
        canvas.Circle(big, 0.0f, 10.0f, kOrange);
        canvas.Circle(0.0f, 0.0f, big, kOrange);
        canvas.Circle(0.0f, 0.0f, nan, kOrange);
        canvas.FillBox(-big, -big, nan, big, kOrange);
        canvas.SetPoint(nan, big, kOrange);
        QCOMPARE(canvas.Point(nan, nan), kBlack);
        // None of the others drew anything.
        QCOMPARE(canvas.Image(), diagonal);

        // A line from inside the image to a point near the float limit starts where it should.
        RasterCanvas outward;
        outward.Line(10.0f, 10.0f, big, big, kOrange);
        QCOMPARE(outward.Image().pixel(RasterCanvas::ToPixel(10.0f, 10.0f)), kOrange);
        QCOMPARE(Extent(outward.Image(), kOrange).bottom(), outward.Image().height() - 1);
    }

    // After the base map nothing shows right of x = 346 or below y = 220, whatever the
    // canvas size up to 1280 x 1024 units.
    void baseMapStaysInFrame_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("reference canvas") << QSize(800, 540);
        QTest::newRow("1280 x 1024 units") << QSize(2939, 2461);
    }
    void baseMapStaysInFrame()
    {
        QFETCH(QSize, size);
        RasterCanvas canvas(size);
        const auto error = DrawBaseMap(canvas, ShippedMap());
        QVERIFY2(!error, error ? qPrintable(error->ToString()) : "");
        const QImage &image = canvas.Image();
        const int right = RasterCanvas::ToPixelX(346.0f);
        const int bottom = RasterCanvas::ToPixelY(220.0f);
        for (int y = 0; y < image.height(); ++y)
            for (int x = (y >= bottom ? 0 : right); x < image.width(); ++x)
                QVERIFY2(image.pixel(x, y) == kBlack, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        QCOMPARE(Colours(image), (QSet<QRgb>{kBlack, MapPaletteColour(PalDarkCyan), MapPaletteColour(PalDarkGrey)}));
    }

    // The coast is where the projection puts it: a coast pixel near each cape, and the
    // parallels drawn as circles cross the projection's meridian 140 E at their latitude.
    void baseMapMeetsProjection_data()
    {
        QTest::addColumn<float>("lon");
        QTest::addColumn<float>("lat");
        QTest::newRow("Cape Soya") << 141.94f << 45.52f;
        QTest::newRow("Cape Inubo") << 140.87f << 35.71f;
        QTest::newRow("Cape Muroto") << 134.18f << 33.25f;
        QTest::newRow("Cape Sata") << 130.66f << 31.00f;
        QTest::newRow("Busan") << 129.04f << 35.10f;
        QTest::newRow("Eluanbi, Taiwan") << 120.85f << 21.90f;
        QTest::newRow("Cape Lopatka, Kamchatka") << 156.67f << 50.87f;
        QTest::newRow("Hachijojima") << 139.79f << 33.10f;
        QTest::newRow("Chichijima") << 142.20f << 27.08f;
    }
    void baseMapMeetsProjection()
    {
        QFETCH(float, lon);
        QFETCH(float, lat);
        RasterCanvas canvas;
        QVERIFY(!DrawBaseMap(canvas, ShippedMap()));
        float x = lon;
        float y = lat;
        LatLonToMap(x, y);
        const QPoint p = RasterCanvas::ToPixel(x, y);
        bool found = false;
        for (int dy = -4; dy <= 4 && !found; ++dy)
            for (int dx = -4; dx <= 4 && !found; ++dx)
                found = canvas.Image().pixel(p + QPoint(dx, dy)) == MapPaletteColour(PalDarkCyan);
        QVERIFY2(found, qPrintable(QStringLiteral("no coast within 4 px of %1,%2").arg(p.x()).arg(p.y())));
    }

    void parallelsMeetProjection()
    {
        RasterCanvas canvas;
        DrawParallels(canvas);
        for (const float latitude : {20.0f, 30.0f, 40.0f, 50.0f}) {
            for (const float longitude : {120.0f, 140.0f, 160.0f}) {
                float x = longitude;
                float y = latitude;
                LatLonToMap(x, y);
                const QPoint p = RasterCanvas::ToPixel(x, y);
                bool found = false;
                for (int dy = -4; dy <= 4 && !found; ++dy)
                    found = canvas.Image().pixel(p + QPoint(0, dy)) == MapPaletteColour(PalDarkGrey);
                QVERIFY2(found, qPrintable(QStringLiteral("%1N %2E").arg(latitude).arg(longitude)));
            }
        }
    }
};

QTEST_MAIN(TestRasterCanvas)
#include "test_rastercanvas.moc"
