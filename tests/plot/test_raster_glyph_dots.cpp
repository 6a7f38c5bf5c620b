#include "document/DocumentReader.h"
#include "document/SharedValues.h"
#include "document/WeatherDocument.h"
#include "plot/Glyphs.h"
#include "plot/PlotWeatherMap.h"
#include "plot/RasterCanvas.h"
#include "support/PlotFixture.h"
#include "support/TestFiles.h"

#include <QTest>

#include <array>
#include <cmath>
#include <limits>

// The raster canvas places glyph dots its own way, converting each column and row
// once; the result must be pixel for pixel that of one SetPoint per dot.
namespace {

constexpr QRgb kOrange = 0xffff8000u;

// A raster canvas that draws glyphs one SetPoint per dot.
class DotByDotCanvas : public RasterCanvas
{
public:
    using RasterCanvas::RasterCanvas;
    void DrawGlyphDots(const GlyphBuffer &glyph, float x, float y, QRgb colour) override
    {
        DrawGlyphDotByDot(*this, glyph, x, y, colour);
    }
};

// A raster canvas that leaves glyphs out.
class NoGlyphCanvas : public RasterCanvas
{
public:
    void DrawGlyphDots(const GlyphBuffer &, float, float, QRgb) override {}
};

// Every glyph of both fonts, a full 16 x 16 block and a checkerboard (neighbouring
// dots that may share a pixel).
QList<GlyphBuffer> AllGlyphs()
{
    QList<GlyphBuffer> glyphs;
    const QString digits = QStringLiteral("0123456789-");
    const QString chars = QStringLiteral("0123456789kmh/s-.");
    for (QChar c : digits) {
        GlyphBuffer g;
        LoadDigitGlyph(QString(c), g);
        glyphs.append(g);
    }
    for (QChar c : chars) {
        GlyphBuffer g;
        LoadCharGlyph(QString(c), g);
        glyphs.append(g);
    }
    GlyphBuffer full;
    full.rows.fill(0xFFFF);
    glyphs.append(full);
    GlyphBuffer checker;
    for (std::size_t r = 0; r < checker.rows.size(); ++r)
        checker.rows[r] = r % 2 == 0 ? 0xAAAA : 0x5555;
    glyphs.append(checker);
    return glyphs;
}

QString Where(const QImage &a, const QImage &b)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("first difference at pixel (%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
        }
    }
    return QStringLiteral("sizes or formats differ");
}

} // namespace

class TestRasterGlyphDots : public QObject
{
    Q_OBJECT

private slots:
    void samplePassGivesTheSamePixels_data()
    {
        QTest::addColumn<bool>("exclusiveOr");
        QTest::newRow("plain") << false;
        QTest::newRow("exclusive or") << true;
    }
    void samplePassGivesTheSamePixels()
    {
        QFETCH(bool, exclusiveOr);
        WeatherDocument doc;
        QCOMPARE(ReadDocumentData(doc, SourceDir() + QStringLiteral("/data/examples/winter.nbf")).outcome,
                 ReadResult::Read);
        const PlotFiles files = InstalledDataFiles();
        RasterCanvas fast;
        DotByDotCanvas reference;
        fast.SetXorMode(exclusiveOr);
        reference.SetXorMode(exclusiveOr);
        const std::array<qint16, 3> modes{1, 0, 1}; // draw, erase, draw again over what erasing left
        for (qint16 mode : modes) {
            const PlotResult a = PlotWeatherMap(fast, doc, files, mode, kDrawingColour);
            const PlotResult b = PlotWeatherMap(reference, doc, files, mode, kDrawingColour);
            QCOMPARE(a.status, PlotResult::Completed);
            QCOMPARE(b.status, PlotResult::Completed);
            QVERIFY2(fast.Image() == reference.Image(), qPrintable(Where(fast.Image(), reference.Image())));
            QCOMPARE(fast.TakeDirtyRect(), reference.TakeDirtyRect());
        }
        // The pass drew glyphs at all: a canvas that drew none would differ.
        NoGlyphCanvas none;
        none.SetXorMode(exclusiveOr);
        PlotWeatherMap(none, doc, files, 1, kDrawingColour);
        RasterCanvas again;
        again.SetXorMode(exclusiveOr);
        PlotWeatherMap(again, doc, files, 1, kDrawingColour);
        QVERIFY(none.Image() != again.Image());
    }

