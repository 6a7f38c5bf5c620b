/*
 * Checks the pressure analysis end to end. FindExtrema is run on synthetic grids, AnalysePressure
 * on a document built from an analytic low-and-high field and on the winter example, and
 * PlaceIsobarLabel on small polygons. Grid fills an AnalysisGrid from a function of plane
 * position, Bump shapes highs and lows on it, and DistanceKm measures the results on the plane.
 * The isobar checks tie each level to its line style, each polygon to the map projection, and each
 * label to a straight, visible stretch of its line.
 */
#include "analysis/PressureAnalysis.h"
#include "analysis/PressureExtrema.h"
#include "document/DocumentFile.h"
#include "plot/MapGeometry.h"
#include "plot/Projection.h"
#include "support/AnalysisFixture.h"
#include "support/TestFiles.h"

#include <QTest>
#include <cmath>
#include <functional>

// The analysis of a document as the map shows it: isobars with their labels, highs and lows.
namespace {

AnalysisGrid Grid(int nx, int ny, const std::function<double(PlanePoint)> &f)
{
    // Only the point counts are set; spacing and origin stay at GridGeometry's defaults, and each
    // grid value is the function taken at g.Point(i, j).
    GridGeometry g;
    g.nx = nx;
    g.ny = ny;
    AnalysisGrid grid(g);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            grid.Set(i, j, f(g.Point(i, j)));
    return grid;
}

double Bump(PlanePoint p, double x, double y, double radius)
{
    // A Gaussian of height 1 at (x, y) km that falls to e⁻¹ ≈ 0.37 at radius km from its centre:
    // scaled by 6, a 400 km bump is 6 hPa at its top and about 2.2 hPa at 400 km.
    return std::exp(-(std::pow(p.x - x, 2) + std::pow(p.y - y, 2)) / (radius * radius));
}

double DistanceKm(const GeoPoint &a, double latitude, double longitude)
{
    // Straight-line distance on the analysis plane, not along the sphere; the plane keeps true
    // lengths only at 60°N and stretches them further south.
    const PlanePoint p = ToPlane(a.latitude, a.longitude);
    const PlanePoint q = ToPlane(latitude, longitude);
    return std::hypot(p.x - q.x, p.y - q.y);
}

} // namespace

class TestPressureAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void extremaStandOut_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("highs");
        QTest::addColumn<int>("lows");
        // which indexes the list of fields inside extremaStandOut, so these rows must keep that
        // order.
        QTest::newRow("a high of 6 hPa") << 0 << 1 << 0;
        // A 1 hPa rise does not count as a high, while 6 hPa does.
        QTest::newRow("a high of 1 hPa") << 1 << 0 << 0;
        // Tops at x = 850 and 1150 km, 300 km apart, merge into one high; lows at 500 and 1500 km,
        // 1000 km apart, stay two.
        QTest::newRow("two tops 300 km apart: one high") << 2 << 1 << 0;
        QTest::newRow("two lows 1000 km apart") << 3 << 0 << 2;
        // The min cuts the top flat at 1014 hPa, a plateau of many equal points, and still one
        // high is found.
        QTest::newRow("a flat top: one high") << 4 << 1 << 0;
        // Pressure rises with x until x > 1000 km, where every value is NaN, so the maximum sits
        // against missing points and is not taken as a high.
        QTest::newRow("rising into missing points: none") << 5 << 0 << 0;
    }
    void extremaStandOut()
    {
        QFETCH(int, which);
        QFETCH(int, highs);
        QFETCH(int, lows);
        const std::vector<std::function<double(PlanePoint)>> fields = {
            [](PlanePoint p) { return 1010 + 6 * Bump(p, 1000, 1000, 400); },
            [](PlanePoint p) { return 1010 + 1 * Bump(p, 1000, 1000, 400); },
            [](PlanePoint p) { return 1010 + 6 * Bump(p, 850, 1000, 300) + 6 * Bump(p, 1150, 1000, 300); },
            [](PlanePoint p) { return 1010 - 8 * Bump(p, 500, 1000, 300) - 8 * Bump(p, 1500, 1000, 300); },
            [](PlanePoint p) { return std::min(1014.0, 1010 + 6 * Bump(p, 1000, 1000, 400)); },
            [](PlanePoint p) { return p.x > 1000 ? std::nan("") : 1010 + p.x / 100; },
        };
        const std::vector<GridExtremum> found = FindExtrema(Grid(81, 81, fields[std::size_t(which)]));
        QCOMPARE(int(std::count_if(found.begin(), found.end(), [](const GridExtremum &e) { return e.high; })), highs);
        QCOMPARE(int(std::count_if(found.begin(), found.end(), [](const GridExtremum &e) { return !e.high; })), lows);
    }

    void analyticHighAndLow()
    {
        const PressureAnalysis a = AnalysePressure(DocumentFromField(LowAndHighField()));
        QVERIFY(a.IsUsable());
        int highs = 0;
        int lows = 0;
        // The high must land within 200 km of 35°N 117°E and within 2 hPa of 1032; the low within
        // 200 km of 42°N 140°E and within 3 hPa of 968.
        for (const PressureCentreMark &m : a.extrema) {
            qInfo("%s %.1f hPa at %.2f %.2f", m.high ? "H" : "L", m.hPa, m.place.latitude, m.place.longitude);
            if (m.high) {
                ++highs;
                QVERIFY(DistanceKm(m.place, 35.0, 117.0) < 200.0);
                QVERIFY(std::abs(m.hPa - 1032.0) < 2.0);
            } else {
                ++lows;
                QVERIFY(DistanceKm(m.place, 42.0, 140.0) < 200.0);
                QVERIFY(std::abs(m.hPa - 968.0) < 3.0);
            }
            float x = float(m.place.longitude);
            float y = float(m.place.latitude);
            LatLonToMap(x, y);
            // m.map must be exactly what LatLonToMap gives for m.place, so the mark and the map
            // agree.
            QCOMPARE(m.map, QPointF(double(x), double(y)));
        }
        QCOMPARE(highs, 1);
        QCOMPARE(lows, 1);
    }

    void isobars()
    {
        WeatherDocument doc = DocumentFromField(LowAndHighField());
        // Both level spacings are run: 4 hPa, and 2 hPa when halfLevels is set.
        for (const bool half : {false, true}) {
            const PressureAnalysis a = AnalysePressure(doc, {.halfLevels = half});
            QVERIFY(a.isobars.size() > 10);
            int labelled = 0;
            QSet<int> levels;
            for (const Isobar &isobar : a.isobars) {
                const int level = int(isobar.hPa);
                QCOMPARE(isobar.hPa, double(level));
                // Levels are whole hPa; every 20 hPa the line is thick, and only the in-between
                // levels of the 2 hPa spacing, such as 1002, are dashed.
                QCOMPARE(level % (half ? 2 : 4), 0);
                QCOMPARE(isobar.thick, level % 20 == 0);
                QCOMPARE(isobar.dashed, level % 4 != 0);
                levels.insert(level);
                QCOMPARE(int(isobar.map.size()), int(isobar.points.size()));
                // The map polygon is the vertices through the map's projection.
                for (std::size_t k = 0; k < isobar.points.size(); k += 7) {
                    float x = float(isobar.points[k].longitude);
                    float y = float(isobar.points[k].latitude);
                    LatLonToMap(x, y);
                    QCOMPARE(isobar.map[qsizetype(k)], QPointF(double(x), double(y)));
                }
                QCOMPARE(isobar.bounds, isobar.map.boundingRect());
                if (!isobar.labelled)
                    continue;
                ++labelled;
                // On a straight stretch of the line, inside the map and off the Mt. Fuji box.
                const QPointF c = isobar.label.center();
                QVERIFY(c.x() > 0 && c.x() < double(kFrameRight) && c.y() > 0 && c.y() < double(kFrameBottom));
                // The Mt. Fuji box is the corner beyond x = 301.5 and y = 170 in map units;
                // kFrameRight and kFrameBottom bound the map.
                QVERIFY(!(c.x() > 301.5 && c.y() > 170.0));
                // A label may be up to 3% shorter than kLabelLength, never longer.
                QVERIFY(isobar.label.length() > 0.97 * kLabelLength && isobar.label.length() <= kLabelLength + 1e-9);
                double nearest = 1e9;
                for (const QPointF &p : isobar.map)
                    nearest = std::min(nearest, QLineF(p, isobar.label.p1()).length());
                // The label's first point must lie within 2 map units of a vertex, so it starts on
                // the line.
                QVERIFY(nearest < 2.0);
            }
            // From the deep low to the high, every level in between is drawn.
            for (int level = 972; level <= 1028; level += half ? 2 : 4)
                QVERIFY2(levels.contains(level), qPrintable(QString::number(level)));
            // More than half of the lines must carry a label.
            QVERIFY(labelled > int(a.isobars.size()) / 2);
            QVERIFY(levels.contains(1000) && levels.contains(1020));
        }
    }

    void labelPlace()
    {
        // A line bent at a right angle: the label sits on one of its straight arms, never
        // across the bend; a line wholly outside the map gets none.
        QLineF label;
        QVERIFY(PlaceIsobarLabel(QPolygonF({{100, 100}, {120, 100}, {120, 140}}), false, label));
        // Either dy or dx is zero, so the label lies along the horizontal arm or the vertical one.
        QVERIFY(std::abs(label.dy()) < 1e-9 || std::abs(label.dx()) < 1e-9);
        QVERIFY(!PlaceIsobarLabel(QPolygonF({{400, 100}, {500, 100}}), false, label));
        QVERIFY(!PlaceIsobarLabel(QPolygonF({{310, 190}, {340, 190}}), false, label)); // Mt. Fuji box
        // A 5-unit line is shorter than a label.
        QVERIFY(!PlaceIsobarLabel(QPolygonF({{100, 100}, {105, 100}}), false, label)); // too short
        // A closed square: the label may lie across its first point.
        QVERIFY(PlaceIsobarLabel(QPolygonF({{100, 100}, {200, 100}, {200, 200}, {100, 200}}), true, label));
    }

    void tooFewObservations()
    {
        WeatherDocument doc;
        doc.ClearFields();
        doc.stations[0].fields[StMainPressure] = "1012";
        doc.stations[1].fields[StMainPressure] = "1016";
        const PressureAnalysis a = AnalysePressure(doc);
        // With only two pressures the analysis is not usable and gives no isobars or marks; the
        // third pressure below makes it usable.
        QVERIFY(!a.IsUsable());
        QVERIFY(a.isobars.empty());
        QVERIFY(a.extrema.empty());
        doc.stations[2].fields[StMainPressure] = "1008";
        QVERIFY(AnalysePressure(doc).IsUsable());
    }

    void sampleDocument()
    {
        WeatherDocument doc;
        QCOMPARE(ReadDocumentData(doc, SourceDir() + "/data/examples/winter.nbf").outcome, ReadResult::Read);
        const PressureAnalysis a = AnalysePressure(doc);
        qsizetype vertices = 0;
        for (const Isobar &isobar : a.isobars)
            vertices += isobar.map.size();
        // Grid spacing, κ₀ and the counts are only logged; nothing is asserted on them.
        qInfo("Δn %.1f km, κ₀ %.0f km², %d isobars, %lld vertices", a.field.spacingKm, a.field.kappaKm2,
              int(a.isobars.size()), qlonglong(vertices));
        for (const PressureCentreMark &m : a.extrema)
            qInfo("%s %.1f hPa at %.2f %.2f", m.high ? "H" : "L", m.hPa, m.place.latitude, m.place.longitude);
        // The deep low east of Hokkaido (966 hPa at 46.5°N 152°E) is found, one mark. The
        // continental high (1052 hPa at 45°N 112°E) is not: west of it the analysis ends
        // (fewer than 3 observations within the second pass's radius) while still rising.
        auto near = [&](bool high, double latitude, double longitude) {
            // Counts the marks of one kind within 300 km of a place, measured on the plane.
            return std::count_if(a.extrema.begin(), a.extrema.end(), [&](const PressureCentreMark &m) {
                return m.high == high && DistanceKm(m.place, latitude, longitude) < 300.0;
            });
        };
        QCOMPARE(int(near(false, 46.5, 152.0)), 1);
        QCOMPARE(int(near(true, 45.0, 112.0)), 0);
        // Never two marks of a kind within 500 km of each other.
        for (const PressureCentreMark &m : a.extrema)
            for (const PressureCentreMark &n : a.extrema)
                QVERIFY(&m == &n || m.high != n.high ||
                        DistanceKm(m.place, n.place.latitude, n.place.longitude) > 500.0);
    }
};

QTEST_GUILESS_MAIN(TestPressureAnalysis)
#include "test_pressure_analysis.moc"
