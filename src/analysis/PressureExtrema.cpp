#include "analysis/PressureExtrema.h"

#include <cmath>

namespace {

// True when point a (value va, index ka) beats b for a high (for a low with sign -1):
// higher, or as high and earlier in row order.
bool Beats(double va, int ka, double vb, int kb, double sign)
{
    return sign * va > sign * vb || (va == vb && ka < kb);
}

} // namespace

std::vector<GridExtremum> FindExtrema(const AnalysisGrid &grid, double radiusKm, double standOut)
{
    std::vector<GridExtremum> found;
    const GridGeometry &g = grid.Geometry();
    const int reach = static_cast<int>(std::floor(radiusKm / g.step));
    const double outer2 = radiusKm * radiusKm;
    const double inner2 = 0.81 * outer2;
    for (const double sign : {1.0, -1.0}) {
        for (int j = 1; j + 1 < g.ny; ++j) {
            for (int i = 1; i + 1 < g.nx; ++i) {
                const double v = grid.At(i, j);
                if (std::isnan(v))
                    continue;
                const int k = j * g.nx + i;
                // A local extreme among all eight neighbours first: cheap, and rare.
                bool local = true;
                for (int dj = -1; dj <= 1 && local; ++dj) {
                    for (int di = -1; di <= 1 && local; ++di) {
                        if (di == 0 && dj == 0)
                            continue;
                        const double w = grid.At(i + di, j + dj);
                        local = !std::isnan(w) && Beats(v, k, w, k + dj * g.nx + di, sign);
                    }
                }
                if (!local)
                    continue;
                // The extreme of its disc, and standing out from its ring.
                double ringSum = 0.0;
                int ringCount = 0;
                int ringPoints = 0;
                for (int dj = -reach; dj <= reach && local; ++dj) {
                    for (int di = -reach; di <= reach; ++di) {
                        const double d2 = (di * di + dj * dj) * g.step * g.step;
                        if (d2 > outer2 || (di == 0 && dj == 0))
                            continue;
                        const bool ring = d2 >= inner2;
                        ringPoints += ring ? 1 : 0;
                        const int a = i + di;
                        const int b = j + dj;
                        if (a < 0 || b < 0 || a >= g.nx || b >= g.ny)
                            continue;
                        const double w = grid.At(a, b);
                        if (std::isnan(w))
                            continue;
                        if (!Beats(v, k, w, b * g.nx + a, sign)) {
                            local = false;
                            break;
                        }
                        if (ring) {
                            ringSum += w;
                            ++ringCount;
                        }
                    }
                }
                if (!local || ringCount == 0 || 2 * ringCount < ringPoints)
                    continue;
                if (sign * (v - ringSum / ringCount) >= standOut)
                    found.push_back({sign > 0, i, j, v});
            }
        }
    }
    return found;
}
