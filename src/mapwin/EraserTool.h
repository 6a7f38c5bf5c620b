#pragma once

#include "mapwin/FreehandTool.h"

// The eraser: while pressed, blackens the points of a 4 x 4 map-unit square around the
// pointer (81 points, half a unit apart), except the colours that belong to the map
// rather than the hand drawing: the plotted layer's colour, the dark cyan of coastlines
// and empty station rings and the dark grey of the graticule. It ignores the map-area
// limits and the tool.
//
// The pointer reports only where it is when an event arrives, which on a fast move may
// be far apart: every move applies the square at every pixel of the way from the last
// position (the press for the first move), so that a stroke leaves a continuous band,
// the same as a slow one.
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
    void Square(float x, float y);

    QRgb m_drawingColour;
    float m_lastX = 0.0f; // where the last square was applied, or the press
    float m_lastY = 0.0f;
    bool m_moved = false; // a square has been applied since the press
};
