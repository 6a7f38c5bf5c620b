#include "plot/RasterCanvas.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {
constexpr double kPixelLimit = double(1 << 28);
// Lines are clipped to the image grown by this margin before they are stepped; the
// margin keeps the pixels of ordinary lines exactly those of the unclipped line.
constexpr double kClipMargin = 4096.0;

int RoundToPixel(double v)
{
    if (!(v > -kPixelLimit)) // also NaN
        return -static_cast<int>(kPixelLimit);
    if (v > kPixelLimit)
        return static_cast<int>(kPixelLimit);
    // floor(v + 0.5) without a call into the maths library: glyph dots come by the thousand.
    const double shifted = v + 0.5;
    const int truncated = static_cast<int>(shifted);
    return truncated > shifted ? truncated - 1 : truncated;
}

// Liang-Barsky: shortens the segment to the box; false when nothing of it is inside.
bool ClipSegment(double &x1, double &y1, double &x2, double &y2, double left, double top, double right, double bottom)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const double nx1 = x1 + t0 * dx;
    const double ny1 = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    return true;
}

// Beyond this (in pixels) the clip formula loses the pixels to rounding: a point
// computed as a huge end point plus a huge step has an error of about 1e-16 of
// their size, which for coordinates near the float limit is far more than the image.
constexpr double kPreciseClipLimit = double(1 << 24);

bool IsInside(double x, double y, double left, double top, double right, double bottom)
{
    return x >= left && x <= right && y >= top && y <= bottom;
}

// ClipSegment for end points of any size. Halves the segment, keeping the half
// that meets the box, until its midpoint lies in the box (both halves meet it:
// the box is convex) or it is short enough to clip directly; each half is then
// clipped from the midpoint outwards, so every computed point is near the box.
bool ClipHugeSegment(double &x1, double &y1, double &x2, double &y2, double left, double top, double right,
                     double bottom)
{
    for (int step = 0; step < 2200; ++step) {
        const double largest = std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2)});
        if (largest <= kPreciseClipLimit)
            return ClipSegment(x1, y1, x2, y2, left, top, right, bottom);
        const double mx = x1 / 2.0 + x2 / 2.0;
        const double my = y1 / 2.0 + y2 / 2.0;
        if (IsInside(mx, my, left, top, right, bottom)) {
            double ax = mx;
            double ay = my;
            double bx = mx;
            double by = my;
            // Each half from the midpoint: the exit point is the midpoint plus a short step.
            if (!ClipSegment(ax, ay, x1, y1, left, top, right, bottom) ||
                !ClipSegment(bx, by, x2, y2, left, top, right, bottom))
                return false;
            return true;
        }
        double hx1 = x1, hy1 = y1, hx2 = mx, hy2 = my;
        if (ClipSegment(hx1, hy1, hx2, hy2, left, top, right, bottom)) {
            x2 = mx;
            y2 = my;
            continue;
        }
        hx1 = mx;
        hy1 = my;
        hx2 = x2;
        hy2 = y2;
        if (!ClipSegment(hx1, hy1, hx2, hy2, left, top, right, bottom))
            return false;
        x1 = mx;
        y1 = my;
    }
    return false;
}

QPen MakePen(QRgb colour, int width, bool dotted)
{
    QPen pen{QColor::fromRgb(colour)};
    pen.setWidth(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (dotted)
        pen.setStyle(Qt::DotLine);
    return pen;
}
} // namespace

RasterCanvas::RasterCanvas(QSize pixels) : m_image(pixels, QImage::Format_RGB32)
{
    m_image.fill(qRgb(0, 0, 0));
}

RasterCanvas::RasterCanvas(const QImage &image) : m_image(image.convertToFormat(QImage::Format_RGB32))
{}

int RasterCanvas::ToPixelX(float x)
{
    return RoundToPixel(double(x) * kPixelsPerUnitX);
}

int RasterCanvas::ToPixelY(float y)
{
    return RoundToPixel(double(y) * kPixelsPerUnitY);
}

QRect RasterCanvas::TakeDirtyRect()
{
    const QRect dirty = m_dirty;
    m_dirty = QRect();
    return dirty;
}

