#include "analysis/BarnesAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// r² ≤ 20κ: the radius of influence of a pass.
constexpr double kRadiusFactor = 20.0;
// Fewer observations than this within a pass's radius leave a grid point missing.
constexpr int kMinimumCount = 3;

// Sums of one pass over the grid.
struct PassSums
{
    std::vector<double> weight;   // Σw
    std::vector<double> weighted; // Σw·f
    std::vector<int> count;       // observations within the radius

    // All zero for a grid of size points; without weights only the counts are kept (the
    // data-void test). The memory of an earlier grid is reused.
    void Reset(std::size_t size, bool weights)
    {
        weight.assign(weights ? size : 0, 0.0);
        weighted.assign(weights ? size : 0, 0.0);
        count.assign(size, 0);
    }
};

// The sums of the three accumulations, kept between the analyses of a thread: the grid's
// 6 MB of sums would otherwise be mapped and faulted in afresh each time, a millisecond of
// an analysis that should take a few.
struct Sums
{
    PassSums first;
    PassSums second;
    PassSums near;
};

Sums &SumsFor(std::size_t size)
{
    static thread_local Sums sums;
    sums.first.Reset(size, true);
    sums.second.Reset(size, true);
    sums.near.Reset(size, false);
    return sums;
}

// The range of grid indices within [centre − reach, centre + reach] (km), clamped.
void IndexRange(double centre, double reach, double origin, double step, int size, int &first, int &last)
{
    first = std::max(0, static_cast<int>(std::ceil((centre - reach - origin) / step)));
    last = std::min(size - 1, static_cast<int>(std::floor((centre + reach - origin) / step)));
}

// exp(−(origin + k·step − centre)²/κ) for k = first … last into out[k], by the recurrence
// w(k + 1) = w(k)·r(k), r(k + 1) = r(k)·exp(−2·step²/κ): three exponentials instead of
// one per point (the relative error stays near 10⁻¹⁴ over the few hundred steps of a disc).
void FillGaussian(std::vector<double> &out, int first, int last, double origin, double step, double centre,
                  double kappa)
{
    const double d = origin + first * step - centre;
    double w = std::exp(-d * d / kappa);
    double ratio = std::exp(-(2.0 * d * step + step * step) / kappa);
    const double change = std::exp(-2.0 * step * step / kappa);
    for (int k = first; k <= last; ++k) {
        out[std::size_t(k)] = w;
        w *= ratio;
        ratio *= change;
    }
}

// Adds every observation to the grid points within its radius of influence (r² ≤ 20κ).
// With kappa 0 only the count of observations within `reach` is kept (the data-void test).
void Accumulate(const GridGeometry &g, const std::vector<PlanePoint> &points, const std::vector<double> &values,
                double kappa, double reach, PassSums &sums)
{
    const double reach2 = reach * reach;
    std::vector<double> columnWeight(static_cast<std::size_t>(g.nx));
    std::vector<double> rowWeight(static_cast<std::size_t>(g.ny));
    for (std::size_t k = 0; k < points.size(); ++k) {
        const PlanePoint o = points[k];
        const double f = values.empty() ? 0.0 : values[k];
        int i0 = 0;
        int i1 = 0;
        int j0 = 0;
        int j1 = 0;
        IndexRange(o.x, reach, g.x0, g.step, g.nx, i0, i1);
        IndexRange(o.y, reach, g.y0, g.step, g.ny, j0, j1);
        if (i0 > i1 || j0 > j1)
            continue;
        if (kappa > 0.0) {
            FillGaussian(columnWeight, i0, i1, g.x0, g.step, o.x, kappa);
            FillGaussian(rowWeight, j0, j1, g.y0, g.step, o.y, kappa);
        }
        for (int j = j0; j <= j1; ++j) {
            const double dy = g.y0 + j * g.step - o.y;
            const double left = reach2 - dy * dy;
            if (left < 0.0)
                continue;
            // The disc's span on this row.
            int a = 0;
            int b = 0;
            IndexRange(o.x, std::sqrt(left), g.x0, g.step, g.nx, a, b);
            a = std::max(a, i0);
            b = std::min(b, i1);
            const std::size_t row = static_cast<std::size_t>(j) * static_cast<std::size_t>(g.nx);
            int *count = sums.count.data() + row;
            if (kappa <= 0.0) {
                for (int i = a; i <= b; ++i)
                    ++count[i];
                continue;
            }
            const double across = rowWeight[static_cast<std::size_t>(j)];
            double *weight = sums.weight.data() + row;
            double *weighted = sums.weighted.data() + row;
            const double *column = columnWeight.data();
            for (int i = a; i <= b; ++i) {
                const double w = column[i] * across;
                weight[i] += w;
                weighted[i] += w * f;
                ++count[i];
            }
        }
    }
}

} // namespace

