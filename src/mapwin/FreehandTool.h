#pragma once

#include <QRgb>

class RasterCanvas;
struct StrokeState;

// Base of the map window's drawing tools. Owns nothing: the canvas and the stroke state
// belong to the window, and every tool of the window works on the same state, so that a
// stroke state such as the stationary front's phase carries over between strokes.
//
// The base turns pointer moves into segments: a segment is drawn only while a stroke is
// in progress and both the previous and the current point lie in the drawable area
// (MapRegions::Drawable); otherwise the previous point just follows the pointer.
class FreehandTool
{
public:
    FreehandTool(RasterCanvas &canvas, StrokeState &stroke) : m_canvas(canvas), m_stroke(stroke) {}
    virtual ~FreehandTool() = default;
    FreehandTool(const FreehandTool &) = delete;
    FreehandTool &operator=(const FreehandTool &) = delete;

    // Left button pressed at (x, y), map units: starts a stroke in the drawable area.
    virtual void Press(float x, float y);
    // The pointer moved to (x, y) with the stroke state as it is.
    virtual void Move(float x, float y);
    // Left button released, before the window ends the stroke.
    virtual void Release() {}

protected:
    // Draws from the previous point to (x, y); called only where a segment may be drawn.
    virtual void Segment(float x, float y) = 0;

    // A line from the previous point to (x, y) in colour, which becomes the previous
    // point. penWidth > 0 draws that wide and leaves the pen at 1 pixel; 0 uses the
    // canvas's current pen.
    void LineTo(float x, float y, QRgb colour, int penWidth);

    RasterCanvas &m_canvas;
    StrokeState &m_stroke;
};
