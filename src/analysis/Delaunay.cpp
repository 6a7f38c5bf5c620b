#include "analysis/Delaunay.h"

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

std::vector<std::pair<int, int>> DelaunayEdges(const std::vector<PlanePoint> &points)
{
    std::vector<std::pair<int, int>> edges;
    const int n = static_cast<int>(points.size());
    if (n < 3)
        return edges;
    std::vector<coordT> coordinates;
    coordinates.reserve(points.size() * 2);
    for (const PlanePoint &p : points) {
        coordinates.push_back(p.x);
        coordinates.push_back(p.y);
    }
    // Qhull reports a flat input on its error stream: kept in memory, never on the
    // program's standard error.
    char *messages = nullptr;
    std::size_t messagesSize = 0;
    FILE *errors = open_memstream(&messages, &messagesSize);
    if (!errors)
        return edges;

    qhT state;
    qhT *qh = &state;
    qh_zero(qh, errors);
    // d: Delaunay; Qt: triangles only; Qbb: scale the lifted coordinate; Qc: keep
    // coincident points out of the vertices; Qz: a point at infinity for cocircular input.
    std::array<char, 32> command{"qhull d Qt Qbb Qc Qz"};
    const int status = qh_new_qhull(qh, 2, n, coordinates.data(), False, command.data(), nullptr, errors);
    if (status == 0) {
        for (facetT *facet = qh->facet_list; facet && facet->next; facet = facet->next) {
            if (facet->upperdelaunay)
                continue;
            std::array<int, 3> corner{};
            int count = 0;
            const int size = qh_setsize(qh, facet->vertices);
            for (int k = 0; k < size && count < 3; ++k) {
                const auto *vertex = static_cast<vertexT *>(facet->vertices->e[k].p);
                const int id = qh_pointid(qh, vertex->point);
                if (id >= 0 && id < n)
                    corner[std::size_t(count++)] = id;
            }
            if (count != 3)
                continue;
            for (int a = 0; a < 3; ++a) {
                const int p = corner[std::size_t(a)];
                const int q = corner[std::size_t((a + 1) % 3)];
                edges.emplace_back(std::min(p, q), std::max(p, q));
            }
        }
    }
    qh_freeqhull(qh, !qh_ALL);
    int stillLong = 0;
    int totalLong = 0;
    qh_memfreeshort(qh, &stillLong, &totalLong);
    std::fclose(errors);
    std::free(messages);

    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}