double MeanNearestNeighbour(const std::vector<PlanePoint> &points)
{
    if (points.size() < 2)
        return 0.0;
    double total = 0.0;
    for (std::size_t a = 0; a < points.size(); ++a) {
        double nearest = std::numeric_limits<double>::max();
        for (std::size_t b = 0; b < points.size(); ++b) {
            if (a == b)
                continue;
            const double dx = points[a].x - points[b].x;
            const double dy = points[a].y - points[b].y;
            nearest = std::min(nearest, dx * dx + dy * dy);
        }
        total += std::sqrt(nearest);
    }
    return total / static_cast<double>(points.size());
}

BarnesField RunBarnes(const std::vector<PlanePoint> &points, const std::vector<double> &values, double gamma,
                      const GridGeometry &geometry)
{
    BarnesField field;
    field.gamma = std::clamp(gamma, kMinimumGamma, kMaximumGamma);
    field.spacingKm = MeanNearestNeighbour(points);
    const double spacing = field.spacingKm;
    field.kappaKm2 = 5.052 * std::pow(2.0 * spacing / std::numbers::pi, 2.0);
    field.grid = AnalysisGrid(geometry);
    const std::size_t n = points.size();
    if (n < static_cast<std::size_t>(kMinimumCount) || values.size() != n || !(field.kappaKm2 > 0.0))
        return field;

    const double kappa0 = field.kappaKm2;
    const double kappa1 = field.gamma * kappa0;

    // g₀ at each observation, summed directly (each pair's weight once, for both).
    std::vector<double> weight(n, 1.0); // each observation's own weight, exp(0)
    std::vector<double> weighted(values);
    const double radius0 = kRadiusFactor * kappa0;
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t b = a + 1; b < n; ++b) {
            const double dx = points[a].x - points[b].x;
            const double dy = points[a].y - points[b].y;
            const double r2 = dx * dx + dy * dy;
            if (r2 > radius0)
                continue;
            const double w = std::exp(-r2 / kappa0);
            weight[a] += w;
            weighted[a] += w * values[b];
            weight[b] += w;
            weighted[b] += w * values[a];
        }
    }
    field.firstPassAtPoints.resize(n);
    std::vector<double> residuals(n);
    for (std::size_t a = 0; a < n; ++a) {
        field.firstPassAtPoints[a] = weighted[a] / weight[a];
        residuals[a] = values[a] - field.firstPassAtPoints[a];
    }

    const auto size = static_cast<std::size_t>(geometry.Size());
    Sums &sums = SumsFor(size);
    const PassSums &first = sums.first;
    const PassSums &second = sums.second;
    const PassSums &near = sums.near;
    Accumulate(geometry, points, values, kappa0, std::sqrt(radius0), sums.first);
    Accumulate(geometry, points, residuals, kappa1, std::sqrt(kRadiusFactor * kappa1), sums.second);
    Accumulate(geometry, points, {}, 0.0, 2.0 * spacing, sums.near);

    std::vector<double> &out = field.grid.Values();
    const GridGeometry::BoxTest inside(geometry);
    for (int j = 0; j < geometry.ny; ++j) {
        for (int i = 0; i < geometry.nx; ++i) {
            const std::size_t k =
                static_cast<std::size_t>(j) * static_cast<std::size_t>(geometry.nx) + static_cast<std::size_t>(i);
            if (first.count[k] < kMinimumCount || second.count[k] < kMinimumCount || near.count[k] == 0 ||
                !inside(geometry.Point(i, j)))
                continue;
            out[k] = first.weighted[k] / first.weight[k] + second.weighted[k] / second.weight[k];
        }
    }
    return field;
}