void RasterCanvas::Touch(const QRect &pixels)
{
    m_dirty |= pixels.normalized() & m_image.rect();
}

void RasterCanvas::Plot(int px, int py, QRgb colour)
{
    if (px < 0 || py < 0 || px >= m_image.width() || py >= m_image.height())
        return;
    auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(py));
    if (m_xor)
        line[px] = (line[px] ^ colour) | 0xff000000u;
    else
        line[px] = colour | 0xff000000u;
}

void RasterCanvas::HorizontalSpan(int px1, int px2, int py, QRgb colour)
{
    if (py < 0 || py >= m_image.height())
        return;
    const int from = std::max(px1, 0);
    const int to = std::min(px2, m_image.width() - 1);
    if (from > to)
        return;
    auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(py));
    for (int px = from; px <= to; ++px)
        line[px] = m_xor ? ((line[px] ^ colour) | 0xff000000u) : (colour | 0xff000000u);
}

void RasterCanvas::SetPoint(float x, float y, QRgb colour)
{
    const int px = ToPixelX(x);
    const int py = ToPixelY(y);
    if (px < 0 || py < 0 || px >= m_image.width() || py >= m_image.height())
        return;
    Plot(px, py, colour);
    // The dirty rectangle grown by one pixel without the rectangle arithmetic of Touch.
    if (m_dirty.isNull()) {
        m_dirty.setCoords(px, py, px, py);
    } else {
        int left, top, right, bottom;
        m_dirty.getCoords(&left, &top, &right, &bottom);
        m_dirty.setCoords(std::min(left, px), std::min(top, py), std::max(right, px), std::max(bottom, py));
    }
}

void RasterCanvas::DrawGlyphDots(const GlyphBuffer &glyph, float x, float y, QRgb colour)
{
    // A dot's pixel column depends only on its glyph column and its pixel row only on
    // its glyph row, each by the very conversion SetPoint makes: converting each column
    // and row once gives SetPoint's pixels exactly. Two dots on one pixel are both
    // drawn, as SetPoint would (exclusive-or drawing depends on it); the order of the
    // dots changes nothing.
    quint16 used = 0;
    for (quint16 mask : glyph.rows)
        used = static_cast<quint16>(used | mask);
    if (used == 0)
        return;
    std::array<int, 16> columns{};
    for (unsigned rest = used; rest != 0; rest &= rest - 1) {
        const int column = 15 - std::countr_zero(rest);
        columns[static_cast<std::size_t>(column)] = RoundToPixel(double(GlyphColumnX(x, column)) * kPixelsPerUnitX);
    }
    const int w = m_image.width();
    const int h = m_image.height();
    const QRgb solid = colour | 0xff000000u;
    uchar *bits = nullptr; // taken at the first dot on the image, as SetPoint would
    qsizetype bytesPerLine = 0;
    int left = w, top = h, right = -1, bottom = -1;
    for (int row = 0; row < 16; ++row) {
        const quint16 mask = glyph.rows[static_cast<std::size_t>(row)];
        if (mask == 0)
            continue;
        const int py = RoundToPixel(double(GlyphRowY(y, row)) * kPixelsPerUnitY);
        if (py < 0 || py >= h)
            continue;
        bool drawn = false;
        for (unsigned rest = mask; rest != 0; rest &= rest - 1) {
            const int px = columns[static_cast<std::size_t>(15 - std::countr_zero(rest))];
            if (px < 0 || px >= w)
                continue;
            if (bits == nullptr) {
                bits = m_image.bits();
                bytesPerLine = m_image.bytesPerLine();
            }
            auto *line = reinterpret_cast<QRgb *>(bits + py * bytesPerLine);
            line[px] = m_xor ? ((line[px] ^ colour) | 0xff000000u) : solid;
            left = std::min(left, px);
            right = std::max(right, px);
            drawn = true;
        }
        if (drawn) {
            top = std::min(top, py);
            bottom = std::max(bottom, py);
        }
    }
    if (right < 0)
        return;
    // The dirty rectangle as SetPoint grows it, dot by dot.
    if (m_dirty.isNull()) {
        m_dirty.setCoords(left, top, right, bottom);
    } else {
        int l, t, r, b;
        m_dirty.getCoords(&l, &t, &r, &b);
        m_dirty.setCoords(std::min(l, left), std::min(t, top), std::max(r, right), std::max(b, bottom));
    }
}

