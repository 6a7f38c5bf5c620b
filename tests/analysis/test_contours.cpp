#include "analysis/ContourTracer.h"

#include <QTest>
#include <cmath>
#include <functional>

// Marching squares: circles, saddles, levels equal to grid values, missing cells.
namespace {

AnalysisGrid Grid(int nx, int ny, double step, const std::function<double(PlanePoint)> &f)
{
    GridGeometry g;
    g.x0 = 0.0;
    g.y0 = 0.0;
    g.step = step;
    g.nx = nx;
    g.ny = ny;
    AnalysisGrid grid(g);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            grid.Set(i, j, f(g.Point(i, j)));
    return grid;
}

PlanePoint Middle(const ContourLine &line)
{
    PlanePoint m;
    for (const PlanePoint &p : line.points) {
        m.x += p.x / double(line.points.size());
        m.y += p.y / double(line.points.size());
    }
    return m;
}

} // namespace

class TestContours : public QObject
{
    Q_OBJECT

private slots:
    void circles()
    {
        // A bowl 1000 + r²/2500 hPa about a point between grid points: the 1004 and
        // 1016 hPa lines are circles of 100 and 200 km.
        const PlanePoint centre{512.3, 487.9};
        const AnalysisGrid grid = Grid(41, 41, 25.0, [&](PlanePoint p) {
            return 1000.0 + (std::pow(p.x - centre.x, 2) + std::pow(p.y - centre.y, 2)) / 2500.0;
        });
        const std::vector<ContourLine> lines = TraceContours(grid, {1004.0, 1016.0});
        QCOMPARE(int(lines.size()), 2);
        for (const ContourLine &line : lines) {
            QVERIFY(line.closed);
            const double radius = std::sqrt((line.level - 1000.0) * 2500.0);
            QVERIFY(line.points.size() > 16);
            for (const PlanePoint &p : line.points)
                QVERIFY2(std::abs(std::hypot(p.x - centre.x, p.y - centre.y) - radius) < 1.0,
                         qPrintable(QString::number(std::hypot(p.x - centre.x, p.y - centre.y))));
            // Consecutive points are neighbours on the circle: no jump across it.
            for (std::size_t k = 0; k < line.points.size(); ++k) {
                const PlanePoint a = line.points[k];
                const PlanePoint b = line.points[(k + 1) % line.points.size()];
                QVERIFY(std::hypot(b.x - a.x, b.y - a.y) < 25.0 * std::sqrt(2.0) + 1e-9);
            }
        }
    }

