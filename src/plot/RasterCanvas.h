#pragma once

#include "plot/MapCanvas.h"
#include "plot/MapGeometry.h"

#include <QImage>
#include <QPoint>
#include <QRect>

// The map canvas painted onto a QImage (Format_RGB32) at the reference scale:
// one map unit is 2.296 pixels across and 2.40267 pixels down. No antialiasing:
// every pixel holds exactly the colour it was drawn with, so that colours can be
// compared (eraser, print whitening).
//
// Pixel rule: a map point (x, y) is the pixel (floor(x * 2.296 + 0.5),
// floor(y * 2.40267 + 0.5)), i.e. the pixel whose centre is nearest. Lines,
// boxes and circles first turn their defining points into pixels by this rule,
// so a line ends exactly on the pixels of its end points and a box covers the
// pixels of both corners. Glyph dots (columns 1/2.3 unit apart, rows 1/2.4 unit
// apart) are then one pixel apart: a column step is 0.99826 px and a row step
// 1.00111 px, so over 16 dots the drift is 0.026 and 0.018 px. Two neighbouring
// columns share a pixel only when the glyph's origin falls within that drift of
// one pixel phase (2.6% of origins for a full 16-column glyph, 1.2% for 8
// columns); rows never share a pixel, and skip one pixel row at 1.7% of origins
// for 16 rows (0.8% for 8). No rule at this scale avoids that: 16 columns span
// 14.97 pixels.
//
// Besides the map operations the canvas offers what the map window needs for
// its tools: dotted and exclusive-or lines (a rubber band drawn twice leaves the
// image as it was) and the rectangle of pixels changed since it was last asked.
class RasterCanvas : public MapCanvas
{
public:
    // A black canvas of the given size in pixels.
    explicit RasterCanvas(QSize pixels = kCanvasPixels);
    // A canvas over a copy of image (converted to Format_RGB32).
    explicit RasterCanvas(const QImage &image);

    void SetPoint(float x, float y, QRgb colour) override;
    QRgb Point(float x, float y) const override;
    void Line(float x1, float y1, float x2, float y2, QRgb colour) override;
    void FillBox(float x1, float y1, float x2, float y2, QRgb colour) override;
    void Circle(float cx, float cy, float r, QRgb colour, float aspect = 1.0f) override;
    void SetFillMode(FillMode mode) override { m_fillMode = mode; }
    void SetPenWidth(int pixels) override { m_penWidth = pixels < 1 ? 1 : pixels; }
    int PenWidth() const override { return m_penWidth; }
    // The pixels of SetPoint for each dot, each column and row turned into pixels once.
    void DrawGlyphDots(const GlyphBuffer &glyph, float x, float y, QRgb colour) override;

    FillMode CurrentFillMode() const { return m_fillMode; }

    // Lines and circles drawn dotted while set; for rubber bands.
    void SetDotted(bool dotted) { m_dotted = dotted; }
    bool Dotted() const { return m_dotted; }
    // Everything drawn while set is combined with the image by exclusive or of the
    // colour's bits, so drawing the same shape twice restores the image.
    void SetXorMode(bool on) { m_xor = on; }
    bool XorMode() const { return m_xor; }

    // The pixels (Format_RGB32). Writing into them directly is allowed.
    QImage &Image() { return m_image; }
    const QImage &Image() const { return m_image; }

    // The pixels changed since the last call (empty when none), then forgets them.
    QRect TakeDirtyRect();
    // Counts pixels written straight into Image() as changed.
    void MarkChanged(const QRect &pixels) { Touch(pixels); }

    // The pixel rule of the canvas (see above). Values far outside the image are
    // clamped to +-(1 << 28), NaN gives that bound too; neither lies on the image.
    static int ToPixelX(float x);
    static int ToPixelY(float y);
    static QPoint ToPixel(float x, float y) { return {ToPixelX(x), ToPixelY(y)}; }

private:
    void Plot(int px, int py, QRgb colour);
    void HorizontalSpan(int px1, int px2, int py, QRgb colour);
    void Bresenham(double x1, double y1, double x2, double y2, QRgb colour);
    void PainterLine(QPointF p1, QPointF p2, QRgb colour);
    void PainterEllipse(QPoint centre, double rx, double ry, QRgb colour);
    void Touch(const QRect &pixels);

    QImage m_image;
    FillMode m_fillMode = FillMode::Transparent;
    int m_penWidth = 1;
    bool m_dotted = false;
    bool m_xor = false;
    QRect m_dirty;
};
