#include "mapwin/GraticuleLabels.h"

#include "plot/MapGeometry.h"
#include "plot/RasterCanvas.h"

#include <cmath>

namespace {
// The pole point of the projection and the graticule, map units (as the base map draws it).
constexpr float kPoleX = 154.0f;
constexpr float kPoleY = -245.0f;
} // namespace

QList<GraticuleLabel> LongitudeLabels()
{
    QList<GraticuleLabel> labels;
    // i = -4 is 100 E; i = 5 is 170 W. 160 W (i = 6) passes right of the frame.
    for (int i = -4; i <= 5; ++i) {
        const float angle = (6.28f / 360.0f) * 7.15f * float(i);
        // The meridian runs from the pole point down through the top edge at y = 0.
        const double x = kPoleX + double(-kPoleY) * std::tan(double(angle));
        const int degrees = 140 + 10 * i;
        const int shown = degrees > 180 ? 360 - degrees : degrees;
        labels.append({QStringLiteral("%1°").arg(shown), QPointF(x * kPixelsPerUnitX, 0.0)});
    }
    return labels;
}

QList<GraticuleLabel> LatitudeLabels()
{
    // The parallels are drawn as ellipses around the pole's pixel with whole-pixel
    // semi-axes: r / 1.04 units across and r units down, both in horizontal units.
    const QPoint pole = RasterCanvas::ToPixel(kPoleX, kPoleY);
    QList<GraticuleLabel> labels;
    const struct
    {
        float radius;
        int degrees;
    } parallels[] = {{338.0f, 40}, {394.0f, 30}, {451.0f, 20}};
    for (const auto &p : parallels) {
        const double radius = double(p.radius) * kPixelsPerUnitX;
        const double semiX = std::floor(radius / 1.04 + 0.5);
        const double semiY = std::floor(radius + 0.5);
        const double t = double(-pole.x()) / semiX;
        const double y = pole.y() + semiY * std::sqrt(std::max(0.0, 1.0 - t * t));
        labels.append({QStringLiteral("%1°").arg(p.degrees), QPointF(0.0, y)});
    }
    return labels;
}
