#include "mapwin/EraserTool.h"

#include "mapwin/StrokeState.h"
#include "plot/MapPalette.h"
#include "plot/RasterCanvas.h"

void EraserTool::Press(float, float)
{
    m_stroke.erasing = true;
}

void EraserTool::Move(float x, float y)
{
    if (!m_stroke.erasing)
        return;
    const QRgb spared[] = {m_drawingColour | 0xff000000u, MapPaletteColour(PalDarkCyan), MapPaletteColour(PalDarkGrey)};
    for (int i = -4; i <= 4; ++i) {
        for (int j = -4; j <= 4; ++j) {
            const float px = x + 0.5f * float(i);
            const float py = y + 0.5f * float(j);
            const QRgb colour = m_canvas.Point(px, py) | 0xff000000u;
            if (colour != spared[0] && colour != spared[1] && colour != spared[2])
                m_canvas.SetPoint(px, py, MapPaletteColour(PalBlack));
        }
    }
}