    void oddOriginsGiveTheSamePixels_data()
    {
        QTest::addColumn<bool>("exclusiveOr");
        QTest::newRow("plain") << false;
        QTest::newRow("exclusive or") << true;
    }
    void oddOriginsGiveTheSamePixels()
    {
        QFETCH(bool, exclusiveOr);
        const QList<GlyphBuffer> glyphs = AllGlyphs();
        // Negative, fractional, on and across the edges of a small canvas, beyond it.
        QList<float> origins;
        for (float v = -9.0f; v <= 24.0f; v += 0.37f)
            origins.append(v);
        origins.append({-0.2178f, 0.2178f, 0.4355f, 6.9686f, 7.1864f, -1e9f, 1e9f, 123456.7f, -3.0e38f, 3.0e38f,
                        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()});
        // Origins within the drift of a pixel phase, where neighbouring columns share a pixel.
        for (int k = 0; k < 40; ++k)
            origins.append(3.0f + static_cast<float>(k) * 0.0011f);
        int glyphIndex = 0;
        for (const GlyphBuffer &glyph : glyphs) {
            RasterCanvas fast(QSize(40, 36));
            DotByDotCanvas reference(QSize(40, 36));
            fast.SetXorMode(exclusiveOr);
            reference.SetXorMode(exclusiveOr);
            for (float x : origins) {
                for (float y : origins) {
                    // A colour per glyph, so that a dot of the wrong glyph shows.
                    const QRgb colour = 0xff000000u | ((static_cast<quint32>(glyphIndex) * 2654435761u) & 0xffffffu);
                    DrawGlyph(fast, glyph, x, y, colour);
                    DrawGlyph(reference, glyph, x, y, colour);
                    if (fast.Image() != reference.Image())
                        QFAIL(qPrintable(QStringLiteral("glyph %1 at (%2, %3): %4")
                                             .arg(glyphIndex)
                                             .arg(double(x))
                                             .arg(double(y))
                                             .arg(Where(fast.Image(), reference.Image()))));
                    QCOMPARE(fast.TakeDirtyRect(), reference.TakeDirtyRect());
                }
            }
            ++glyphIndex;
        }
    }

    void sharedPixelIsDrawnTwiceInExclusiveOr()
    {
        // At this origin columns 0 and 1 of the full block fall on one pixel: drawn by
        // exclusive or twice, it is back to black, as with two SetPoint calls.
        GlyphBuffer glyph;
        glyph.rows[0] = 0xC000; // columns 0 and 1
        float x = -1.0f;
        for (float candidate = 0.0f; candidate < 2.0f; candidate += 0.0001f) {
            if (RasterCanvas::ToPixelX(GlyphColumnX(candidate, 0)) ==
                RasterCanvas::ToPixelX(GlyphColumnX(candidate, 1))) {
                x = candidate;
                break;
            }
        }
        QVERIFY(x >= 0.0f);
        RasterCanvas canvas(QSize(16, 16));
        canvas.SetXorMode(true);
        DrawGlyph(canvas, glyph, x, 1.0f, kOrange);
        const QPoint p = RasterCanvas::ToPixel(GlyphColumnX(x, 0), 1.0f);
        QCOMPARE(canvas.Image().pixel(p), 0xff000000u);
        QCOMPARE(canvas.TakeDirtyRect(), QRect(p, QSize(1, 1)));
    }

    void dirtyRectangleGrowsAsWithSetPoint()
    {
        RasterCanvas canvas(QSize(100, 100));
        GlyphBuffer glyph;
        LoadCharGlyph(QStringLiteral("8"), glyph);
        DrawGlyph(canvas, glyph, 10.0f, 10.0f, kOrange);
        const QRect first = canvas.TakeDirtyRect();
        QVERIFY(!first.isEmpty());
        // Nothing on the canvas: nothing changed.
        DrawGlyph(canvas, glyph, -50.0f, 10.0f, kOrange);
        QCOMPARE(canvas.TakeDirtyRect(), QRect());
        // Two glyphs: one rectangle around both.
        DrawGlyph(canvas, glyph, 10.0f, 10.0f, kOrange);
        DrawGlyph(canvas, glyph, 30.0f, 20.0f, kOrange);
        const QRect both = canvas.TakeDirtyRect();
        QCOMPARE(both.topLeft(), first.topLeft());
        QVERIFY(both.right() > first.right() + 40 && both.bottom() > first.bottom() + 20);
    }
};

QTEST_GUILESS_MAIN(TestRasterGlyphDots)
#include "test_raster_glyph_dots.moc"
