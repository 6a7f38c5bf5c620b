#include "plot/WindArrow.h"

#include "plot/CodeTables.h"
#include "plot/MapCanvas.h"
#include "plot/MapPalette.h"

#include <cmath>

namespace {

// Figure lengths in map units, measured along the shaft from the station point.
constexpr double kShaftStart = 2.2;     // just outside the station circle of radius 2
constexpr double kFeatherSpacing = 1.5; // between feather roots
constexpr double kFullShaftEnd = 11.2;  // shaft end of force 6 and more
constexpr double kUprightShift = 2.0;   // upright arrows leave room for the cross
constexpr float kLightWindRingRadius = 3.47f;

// A local frame at the station: "across" is the offset from the shaft (positive to
// its clockwise side), "along" the distance along the shaft away from the station.
// The rotation is applied to map units as they stand.
class SymbolFrame
{
public:
    SymbolFrame(MapCanvas &canvas, float x, float y, double angle, QRgb colour)
        : m_canvas(canvas), m_x(x), m_y(y), m_cos(std::cos(angle)), m_sin(std::sin(angle)), m_colour(colour)
    {}

    void Line(double across1, double along1, double across2, double along2)
    {
        m_canvas.Line(MapX(across1, along1), MapY(across1, along1), MapX(across2, along2), MapY(across2, along2),
                      m_colour);
    }

private:
    float MapX(double across, double along) const { return static_cast<float>(m_x + across * m_cos + along * m_sin); }
    float MapY(double across, double along) const { return static_cast<float>(m_y + across * m_sin - along * m_cos); }

    MapCanvas &m_canvas;
    double m_x;
    double m_y;
    double m_cos;
    double m_sin;
    QRgb m_colour;
};

// The stroke crossed out, drawn when a direction was entered but no force.
void DrawNoForceFigure(SymbolFrame &frame)
{
    frame.Line(0, kShaftStart, 0, 8.2);
    frame.Line(0, 8.2, 3, 9.2);
    frame.Line(2, 9.2, 3, 6.2);
    frame.Line(2, 9.2, 1, 6.2);
    frame.Line(2, 9.2, 1, 12.2);
    frame.Line(2, 9.2, 3, 12.2);
}

// Shaft and feathers of force 1 to 12; shift moves every root outwards.
void DrawFeatheredArrow(SymbolFrame &frame, int force, double shift)
{
    if (force == 1) {
        // As long as the shaft of force 2, with its one feather in the middle.
        frame.Line(0, kShaftStart, 0, 5.2 + shift);
        frame.Line(0, 3.7 + shift, 2, 4.7 + shift);
        return;
    }
    const double end = force <= 5 ? kShaftStart + kFeatherSpacing * force + shift : kFullShaftEnd + shift;
    frame.Line(0, kShaftStart, 0, end);
    for (int k = 1; k <= force; ++k) {
        if (k <= 6) {
            // Clockwise side, from the station out; the outermost feather is long.
            const double root = kShaftStart + kFeatherSpacing * k + shift;
            if (k == force || k == 6)
                frame.Line(0, root, 3, root + 2);
            else
                frame.Line(0, root, 2, root + 1);
        } else {
            // Other side, from the tip back towards the station; the first one is long.
            const double root = kFullShaftEnd - kFeatherSpacing * (k - 7) + shift;
            if (k == 7)
                frame.Line(0, root, -3, root + 2);
            else
                frame.Line(0, root, -2, root + 1);
        }
    }
}

} // namespace

void DrawWindArrow(MapCanvas &canvas, float x, float y, qint16 force, const QString &forceText, float angle,
                   qint16 plotMode, QRgb drawingColour)
{
    const QRgb colour = plotMode != 0 ? drawingColour : MapPaletteColour(PalBlack);
    const bool noDirection = angle == kNoDirection;
    const bool lightWind = angle == kLightWind;
    const bool unknownDirection = angle == kDirectionUnknown;

    // Rotated arrow for a real direction.
    if (!noDirection && !lightWind && !unknownDirection) {
        SymbolFrame frame(canvas, x, y, static_cast<double>(angle), colour);
        if (forceText.isEmpty())
            DrawNoForceFigure(frame);
        else if (force >= 1)
            DrawFeatheredArrow(frame, force, 0.0);
        // A force of 0 or less with a text is calm: nothing.
    }

    if (noDirection && forceText.isEmpty())
        return;
    if (lightWind) {
        canvas.Circle(x, y, kLightWindRingRadius, colour);
        return;
    }
    if (noDirection || unknownDirection) {
        SymbolFrame upright(canvas, x, y, 0.0, colour);
        if (forceText.isEmpty())
            DrawNoForceFigure(upright);
        else if (force >= 1)
            DrawFeatheredArrow(upright, force, kUprightShift);
        // The no-direction cross near the station.
        upright.Line(0, 4.2, 2, 5.2);
        upright.Line(0, 4.2, -2, 3.2);
        upright.Line(0, 4.2, -2, 5.2);
        upright.Line(0, 4.2, 2, 3.2);
    }
}
