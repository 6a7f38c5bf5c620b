#pragma once

#include "mapwin/FreehandTool.h"

// The eraser: while pressed, every move blackens the points of a 4 x 4 map-unit square
// around the pointer (81 points, half a unit apart), except the colours that belong to
// the map rather than the hand drawing: the plotted layer's colour, the dark cyan of
// coastlines and empty station rings and the dark grey of the graticule. It ignores the
// map-area limits and the tool.
class EraserTool : public FreehandTool
{
public:
    EraserTool(RasterCanvas &canvas, StrokeState &stroke, QRgb drawingColour)
        : FreehandTool(canvas, stroke), m_drawingColour(drawingColour)
    {}

    void Press(float x, float y) override;
    void Move(float x, float y) override;

protected:
    void Segment(float, float) override {}

private:
    QRgb m_drawingColour;
};
