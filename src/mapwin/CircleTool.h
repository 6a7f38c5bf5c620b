#pragma once

#include "mapwin/FreehandTool.h"

// The isobar in circle mode: the press sets the centre, dragging shows a dotted white
// rubber band drawn by exclusive or (so drawing it again takes it away without a
// trace), and the release draws the final light grey circle through the last end point.
// Radii are measured between whole map units, x and y alike.
class CircleTool : public FreehandTool
{
public:
    CircleTool(RasterCanvas &canvas, StrokeState &stroke) : FreehandTool(canvas, stroke) {}

    // Draws the final circle; thick draws it 2 pixels wide and leaves the pen at 1.
    void Finish(bool thick);
    // Takes the rubber band off the canvas while a drag is in progress (the picture is
    // about to be stored) and ends the stroke; the release then draws no circle.
    void Cancel();
    bool Cancelled() const { return m_cancelled; }
    void Press(float x, float y) override;

protected:
    void Segment(float x, float y) override;

private:
    void RubberBand();
    float Radius() const;

    bool m_bandShown = false;
    bool m_cancelled = false;
};
