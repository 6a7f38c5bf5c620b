/*
 * Draws the base map onto a MapCanvas: the coastline strokes read as (x, y) pairs, then the
 * parallels and meridians around the pole point, and last the black boxes over everything outside
 * the map frame. The graticule and clipping run only after the coastline file has been read to its
 * end without error.
 */
#include "plot/BaseMap.h"

#include "plot/MapCanvas.h"
#include "plot/MapPalette.h"
#include "plot/PairReader.h"
#include "plot/Projection.h"

#include <cmath>

namespace {
// Marker values of x in the base map file, compared exactly after conversion to float.
constexpr float kPenUp = 999.0f;
constexpr float kEndOfData = 9999.0f;

// A vertex y as a 16-bit whole number: nearest integer, halves to even.
std::optional<float> VertexY(double y)
{
    double whole = std::floor(y);
    const double fraction = y - whole;
    // Ties go to the even neighbour: 2.5 stays 2, 3.5 becomes 4, and -2.5 becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    // Checked after rounding, so 32767.4 passes while 32767.5 becomes 32768 and fails.
    if (whole < -32768.0 || whole > 32767.0)
        return std::nullopt;
    return static_cast<float>(whole);
}
} // namespace

std::optional<DataFileError> DrawBaseMap(MapCanvas &canvas, const QString &japanMapPath)
{
    PairReader reader(japanMapPath);
    if (!reader.IsOpen())
        return reader.Error();
    return DrawBaseMap(canvas, reader);
}

std::optional<DataFileError> DrawBaseMap(MapCanvas &canvas, PairReader &reader)
{
    const QRgb coast = MapPaletteColour(PalDarkCyan);
    bool atEnd = false;
    while (!atEnd) {
        const auto start = reader.Next();
        if (!start)
            return reader.Error();
        float currentX = static_cast<float>(start->x);
        float currentY = static_cast<float>(start->y);
        canvas.SetPoint(currentX, currentY, coast);

        for (;;) {
            const auto vertex = reader.Next();
            if (!vertex)
                return reader.Error();
            const auto x = static_cast<float>(vertex->x);
            // The pair read as the file ends is dropped undrawn, like the end marker, and both
            // also end the outer loop.
            if (reader.AtEnd() || x == kEndOfData) {
                atEnd = true;
                break;
            }
            // A pen-up ends the stroke, and the outer loop reads the next pair as a new start.
            if (x == kPenUp)
                break;
            const std::optional<float> y = VertexY(vertex->y);
            if (!y)
                return reader.MakeError(DataFileError::Kind::OutOfRange, vertex->line, QString::number(vertex->y));
            canvas.Line(currentX, currentY, x, *y, coast);
            currentX = x;
            currentY = *y;
        }
    }

    // Clipping comes last so that the boxes also cover graticule lines running past the frame.
    DrawParallels(canvas);
    DrawMeridians(canvas);
    ClipToMapFrame(canvas);
    return std::nullopt;
}

void DrawParallels(MapCanvas &canvas)
{
    canvas.SetFillMode(MapCanvas::FillMode::Transparent);
    for (const float radius : {283.0f, 338.0f, 394.0f, 451.0f})
        canvas.Circle(kPoleX, kPoleY, radius, MapPaletteColour(PalDarkGrey), 1.04f);
}

void DrawMeridians(MapCanvas &canvas)
{
    for (int i = -4; i <= 6; ++i) {
        // Eleven lines for i = -4 to 6. x takes the sine and y the cosine, so i = 0 runs from the
        // pole toward larger y.
        const float angle = (6.28f / 360.0f) * 7.15f * static_cast<float>(i);
        const float length = i == 3 ? 450.0f : 600.0f;
        const float x = kPoleX + length * std::sin(angle);
        const float y = kPoleY + length * std::cos(angle);
        canvas.Line(kPoleX, kPoleY, x, y, MapPaletteColour(PalDarkGrey));
    }
}

void ClipToMapFrame(MapCanvas &canvas)
{
    canvas.FillBox(0.0f, 220.0f, 1280.0f, 1024.0f, MapPaletteColour(PalBlack));
    canvas.FillBox(346.0f, 0.0f, 1280.0f, 1024.0f, MapPaletteColour(PalBlack));
}
