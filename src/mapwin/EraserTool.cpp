#include "mapwin/EraserTool.h"

#include "mapwin/StrokeState.h"
#include "plot/MapPalette.h"
#include "plot/RasterCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Far beyond any screen, in pixels: a pointer grabbed outside the window still gives a
// way of sane length.
constexpr int kMaxReach = 100000;
} // namespace

void EraserTool::Press(float x, float y)
{
    m_stroke.erasing = true;
    m_lastX = x;
    m_lastY = y;
    m_moved = false;
}

void EraserTool::Move(float x, float y)
{
    if (!m_stroke.erasing)
        return;
    // The pixels on the way, one by one, as a slow move reports them: squares 2 map units
    // apart, or any other multiple of their half-unit spacing, would line up and leave
    // the same pixel columns untouched all along.
    const QPoint from = RasterCanvas::ToPixel(m_lastX, m_lastY);
    const QPoint to = RasterCanvas::ToPixel(x, y);
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // The press point itself is erased with the first move, as a press alone erases nothing.
    if (!m_moved)
        Square(m_lastX, m_lastY);
    if (steps <= kMaxReach) {
        for (int i = 1; i < steps; ++i) {
            const double px = from.x() + std::round(double(dx) * i / steps);
            const double py = from.y() + std::round(double(dy) * i / steps);
            Square(float(px / kPixelsPerUnitX), float(py / kPixelsPerUnitY));
        }
    }
    Square(x, y);
    m_lastX = x;
    m_lastY = y;
    m_moved = true;
}

void EraserTool::Square(float x, float y)
{
    const QRgb spared[] = {m_drawingColour | 0xff000000u, MapPaletteColour(PalDarkCyan), MapPaletteColour(PalDarkGrey)};
    for (int i = -4; i <= 4; ++i) {
        for (int j = -4; j <= 4; ++j) {
            const float px = x + 0.5f * float(i);
            const float py = y + 0.5f * float(j);
            const QRgb colour = m_canvas.Point(px, py) | 0xff000000u;
            if (colour != spared[0] && colour != spared[1] && colour != spared[2])
                m_canvas.SetPoint(px, py, MapPaletteColour(PalBlack));
        }
    }
}
