#pragma once

#include "mapwin/FreehandTool.h"

// A freehand line in one colour: the fronts (2 pixels wide), the rain and fog areas,
// the isotherm and the isobars.
class LineTool : public FreehandTool
{
public:
    // penWidth > 0 draws every segment that wide and leaves the pen at 1 pixel;
    // 0 draws with the canvas's current pen.
    LineTool(RasterCanvas &canvas, StrokeState &stroke, QRgb colour, int penWidth)
        : FreehandTool(canvas, stroke), m_colour(colour), m_penWidth(penWidth)
    {}

protected:
    void Segment(float x, float y) override { LineTo(x, y, m_colour, m_penWidth); }

private:
    QRgb m_colour;
    int m_penWidth;
};
