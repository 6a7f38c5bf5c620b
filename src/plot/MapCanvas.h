#pragma once

#include "plot/GlyphBuffer.h"

#include <QRgb>

// The drawing surface of the map, in map units (origin top left, x right, y down;
// one unit is 34.44 twips across and 36.04 twips down). These are all the
// operations the map plotting needs; every figure is built from them.
// Implementations: RasterCanvas (paints a QImage at the reference scale) and
// RecordingCanvas (writes each operation as a line of text).
class MapCanvas
{
public:
    enum class FillMode { Transparent, Solid };

    virtual ~MapCanvas() = default;

    // Sets the single pixel at (x, y).
    virtual void SetPoint(float x, float y, QRgb colour) = 0;
    // Reads the colour of the pixel at (x, y); black outside the canvas.
    virtual QRgb Point(float x, float y) const = 0;
    // A straight segment in the current pen width.
    virtual void Line(float x1, float y1, float x2, float y2, QRgb colour) = 0;
    // Fills the axis-parallel box with the two points as opposite corners, border included.
    virtual void FillBox(float x1, float y1, float x2, float y2, QRgb colour) = 0;
    // Outline ellipse around (cx, cy). r is in horizontal map units (R = r x 34.44
    // twips); aspect 1 is physically circular, aspect a > 1 has vertical semi-axis R
    // and horizontal semi-axis R / a. Filled when the fill mode is solid.
    virtual void Circle(float cx, float cy, float r, QRgb colour, float aspect = 1.0f) = 0;
    virtual void SetFillMode(FillMode mode) = 0;
    // Pen width in pixels (1 unless a freehand tool changes it).
    virtual void SetPenWidth(int pixels) = 0;
    virtual int PenWidth() const = 0;
    // Every set dot of the glyph as one SetPoint, its top left corner at (x, y); on
    // each row from the top the rightmost column first. A canvas may place the dots
    // faster, provided the result is the same as these SetPoint calls.
    virtual void DrawGlyphDots(const GlyphBuffer &glyph, float x, float y, QRgb colour);

protected:
    MapCanvas() = default;
    MapCanvas(const MapCanvas &) = default;
    MapCanvas &operator=(const MapCanvas &) = default;
};
