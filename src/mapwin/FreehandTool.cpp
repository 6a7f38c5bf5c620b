#include "mapwin/FreehandTool.h"

#include "mapwin/MapRegions.h"
#include "mapwin/StrokeState.h"
#include "plot/RasterCanvas.h"

void FreehandTool::Press(float x, float y)
{
    if (!MapRegions::Drawable(x, y))
        return;
    m_stroke.previousX = x;
    m_stroke.previousY = y;
    m_stroke.drawing = true;
}

void FreehandTool::Move(float x, float y)
{
    if (m_stroke.drawing && MapRegions::Drawable(x, y) &&
        MapRegions::Drawable(m_stroke.previousX, m_stroke.previousY)) {
        Segment(x, y);
        return;
    }
    m_stroke.previousX = x;
    m_stroke.previousY = y;
}

void FreehandTool::LineTo(float x, float y, QRgb colour, int penWidth)
{
    if (penWidth > 0)
        m_canvas.SetPenWidth(penWidth);
    m_canvas.Line(m_stroke.previousX, m_stroke.previousY, x, y, colour);
    m_stroke.previousX = x;
    m_stroke.previousY = y;
    if (penWidth > 0)
        m_canvas.SetPenWidth(1);
}