QRgb RasterCanvas::Point(float x, float y) const
{
    const QPoint p = ToPixel(x, y);
    if (!m_image.rect().contains(p))
        return qRgb(0, 0, 0);
    return m_image.pixel(p);
}

void RasterCanvas::Line(float x1, float y1, float x2, float y2, QRgb colour)
{
    double ax = double(x1) * kPixelsPerUnitX;
    double ay = double(y1) * kPixelsPerUnitY;
    double bx = double(x2) * kPixelsPerUnitX;
    double by = double(y2) * kPixelsPerUnitY;
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return;
    if (!ClipHugeSegment(ax, ay, bx, by, -kClipMargin, -kClipMargin, m_image.width() + kClipMargin,
                         m_image.height() + kClipMargin))
        return;
    if (m_penWidth > 1) {
        PainterLine(QPointF(ax, ay), QPointF(bx, by), colour);
        return;
    }
    Bresenham(ax, ay, bx, by, colour);
}

void RasterCanvas::Bresenham(double x1, double y1, double x2, double y2, QRgb colour)
{
    int px = RoundToPixel(x1);
    int py = RoundToPixel(y1);
    const int ex = RoundToPixel(x2);
    const int ey = RoundToPixel(y2);
    const QRect box = QRect(QPoint(std::min(px, ex), std::min(py, ey)), QPoint(std::max(px, ex), std::max(py, ey)));
    if (!box.intersects(m_image.rect()))
        return;
    Touch(box);

    const int dx = std::abs(ex - px);
    const int dy = -std::abs(ey - py);
    const int sx = px < ex ? 1 : -1;
    const int sy = py < ey ? 1 : -1;
    int err = dx + dy;
    const int w = m_image.width();
    const int h = m_image.height();
    uchar *bits = nullptr; // taken once, at the first pixel on the image
    qsizetype bytesPerLine = 0;
    for (int step = 0;; ++step) {
        if ((!m_dotted || step % 2 == 0) && px >= 0 && py >= 0 && px < w && py < h) {
            if (bits == nullptr) {
                bits = m_image.bits();
                bytesPerLine = m_image.bytesPerLine();
            }
            auto *line = reinterpret_cast<QRgb *>(bits + py * bytesPerLine);
            line[px] = m_xor ? ((line[px] ^ colour) | 0xff000000u) : (colour | 0xff000000u);
        }
        if (px == ex && py == ey)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            px += sx;
        }
        if (e2 <= dx) {
            err += dx;
            py += sy;
        }
    }
}

void RasterCanvas::PainterLine(QPointF p1, QPointF p2, QRgb colour)
{
    const QPoint a(RoundToPixel(p1.x()), RoundToPixel(p1.y()));
    const QPoint b(RoundToPixel(p2.x()), RoundToPixel(p2.y()));
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (m_xor)
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(MakePen(colour, m_penWidth, m_dotted));
    painter.drawLine(a, b);
    const int grow = m_penWidth / 2 + 1;
    Touch(QRect(a, b).normalized().adjusted(-grow, -grow, grow, grow));
}

void RasterCanvas::FillBox(float x1, float y1, float x2, float y2, QRgb colour)
{
    const QPoint a = ToPixel(x1, y1);
    const QPoint b = ToPixel(x2, y2);
    const QRect box = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))) &
                      m_image.rect();
    if (box.isEmpty())
        return;
    for (int py = box.top(); py <= box.bottom(); ++py)
        HorizontalSpan(box.left(), box.right(), py, colour);
    Touch(box);
}

