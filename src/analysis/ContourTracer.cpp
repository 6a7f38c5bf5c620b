#include "analysis/ContourTracer.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr double kNudge = 1e-6; // hPa

// Cell edges: 0 bottom (corner 0 to 1), 1 right (1 to 2), 2 top (3 to 2), 3 left (0 to 3).
// Corners: 0 at (i, j), 1 at (i + 1, j), 2 at (i + 1, j + 1), 3 at (i, j + 1).
constexpr std::array<std::array<int, 2>, 4> kEdgeCorners = {{{0, 1}, {1, 2}, {3, 2}, {0, 3}}};

// The edge pairs cut by a level for each pattern of corners at or above it (bit k:
// corner k). The saddles 5 and 10 have two readings: kSaddleJoined when the corners
// above are joined through the centre, else kSaddleApart.
struct Cut
{
    int count = 0;
    std::array<std::array<int, 2>, 2> edges{};
};
constexpr std::array<Cut, 16> kCuts = {{
    {0, {}},
    {1, {{{3, 0}}}},
    {1, {{{0, 1}}}},
    {1, {{{3, 1}}}},
    {1, {{{1, 2}}}},
    {0, {}}, // saddle
    {1, {{{0, 2}}}},
    {1, {{{3, 2}}}},
    {1, {{{2, 3}}}},
    {1, {{{0, 2}}}},
    {0, {}}, // saddle
    {1, {{{1, 2}}}},
    {1, {{{1, 3}}}},
    {1, {{{0, 1}}}},
    {1, {{{0, 3}}}},
    {0, {}},
}};
// Pattern 5 (corners 0 and 2 above): joined cuts off corners 1 and 3, apart cuts off 0 and 2.
constexpr Cut kSaddle5Joined{2, {{{0, 1}, {3, 2}}}};
constexpr Cut kSaddle5Apart{2, {{{3, 0}, {1, 2}}}};
// Pattern 10 (corners 1 and 3 above): joined cuts off corners 0 and 2, apart cuts off 1 and 3.
constexpr Cut kSaddle10Joined{2, {{{3, 0}, {1, 2}}}};
constexpr Cut kSaddle10Apart{2, {{{0, 1}, {3, 2}}}};

struct Segment
{
    std::array<std::int64_t, 2> edge; // global edge ids of the two ends
    std::array<PlanePoint, 2> point;
};

// The edge id of edge e of cell (i, j): horizontal edges even, vertical odd.
std::int64_t EdgeId(int i, int j, int e, int nx)
{
    auto id = [nx](int a, int b, int vertical) { return (std::int64_t(b) * nx + a) * 2 + vertical; };
    switch (e) {
    case 0:
        return id(i, j, 0);
    case 1:
        return id(i + 1, j, 1);
    case 2:
        return id(i, j + 1, 0);
    default:
        return id(i, j, 1);
    }
}

// Joins the segments of one level into polylines.
void Join(const std::vector<Segment> &segments, double level, std::vector<ContourLine> &out)
{
    // Every edge is shared by at most two segments: list (edge, segment, end) sorted by edge.
    struct End
    {
        std::int64_t edge;
        std::uint32_t segment;
        std::uint32_t end;
    };
    std::vector<End> ends;
    ends.reserve(segments.size() * 2);
    for (std::size_t s = 0; s < segments.size(); ++s)
        for (std::uint32_t e = 0; e < 2; ++e)
            ends.push_back({segments[s].edge[e], std::uint32_t(s), e});
    std::sort(ends.begin(), ends.end(), [](const End &a, const End &b) { return a.edge < b.edge; });
    // For each segment end, the other segment end on the same edge (or none).
    constexpr std::uint32_t kNone = 0xffffffffu;
    std::vector<std::array<std::uint32_t, 2>> next(segments.size(), {kNone, kNone}); // segment*2+end
    for (std::size_t k = 0; k + 1 < ends.size(); ++k) {
        if (ends[k].edge != ends[k + 1].edge)
            continue;
        next[ends[k].segment][ends[k].end] = ends[k + 1].segment * 2 + ends[k + 1].end;
        next[ends[k + 1].segment][ends[k + 1].end] = ends[k].segment * 2 + ends[k].end;
        ++k;
    }

    std::vector<bool> used(segments.size(), false);
    // Follows the chain from segment s leaving through its end `from`, appending points.
    auto walk = [&](std::uint32_t s, std::uint32_t leave, std::vector<PlanePoint> &points) {
        for (;;) {
            const std::uint32_t link = next[s][leave];
            if (link == kNone)
                return false;
            const std::uint32_t t = link / 2;
            if (used[t])
                return true; // back at the start: closed
            used[t] = true;
            const std::uint32_t enter = link % 2;
            leave = 1 - enter;
            points.push_back(segments[t].point[leave]);
            s = t;
        }
    };

    for (std::uint32_t s = 0; s < segments.size(); ++s) {
        if (used[s])
            continue;
        used[s] = true;
        ContourLine line;
        line.level = level;
        std::vector<PlanePoint> forward{segments[s].point[0], segments[s].point[1]};
        if (walk(s, 1, forward)) {
            forward.pop_back(); // the start point again
            line.closed = true;
            line.points = std::move(forward);
        } else {
            std::vector<PlanePoint> backward;
            walk(s, 0, backward);
            line.points.assign(backward.rbegin(), backward.rend());
            line.points.insert(line.points.end(), forward.begin(), forward.end());
        }
        out.push_back(std::move(line));
    }
}

} // namespace

