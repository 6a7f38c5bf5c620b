#pragma once

#include "mapwin/CircleTool.h"
#include "mapwin/EraserTool.h"
#include "mapwin/LineTool.h"
#include "mapwin/StationaryFrontTool.h"
#include "mapwin/StrokeState.h"

#include <QRect>
#include <array>
#include <memory>

class RasterCanvas;
struct SharedValues;

// The freehand drawing of the map window: turns mouse events (map units) into the
// tools' drawing on the canvas. The tool is looked up at every event from CurrentTool,
// ThickLine, circle mode and eraser mode, as the Draw menu left them.
class MapSketcher
{
public:
    enum class Button { Left, Right, Other };

    MapSketcher(RasterCanvas &canvas, const SharedValues &values);

    // Circle mode (the check mark of the circle-mode menu item) and eraser mode (the
    // window shows the eraser pointer) as they are now.
    void SetCircleMode(bool on) { m_circleMode = on; }
    void SetEraserMode(bool on) { m_eraserMode = on; }
    bool EraserMode() const { return m_eraserMode; }

    void Press(Button button, float x, float y);
    void Move(float x, float y);
    void Release(Button button);

    // Takes a rubber band off the canvas before the picture is stored in the middle of a
    // drag; the stroke ends there.
    void CancelRubberBand();

    // True while the left button holds a stroke or the eraser.
    bool Busy() const { return m_stroke.drawing || m_stroke.erasing; }

    const StrokeState &Stroke() const { return m_stroke; }
    StrokeState &Stroke() { return m_stroke; }

private:
    FreehandTool *DrawingTool();

    const SharedValues &m_values;
    StrokeState m_stroke;
    bool m_circleMode = false;
    bool m_eraserMode = false;

    // The tools by palette index of their colour; codes without a tool draw nothing.
    std::array<std::unique_ptr<LineTool>, 16> m_lines;
    LineTool m_thickIsobar;
    StationaryFrontTool m_stationaryFront;
    CircleTool m_circle;
    EraserTool m_eraser;
};
