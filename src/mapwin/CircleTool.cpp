#include "mapwin/CircleTool.h"

#include "mapwin/StrokeState.h"
#include "plot/MapPalette.h"
#include "plot/RasterCanvas.h"

#include <algorithm>
#include <cmath>

void CircleTool::Press(float x, float y)
{
    m_cancelled = false;
    m_bandShown = false;
    FreehandTool::Press(x, y);
}

float CircleTool::Radius() const
{
    const float dx = float(m_stroke.centreX - m_stroke.endX);
    const float dy = float(m_stroke.centreY - m_stroke.endY);
    return std::sqrt(dx * dx + dy * dy);
}

void CircleTool::RubberBand()
{
    m_canvas.SetFillMode(MapCanvas::FillMode::Transparent);
    m_canvas.SetDotted(true);
    m_canvas.SetXorMode(true);
    m_canvas.Circle(m_stroke.centreX, m_stroke.centreY, Radius(), MapPaletteColour(PalWhite));
    m_canvas.SetDotted(false);
    m_canvas.SetXorMode(false);
}

void CircleTool::Segment(float x, float y)
{
    // The band of the last move is drawn again to take it away. Before the first move
    // of a stroke there is none on the canvas.
    if (m_bandShown)
        RubberBand();
    m_stroke.endX = qint16(std::clamp(std::nearbyint(x), -32768.0f, 32767.0f));
    m_stroke.endY = qint16(std::clamp(std::nearbyint(y), -32768.0f, 32767.0f));
    RubberBand();
    m_bandShown = true;
}

void CircleTool::Cancel()
{
    if (m_bandShown)
        RubberBand();
    m_bandShown = false;
    m_cancelled = m_stroke.drawing;
    m_stroke.drawing = false;
}

void CircleTool::Finish(bool thick)
{
    if (m_cancelled) {
        m_cancelled = false;
        return;
    }
    // The band has already been drawn over by the final circle's colour; taking it away
    // first keeps its dots from showing where the radius changed.
    if (m_bandShown)
        RubberBand();
    m_bandShown = false;
    if (thick)
        m_canvas.SetPenWidth(2);
    m_canvas.SetFillMode(MapCanvas::FillMode::Transparent);
    m_canvas.Circle(m_stroke.centreX, m_stroke.centreY, Radius(), MapPaletteColour(PalLightGrey));
    m_canvas.SetPenWidth(1);
}