    void saddle_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<bool>("belowCornersCutOff");
        // Corners: bottom-left 1, bottom-right -1, top-right 1, top-left -1; centre 0.
        QTest::newRow("level above the centre: the high corners stand apart") << 0.5 << false;
        QTest::newRow("level below the centre: the high corners are joined") << -0.5 << true;
    }
    void saddle()
    {
        QFETCH(double, level);
        QFETCH(bool, belowCornersCutOff);
        GridGeometry g;
        g.nx = 2;
        g.ny = 2;
        g.step = 10.0;
        AnalysisGrid grid(g);
        grid.Set(0, 0, 1.0);
        grid.Set(1, 0, -1.0);
        grid.Set(1, 1, 1.0);
        grid.Set(0, 1, -1.0);
        const std::vector<ContourLine> lines = TraceContours(grid, {level});
        QCOMPARE(int(lines.size()), 2);
        // Each line cuts off one corner: the two low ones (bottom-right, top-left) when the
        // high corners are joined through the centre, else the two high ones.
        QList<QPair<int, int>> corners;
        for (const ContourLine &line : lines) {
            QVERIFY(!line.closed);
            QCOMPARE(int(line.points.size()), 2);
            const PlanePoint m = Middle(line);
            corners.append({m.x > 5.0 ? 1 : 0, m.y > 5.0 ? 1 : 0});
        }
        std::sort(corners.begin(), corners.end());
        const QList<QPair<int, int>> expected =
            belowCornersCutOff ? QList<QPair<int, int>>{{0, 1}, {1, 0}} : QList<QPair<int, int>>{{0, 0}, {1, 1}};
        QCOMPARE(corners, expected);
    }

    void levelOnGridValues()
    {
        // A whole row of the grid equals the level: one line just beside it, its points
        // distinct and in order, not a line through grid points that doubles back.
        const AnalysisGrid ramp = Grid(9, 9, 25.0, [](PlanePoint p) { return 1000.0 + (p.y - 100.0) / 25.0; });
        std::vector<ContourLine> lines = TraceContours(ramp, {1000.0});
        QCOMPARE(int(lines.size()), 1);
        QVERIFY(!lines[0].closed);
        QCOMPARE(int(lines[0].points.size()), 9);
        std::sort(lines[0].points.begin(), lines[0].points.end(), [](PlanePoint a, PlanePoint b) { return a.x < b.x; });
        for (std::size_t k = 0; k < lines[0].points.size(); ++k) {
            QVERIFY(std::abs(lines[0].points[k].y - 100.0) < 1e-3);
            QCOMPARE(lines[0].points[k].x, 25.0 * double(k));
        }

        // A peak whose top equals the level: a tiny closed line round the top, not four
        // lines meeting at a point.
        const AnalysisGrid peak =
            Grid(5, 5, 25.0, [](PlanePoint p) { return 1012.0 - std::hypot(p.x - 50.0, p.y - 50.0) / 25.0; });
        lines = TraceContours(peak, {1012.0});
        QCOMPARE(int(lines.size()), 1);
        QVERIFY(lines[0].closed);
        QCOMPARE(int(lines[0].points.size()), 4);
        for (const PlanePoint &p : lines[0].points)
            QVERIFY(std::hypot(p.x - 50.0, p.y - 50.0) < 1e-3);
        // Its points are distinct: no segment of zero length.
        for (std::size_t k = 0; k < 4; ++k) {
            const PlanePoint a = lines[0].points[k];
            const PlanePoint b = lines[0].points[(k + 1) % 4];
            QVERIFY(a.x != b.x || a.y != b.y);
        }
    }

    void missingCells()
    {
        // The 1004 hPa circle of the bowl passes a missing grid point: the line stops at the
        // four cells round it and runs on as one open line; nothing is drawn inside them.
        const PlanePoint centre{250.0, 250.0};
        AnalysisGrid grid = Grid(21, 21, 25.0, [&](PlanePoint p) {
            return 1000.0 + (std::pow(p.x - centre.x, 2) + std::pow(p.y - centre.y, 2)) / 2500.0;
        });
        // (350, 250) lies on the 100 km circle's right.
        grid.Set(14, 10, std::nan(""));
        const std::vector<ContourLine> lines = TraceContours(grid, {1004.0});
        QCOMPARE(int(lines.size()), 1);
        QVERIFY(!lines[0].closed);
        for (const PlanePoint &p : lines[0].points)
            QVERIFY(!(p.x > 325.0 && p.x < 375.0 && p.y > 225.0 && p.y < 275.0));
        // Both ends lie on the edge of the missing cells.
        for (const PlanePoint &end : {lines[0].points.front(), lines[0].points.back()}) {
            QVERIFY(end.x >= 325.0 - 1e-9 && end.x <= 375.0 + 1e-9);
            QVERIFY(std::abs(end.y - 225.0) < 1e-9 || std::abs(end.y - 275.0) < 1e-9 || std::abs(end.x - 325.0) < 1e-9);
        }
        // No level between the values, no line; an empty grid, none.
        QVERIFY(TraceContours(grid, {1100.0}).empty());
        QVERIFY(TraceContours(AnalysisGrid(), {1000.0}).empty());
    }
};

QTEST_GUILESS_MAIN(TestContours)
#include "test_contours.moc"