std::vector<ContourLine> TraceContours(const AnalysisGrid &grid, const std::vector<double> &levels)
{
    std::vector<ContourLine> lines;
    const GridGeometry &g = grid.Geometry();
    if (levels.empty() || g.nx < 2 || g.ny < 2)
        return lines;
    std::vector<std::vector<Segment>> byLevel(levels.size());

    const double *v = grid.Values().data();
    for (int j = 0; j + 1 < g.ny; ++j) {
        const double *row = v + std::size_t(j) * std::size_t(g.nx);
        const double *above = row + g.nx;
        for (int i = 0; i + 1 < g.nx; ++i) {
            const std::array<double, 4> c = {row[i], row[i + 1], above[i + 1], above[i]};
            // NaN fails every comparison: min and max are only meaningful without one.
            const double lo = std::min(std::min(c[0], c[1]), std::min(c[2], c[3]));
            const double hi = std::max(std::max(c[0], c[1]), std::max(c[2], c[3]));
            if (std::isnan(c[0]) || std::isnan(c[1]) || std::isnan(c[2]) || std::isnan(c[3]))
                continue;
            // Levels L with lo < L ≤ hi cut the cell (a corner equal to L is above it).
            auto first = std::upper_bound(levels.begin(), levels.end(), lo);
            for (auto it = first; it != levels.end() && *it <= hi; ++it) {
                const double level = *it;
                std::array<double, 4> n{};
                int pattern = 0;
                for (int k = 0; k < 4; ++k) {
                    n[std::size_t(k)] = c[std::size_t(k)] == level ? level + kNudge : c[std::size_t(k)];
                    if (n[std::size_t(k)] > level)
                        pattern |= 1 << k;
                }
                Cut cut = kCuts[std::size_t(pattern)];
                if (pattern == 5 || pattern == 10) {
                    const bool joined = (n[0] + n[1] + n[2] + n[3]) / 4.0 >= level;
                    cut = pattern == 5 ? (joined ? kSaddle5Joined : kSaddle5Apart)
                                       : (joined ? kSaddle10Joined : kSaddle10Apart);
                }
                auto crossing = [&](int e) {
                    const int a = kEdgeCorners[std::size_t(e)][0];
                    const int b = kEdgeCorners[std::size_t(e)][1];
                    const double va = n[std::size_t(a)];
                    const double vb = n[std::size_t(b)];
                    const double t = (level - va) / (vb - va);
                    auto corner = [&](int k) { return g.Point(i + (k == 1 || k == 2 ? 1 : 0), j + (k >= 2 ? 1 : 0)); };
                    const PlanePoint pa = corner(a);
                    const PlanePoint pb = corner(b);
                    return PlanePoint{pa.x + t * (pb.x - pa.x), pa.y + t * (pb.y - pa.y)};
                };
                auto &segments = byLevel[std::size_t(it - levels.begin())];
                for (int s = 0; s < cut.count; ++s) {
                    const int e0 = cut.edges[std::size_t(s)][0];
                    const int e1 = cut.edges[std::size_t(s)][1];
                    segments.push_back(
                        {{EdgeId(i, j, e0, g.nx), EdgeId(i, j, e1, g.nx)}, {crossing(e0), crossing(e1)}});
                }
            }
        }
    }
    for (std::size_t l = 0; l < levels.size(); ++l)
        Join(byLevel[l], levels[l], lines);
    return lines;
}
