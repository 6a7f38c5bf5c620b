#include "analysis/BarnesAnalysis.h"
#include "analysis/Observations.h"
#include "support/AnalysisFixture.h"

#include <QTest>
#include <cmath>
#include <numbers>

// The two Barnes passes: their response to waves, and their errors on analytic fields
// sampled at the real station network.
class TestBarnes : public QObject
{
    Q_OBJECT

private slots:
    void spacing()
    {
        // Mean nearest-neighbour distance: 100, 100, 100 and 400 km.
        const std::vector<PlanePoint> points = {{0, 0}, {100, 0}, {100, 100}, {500, 100}};
        QCOMPARE(MeanNearestNeighbour(points), 175.0);
        QCOMPARE(MeanNearestNeighbour({{0, 0}}), 0.0);
    }

    void sineResponse_data()
    {
        QTest::addColumn<double>("wavelength"); // in Δn
        QTest::addColumn<double>("expected");   // rounded theory for γ = 0.3
        QTest::newRow("3 Δn") << 3.0 << 0.562;
        QTest::newRow("4 Δn") << 4.0 << 0.774;
        QTest::newRow("6 Δn") << 6.0 << 0.933;
        QTest::newRow("8 Δn") << 8.0 << 0.976;
        QTest::newRow("10 Δn") << 10.0 << 0.989;
    }
    void sineResponse()
    {
        QFETCH(double, wavelength);
        QFETCH(double, expected);
        // A square lattice 100 km apart (so Δn = 100 km) carrying a wave along x, wide
        // enough that the radius of influence (6.4 Δn) never reaches its edge from the
        // grid, which is offset from the lattice.
        const double spacing = 100.0;
        const double lambda = wavelength * spacing;
        const double amplitude = 10.0;
        std::vector<PlanePoint> points;
        std::vector<double> values;
        for (int a = -10; a <= 40; ++a) {
            for (int b = -10; b <= 16; ++b) {
                const PlanePoint p{a * spacing + 10.0, b * spacing + 10.0};
                points.push_back(p);
                values.push_back(1000.0 + amplitude * std::cos(2 * std::numbers::pi * p.x / lambda));
            }
        }
        GridGeometry geometry;
        geometry.x0 = 0.0;
        geometry.y0 = 0.0;
        geometry.step = 25.0;
        geometry.nx = 121; // 0 to 3000 km
        geometry.ny = 25;  // 0 to 600 km
        const BarnesField field = RunBarnes(points, values, 0.3, geometry);
        QCOMPARE(field.spacingKm, spacing);
        QVERIFY(std::abs(field.kappaKm2 - 5.052 * std::pow(2 * spacing / std::numbers::pi, 2)) < 1e-9);

        // The amplitude the analysis keeps, by least squares over the grid.
        double along = 0.0;
        double norm = 0.0;
        for (int j = 0; j < geometry.ny; ++j) {
            for (int i = 0; i < geometry.nx; ++i) {
                QVERIFY(!field.grid.IsMissing(i, j));
                const double c = std::cos(2 * std::numbers::pi * geometry.Point(i, j).x / lambda);
                along += (field.grid.At(i, j) - 1000.0) * c;
                norm += c * c;
            }
        }
        const double response = along / norm / amplitude;
        const double d0 = std::exp(-5.052 * std::pow(2.0 / wavelength, 2));
        const double theory = d0 + std::pow(d0, 0.3) - std::pow(d0, 1.3);
        QVERIFY(std::abs(theory - expected) < 0.0005);
        QVERIFY2(std::abs(response - theory) <= 0.002,
                 qPrintable(QString::asprintf("response %.4f, theory %.4f", response, theory)));
        qInfo("λ = %2.0f Δn: response %.4f, theory %.4f", wavelength, response, theory);
    }

    void missingPoints()
    {
        // Three observations 100 km apart: grid points farther than 2Δn from all of them
        // are a data void; with two observations nothing is analysed at all.
        const std::vector<PlanePoint> points = {{0, 0}, {100, 0}, {0, 100}};
        GridGeometry geometry;
        geometry.x0 = -1000.0;
        geometry.y0 = -1000.0;
        geometry.nx = 81;
        geometry.ny = 81;
        const BarnesField field = RunBarnes(points, {1000, 1004, 1008}, 0.3, geometry);
        for (int j = 0; j < geometry.ny; ++j) {
            for (int i = 0; i < geometry.nx; ++i) {
                const PlanePoint p = geometry.Point(i, j);
                double nearest = 1e9;
                for (const PlanePoint &o : points)
                    nearest = std::min(nearest, std::hypot(p.x - o.x, p.y - o.y));
                QCOMPARE(field.grid.IsMissing(i, j), nearest > 200.0);
            }
        }
        const BarnesField two = RunBarnes({{0, 0}, {100, 0}}, {1000, 1004}, 0.3, geometry);
        for (double v : two.grid.Values())
            QVERIFY(std::isnan(v));
    }

    void analyticFields_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("968 hPa low and 1032 hPa high") << 0;
        QTest::newRow("trough") << 1;
    }
    void analyticFields()
    {
        QFETCH(int, which);
        const PressureField truth = which == 0 ? LowAndHighField() : TroughField();
        // Exact values at the real network (not rounded to whole hPa, so that the error
        // is the analysis's own).
        const ObservationSet set = CollectObservations(DocumentFromField(truth));
        QCOMPARE(int(set.used.size()), 40 + 55 + 5);
        std::vector<PlanePoint> points;
        std::vector<double> values;
        for (const Observation &o : set.used) {
            points.push_back(o.plane);
            values.push_back(truth(o.plane));
        }
        const GridGeometry geometry = AnalysisBoxGrid();
        const BarnesField field = RunBarnes(points, values, 0.3, geometry);

        double nearSum = 0.0;
        int nearCount = 0;
        double allSum = 0.0;
        int allCount = 0;
        for (int j = 0; j < geometry.ny; ++j) {
            for (int i = 0; i < geometry.nx; ++i) {
                if (field.grid.IsMissing(i, j))
                    continue;
                const PlanePoint p = geometry.Point(i, j);
                const double e = field.grid.At(i, j) - truth(p);
                allSum += e * e;
                ++allCount;
                double nearest = 1e9;
                for (const PlanePoint &o : points)
                    nearest = std::min(nearest, std::hypot(p.x - o.x, p.y - o.y));
                if (nearest <= 250.0) {
                    nearSum += e * e;
                    ++nearCount;
                }
            }
        }
        const double nearRms = std::sqrt(nearSum / nearCount);
        const double allRms = std::sqrt(allSum / allCount);
        qInfo("Δn %.1f km; RMS error %.3f hPa within 250 km (%d points), %.3f hPa over %d points", field.spacingKm,
              nearRms, nearCount, allRms, allCount);
        QVERIFY(allCount > 5000);
        QVERIFY(nearRms <= 1.5);
        QVERIFY(allRms <= 2.5);
    }
};

QTEST_GUILESS_MAIN(TestBarnes)
#include "test_barnes.moc"
