#include "mapwin/StationaryFrontTool.h"

#include "mapwin/StrokeState.h"
#include "plot/MapPalette.h"

void StationaryFrontTool::Segment(float x, float y)
{
    // Both steps may run in one move: the blue step that reaches phase 6 is followed by a
    // red segment of no length, the dot that marks the change of colour.
    if (m_stroke.frontPhase < 6) {
        LineTo(x, y, MapPaletteColour(PalDarkBlue), 2);
        ++m_stroke.frontPhase;
    }
    if (m_stroke.frontPhase >= 6 && m_stroke.frontPhase <= 10) {
        LineTo(x, y, MapPaletteColour(PalDarkRed), 2);
        m_stroke.frontPhase = m_stroke.frontPhase == 10 ? qint16(0) : qint16(m_stroke.frontPhase + 1);
    }
}