void RasterCanvas::Circle(float cx, float cy, float r, QRgb colour, float aspect)
{
    // R = r x 34.44 twips = r horizontal units, as pixels; aspect a > 1 narrows the
    // horizontal semi-axis to R / a, a < 1 flattens the vertical one to R x a.
    const double radius = std::fabs(double(r)) * kPixelsPerUnitX;
    double a = double(aspect);
    if (!(a > 0.0) || !std::isfinite(a))
        a = 1.0;
    const double rx = a > 1.0 ? radius / a : radius;
    const double ry = a > 1.0 ? radius : radius * a;
    const QPoint c = ToPixel(cx, cy);
    if (!std::isfinite(rx) || !std::isfinite(ry) || std::abs(c.x()) >= (1 << 28) || std::abs(c.y()) >= (1 << 28))
        return;
    const double reachX = std::min(rx, 2.0 * kPixelLimit);
    const double reachY = std::min(ry, 2.0 * kPixelLimit);
    const QRect bounds = QRect(QPoint(c.x() - int(reachX) - 1, c.y() - int(reachY) - 1),
                               QPoint(c.x() + int(reachX) + 1, c.y() + int(reachY) + 1));
    if (!bounds.intersects(m_image.rect()))
        return;

    // Whole-pixel semi-axes give a symmetric outline without lone pixels at the poles.
    const double semiX = std::floor(reachX + 0.5);
    const double semiY = std::floor(reachY + 0.5);
    if ((m_penWidth > 1 || m_xor) && semiX < 65536.0 && semiY < 65536.0) {
        // The painter covers every pixel once, which exclusive-or drawing needs.
        PainterEllipse(c, semiX, semiY, colour);
        return;
    }
    if (semiX < 1.0 && semiY < 1.0) {
        Plot(c.x(), c.y(), colour);
        Touch(QRect(c, QSize(1, 1)));
        return;
    }
    const int w = m_image.width();
    const int h = m_image.height();
    // Plot with the image's pixels taken once rather than per pixel.
    uchar *const bits = m_image.bits();
    const qsizetype bytesPerLine = m_image.bytesPerLine();
    const auto put = [&](int px, int py) {
        if (px < 0 || py < 0 || px >= w || py >= h)
            return;
        auto *line = reinterpret_cast<QRgb *>(bits + py * bytesPerLine);
        line[px] = m_xor ? ((line[px] ^ colour) | 0xff000000u) : (colour | 0xff000000u);
    };
    // Rows: the outline's two points on each pixel row (and the span between them
    // when filled); columns: its two points on each pixel column. Together they give
    // a closed outline also where the curve runs flat.
    const int rowReach = int(semiY);
    const int rowFrom = std::max(-rowReach, -c.y());
    const int rowTo = std::min(rowReach, h - 1 - c.y());
    for (int dy = rowFrom; dy <= rowTo; ++dy) {
        const double t = semiY > 0.0 ? double(dy) / semiY : 0.0;
        const int dx = RoundToPixel(semiX * std::sqrt(std::max(0.0, 1.0 - t * t)));
        if (m_fillMode == FillMode::Solid) {
            HorizontalSpan(c.x() - dx, c.x() + dx, c.y() + dy, colour);
        } else {
            put(c.x() - dx, c.y() + dy);
            put(c.x() + dx, c.y() + dy);
        }
    }
    const int colReach = int(semiX);
    const int colFrom = std::max(-colReach, -c.x());
    const int colTo = std::min(colReach, w - 1 - c.x());
    for (int dx = colFrom; dx <= colTo; ++dx) {
        const double t = semiX > 0.0 ? double(dx) / semiX : 0.0;
        const int dy = RoundToPixel(semiY * std::sqrt(std::max(0.0, 1.0 - t * t)));
        put(c.x() + dx, c.y() - dy);
        put(c.x() + dx, c.y() + dy);
    }
    Touch(bounds);
}

void RasterCanvas::PainterEllipse(QPoint centre, double rx, double ry, QRgb colour)
{
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (m_xor)
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(MakePen(colour, m_penWidth, m_dotted));
    if (m_fillMode == FillMode::Solid)
        painter.setBrush(QColor::fromRgb(colour));
    painter.drawEllipse(QPointF(centre), rx, ry);
    const int grow = m_penWidth / 2 + 1;
    Touch(QRect(QPoint(centre.x() - int(rx), centre.y() - int(ry)), QPoint(centre.x() + int(rx), centre.y() + int(ry)))
              .adjusted(-grow, -grow, grow, grow));
}
