#include "analysis/Delaunay.h"
#include "analysis/MapCheck.h"
#include "analysis/PressureAnalysis.h"
#include "plot/MapGeometry.h"
#include "plot/MapPalette.h"
#include "plot/PlotWeatherMap.h"
#include "plot/RasterCanvas.h"
#include "plot/StationPositions.h"
#include "support/AnalysisFixture.h"
#include "support/PlotFixture.h"

#include <QTest>
#include <cmath>

// "Check my map": crossings along a segment, pairs of stations, winds.
namespace {

const QRgb kGrey = MapPaletteColour(PalLightGrey);

// The map point of a pixel centre.
QPointF Pixel(double x, double y)
{
    return {x / kPixelsPerUnitX, y / kPixelsPerUnitY};
}

QImage Black()
{
    QImage image(kCanvasPixels, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

QString Name(const ObservationSource &s)
{
    return ObservationKindName(s.kind) + ":" + QString::number(s.entry + 1);
}

} // namespace

class TestMapCheck : public QObject
{
    Q_OBJECT
    StationPositionTable m_positions;

private slots:
    void initTestCase() { QVERIFY(!StationPositionTable::Read(InstalledDataFiles().stationPositions, m_positions)); }

    void crossings()
    {
        QImage image = Black();
        // Nothing drawn: no crossing.
        QCOMPARE(CountCrossings(image, Pixel(50, 50), Pixel(150, 150)), 0);

        // An anti-diagonal one-pixel line (x + y = 201) and a segment along the diagonal
        // through pixel centres: it passes the line only through pixel corners, between
        // (100, 101) and (101, 100). Still one crossing.
        for (int x = 0; x <= 201; ++x)
            image.setPixel(x, 201 - x, kGrey);
        QCOMPARE(CountCrossings(image, Pixel(50, 50), Pixel(150, 150)), 1);
        QCOMPARE(CountCrossings(image, Pixel(150, 150), Pixel(50, 50)), 1);
        // A segment at another angle, and one that ends before the line.
        QCOMPARE(CountCrossings(image, Pixel(40, 90), Pixel(160, 130)), 1);
        QCOMPARE(CountCrossings(image, Pixel(40, 90), Pixel(80, 100)), 0);

        // Lines drawn by the canvas (Bresenham), crossed by segments at many angles: one each.
        RasterCanvas canvas;
        canvas.Line(float(Pixel(300, 100).x()), float(Pixel(300, 100).y()), float(Pixel(420, 210).x()),
                    float(Pixel(420, 210).y()), kGrey);
        // (Segments within 20° of the line's own direction may touch it more than once.)
        const double along = std::atan2(110.0, 120.0);
        for (int k = 0; k < 40; ++k) {
            const double angle = k * M_PI / 40.0 + 0.01;
            if (std::abs(std::remainder(angle - along, M_PI)) < 20.0 * M_PI / 180.0)
                continue;
            const QPointF a = Pixel(360 + 40 * std::cos(angle), 155 + 40 * std::sin(angle));
            const QPointF b = Pixel(360 - 40 * std::cos(angle), 155 - 40 * std::sin(angle));
            QCOMPARE(CountCrossings(canvas.Image(), a, b), 1);
        }
    }

    void runs_data()
    {
        QTest::addColumn<QList<int>>("columns"); // grey columns crossed by a horizontal segment
        QTest::addColumn<int>("crossings");
        QTest::newRow("one line") << QList<int>{100} << 1;
        QTest::newRow("a thick line") << QList<int>{100, 101} << 1;
        QTest::newRow("a gap of one pixel") << QList<int>{100, 102} << 1;
        QTest::newRow("a gap of two pixels") << QList<int>{100, 103} << 2;
        QTest::newRow("three lines") << QList<int>{60, 100, 140} << 3;
    }
    void runs()
    {
        QFETCH(QList<int>, columns);
        QFETCH(int, crossings);
        QImage image = Black();
        for (const int x : columns)
            for (int y = 0; y < 200; ++y)
                image.setPixel(x, y, kGrey);
        QCOMPARE(CountCrossings(image, Pixel(20, 100.2), Pixel(180, 100.2)), crossings);
    }

    void delaunay()
    {
        // A square with its centre: four sides and four spokes; nothing for a line of points.
        const auto edges = DelaunayEdges({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {50, 50}});
        QCOMPARE(int(edges.size()), 8);
        for (int k = 0; k < 4; ++k)
            QVERIFY(std::find(edges.begin(), edges.end(), std::pair{k, 4}) != edges.end());
        QVERIFY(DelaunayEdges({{0, 0}, {100, 0}, {200, 0}}).empty());
        QVERIFY(DelaunayEdges({{0, 0}, {100, 0}}).empty());
        // A point given twice takes part once.
        QCOMPARE(int(DelaunayEdges({{0, 0}, {100, 0}, {0, 100}, {0, 100}}).size()), 3);
    }

    void drawnIsobarsAgree_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("968 hPa low and 1032 hPa high") << 0;
        QTest::newRow("trough") << 1;
    }
    void drawnIsobarsAgree()
    {
        QFETCH(int, which);
        const PressureField field = which == 0 ? LowAndHighField() : TroughField();
        const PressureAnalysis analysis = AnalysePressure(DocumentFromField(field));
        const QImage picture = IsobarPicture(field);
        const MapCheck check = CheckMap(analysis, m_positions, picture);
        qInfo("%d isobar pixels, %d pairs checked, %d pair findings, %d wind findings", check.isobarPixels,
              check.pairsChecked, int(check.pairs.size()), int(check.winds.size()));
        for (const PairFinding &p : check.pairs)
            qInfo("  pair %s %s %.0f %.0f expected %d unsure %d seen %d", qPrintable(Name(p.a)), qPrintable(Name(p.b)),
                  p.hPaA, p.hPaB, p.expected, p.unsure, p.seen);
        QVERIFY(check.isobarPixels > 1000);
        QVERIFY(check.pairsChecked > 100);
        QVERIFY(int(check.pairs.size()) * 50 <= check.pairsChecked); // at most 2 %
        // The winds blow as the field makes them: none towards high pressure.
        QVERIFY(check.winds.empty());
    }

    void missingIsobarFound()
    {
        // The 1004 hPa isobar of the low left out west of 140°E (x < 154): every pair
        // there that must be crossed by it is a finding, naming that level.
        const PressureField field = LowAndHighField();
        const PressureAnalysis analysis = AnalysePressure(DocumentFromField(field));
        const double west = 154.0;
        const QImage picture =
            IsobarPicture(field, [&](int level, QPointF p) { return level != 1004 || p.x() >= west; });
        const MapCheck full = CheckMap(analysis, m_positions, IsobarPicture(field));
        const MapCheck check = CheckMap(analysis, m_positions, picture);
        int straddling = 0;
        for (const PairFinding &p : check.pairs) {
            const bool before = std::any_of(full.pairs.begin(), full.pairs.end(),
                                            [&](const PairFinding &q) { return q.a == p.a && q.b == p.b; });
            if (before)
                continue;
            // Every new finding misses the 1004 hPa line in the west.
            QVERIFY2(std::find(p.levels.begin(), p.levels.end(), 1004) != p.levels.end(), qPrintable(Name(p.a)));
            QVERIFY(p.segment.x1() < west || p.segment.x2() < west);
            QCOMPARE(p.seen, p.expected - 1);
            ++straddling;
        }
        qInfo("%d pairs miss the 1004 hPa isobar", straddling);
        QVERIFY(straddling >= 4);
    }

    void noIsobars()
    {
        const PressureAnalysis analysis = AnalysePressure(DocumentFromField(TroughField()));
        const MapCheck check = CheckMap(analysis, m_positions, Black());
        QVERIFY(!check.HasIsobars());
        QCOMPARE(check.pairsChecked, 0);
        QVERIFY(check.pairs.empty());
        // Colours close to the isobars' are not isobars.
        QImage nearly = Black();
        nearly.fill(qRgb(192, 192, 191));
        QVERIFY(!CheckMap(analysis, m_positions, nearly).HasIsobars());
    }

    void windTowardsHighPressure()
    {
        // One station's wind turned to blow up the analysis gradient, towards the high.
        const PressureField field = LowAndHighField();
        WeatherDocument doc = DocumentFromField(field);
        const int row = 20; // 輪島, near the low
        const PressureAnalysis before = AnalysePressure(doc);
        const auto it =
            std::find_if(before.observations.winds.begin(), before.observations.winds.end(), [&](const WindReport &w) {
                return w.source == ObservationSource{ObservationKind::Station, row};
            });
        QVERIFY(it != before.observations.winds.end());
        QVERIFY(it->force >= 2);
        const auto gradient = before.field.grid.Gradient(it->plane, kGradientStepKm);
        QVERIFY(gradient);
        // The air goes up the gradient: it comes from the opposite side.
        const PlanePoint north = NorthAt(it->plane);
        const PlanePoint east = EastAt(it->plane);
        const double towards =
            std::atan2(gradient->x * east.x + gradient->y * east.y, gradient->x * north.x + gradient->y * north.y) *
            180.0 / M_PI;
        const int from = int(std::lround(std::fmod(towards + 180.0 + 360.0, 360.0) / 22.5)) % 16;
        const QStringList directions = {"  北", "北北東", "北  東", "東北東", "  東", "東南東", "南  東", "南南東",
                                        "  南", "南南西", "南  西", "西南西", "  西", "西北西", "北  西", "北北西"};
        doc.stations[row].fields[StMainDirection] = directions.at(from);
        const MapCheck check = CheckMap(AnalysePressure(doc), m_positions, Black());
        QCOMPARE(int(check.winds.size()), 1);
        QCOMPARE(check.winds[0].source, (ObservationSource{ObservationKind::Station, row}));
        QCOMPARE(check.winds[0].compassPoint, from);
        QVERIFY(check.winds[0].uphill <= 11.25 + 1e-9);
        QCOMPARE(check.winds[0].map, QPointF(double(m_positions.main[row].x), double(m_positions.main[row].y)));
        // Turned a quarter round it blows along the isobars: no finding.
        doc.stations[row].fields[StMainDirection] = directions.at((from + 4) % 16);
        QVERIFY(CheckMap(AnalysePressure(doc), m_positions, Black()).winds.empty());
        // A force below 2 is not checked.
        doc.stations[row].fields[StMainDirection] = directions.at(from);
        doc.stations[row].fields[StMainForce] = "1";
        QVERIFY(CheckMap(AnalysePressure(doc), m_positions, Black()).winds.empty());
    }
};

QTEST_MAIN(TestMapCheck)
#include "test_map_check.moc"
