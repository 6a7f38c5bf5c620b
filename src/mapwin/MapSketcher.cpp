#include "mapwin/MapSketcher.h"

#include "document/SharedValues.h"
#include "plot/MapPalette.h"
#include "plot/RasterCanvas.h"

#include <cmath>

namespace {
qint16 RoundToUnit(float v)
{
    // Halves go to the even neighbour (the default rounding mode).
    return qint16(std::clamp(std::nearbyint(v), -32768.0f, 32767.0f));
}
} // namespace

MapSketcher::MapSketcher(RasterCanvas &canvas, const SharedValues &values)
    : m_values(values), m_thickIsobar(canvas, m_stroke, MapPaletteColour(PalLightGrey), 2),
      m_stationaryFront(canvas, m_stroke), m_circle(canvas, m_stroke), m_eraser(canvas, m_stroke, values.DrawingColour)
{
    // Fronts are 2 pixels wide; areas, the isotherm and the thin isobar use the current pen.
    for (int code : {ToolColdFront, ToolWarmFront, ToolOccludedFront})
        m_lines[std::size_t(code)] = std::make_unique<LineTool>(canvas, m_stroke, MapPaletteColour(code), 2);
    for (int code : {ToolRainArea, ToolFogArea, ToolIsotherm, ToolIsobar})
        m_lines[std::size_t(code)] = std::make_unique<LineTool>(canvas, m_stroke, MapPaletteColour(code), 0);
}

FreehandTool *MapSketcher::DrawingTool()
{
    const int code = m_values.CurrentTool;
    if (code == ToolStationaryFront)
        return &m_stationaryFront;
    if (code == ToolIsobar) {
        if (m_circleMode)
            return &m_circle;
        if (m_values.ThickLine != 0)
            return &m_thickIsobar;
    }
    if (code <= ToolNone || code >= int(m_lines.size()))
        return nullptr;
    return m_lines[std::size_t(code)].get();
}

void MapSketcher::Press(Button button, float x, float y)
{
    if (button == Button::Left) {
        if (m_eraserMode) {
            m_eraser.Press(x, y);
        } else {
            // The circle tool remembers whether it showed a band; every other tool starts
            // alike, so the circle's press also stands for tools that draw nothing.
            m_circle.Press(x, y);
        }
    } else if (button == Button::Right) {
        m_stroke.drawing = false;
        m_stroke.erasing = false;
    }
    m_stroke.centreX = m_stroke.endX = RoundToUnit(x);
    m_stroke.centreY = m_stroke.endY = RoundToUnit(y);
}

void MapSketcher::Move(float x, float y)
{
    if (m_stroke.erasing) {
        m_eraser.Move(x, y);
        return;
    }
    FreehandTool *tool = DrawingTool();
    if (!tool) {
        m_stroke.previousX = x;
        m_stroke.previousY = y;
        return;
    }
    tool->Move(x, y);
}

void MapSketcher::Release(Button button)
{
    if (button != Button::Left)
        return;
    if (m_values.CurrentTool == ToolIsobar && !m_stroke.erasing && m_circleMode)
        m_circle.Finish(m_values.ThickLine == 1);
    m_stroke.drawing = false;
    m_stroke.erasing = false;
}

void MapSketcher::CancelRubberBand()
{
    if (m_circleMode && m_values.CurrentTool == ToolIsobar)
        m_circle.Cancel();
}
