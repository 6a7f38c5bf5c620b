#include "plot/PressureSystemLayer.h"

#include "document/LeadingNumber.h"
#include "plot/CodeTables.h"
#include "plot/Glyphs.h"
#include "plot/MapCanvas.h"
#include "plot/PlotContext.h"
#include "plot/PlotMessages.h"

#include <array>
#include <cmath>

namespace {

// Pressure-area kinds, which have no letter (spaces are ordinary spaces).
const QString kHighPressureArea = QStringLiteral("高  圧  部");
const QString kLowPressureArea = QStringLiteral("低  圧  部");

struct LocalPoint
{
    float x;
    float y;
};

// The arrow outline pointing up: left shaft, right shaft, tip, left and right barb ends.
constexpr std::array<LocalPoint, 7> kArrowOutline = {{
    {-1.0f, -5.0f},
    {-1.0f, -20.0f},
    {1.0f, -5.0f},
    {1.0f, -20.0f},
    {0.0f, -23.0f},
    {-3.0f, -14.0f},
    {3.0f, -14.0f},
}};

bool IsDirectionCode(float a)
{
    return a == kNoDirection || a == kLightWind || a == kDirectionUnknown;
}

} // namespace

void DrawMovementArrow(MapCanvas &canvas, float x, float y, float a, const QString &kind, const QString &speed,
                       qint16 mode, QRgb drawingColour)
{
    const QRgb colour = mode != 0 ? drawingColour : qRgb(0, 0, 0);

    // A direction code is not an angle: turning the arrow by 777 would point it
    // anywhere. Such a system keeps its speed label only.
    if (!IsDirectionCode(a)) {
        std::array<LocalPoint, 7> p{};
        const float c = std::cos(a);
        const float s = std::sin(a);
        for (std::size_t i = 0; i < p.size(); ++i) {
            const LocalPoint q = kArrowOutline[i];
            p[i] = {c * q.x - s * q.y + x, s * q.x + c * q.y + y};
        }
        canvas.Line(p[0].x, p[0].y, p[1].x, p[1].y, colour);
        canvas.Line(p[2].x, p[2].y, p[3].x, p[3].y, colour);
        canvas.Line(p[4].x, p[4].y, p[5].x, p[5].y, colour);
        canvas.Line(p[4].x, p[4].y, p[6].x, p[6].y, colour);
    }

    if (speed.isEmpty() || LeadingNumber(speed) == 0.0)
        return;
    const bool area = kind == kHighPressureArea || kind == kLowPressureArea;
    float s;
    if (InNorthHalf(a))
        s = area ? -9.0f : -17.0f;
    else
        s = area ? 14.0f : 22.0f;
    GlyphBuffer glyph;
    DrawText(canvas, speed + QStringLiteral("km/h"), x - 12.0f, y - s, colour, TextFont::Large, glyph);
}

bool PlotPressureSystems(PlotContext &ctx)
{
    using namespace PlotMessages;
    const PlotContext::PositionTexts kSystemPosition{kFisherySheet, kSystemColumn[0], kSystemColumn[1], kSystemLatitude,
                                                     kSystemLongitude};
    for (int i = 0; i < kEntries; ++i) {
        auto &fields = ctx.doc.systems[static_cast<std::size_t>(i)].fields;
        auto field = [&](int k) -> DocText & { return fields[static_cast<std::size_t>(k)]; };
        if (field(PsLatitude).isEmpty() || field(PsLongitude).isEmpty())
            continue;

        float x = 0.0f;
        float y = 0.0f;
        if (!ctx.Position(i, field(PsLatitude).text(), field(PsLongitude).text(), kSystemPosition, x, y))
            return false;

        const QString kind = field(PsKind).text();
        const QRgb cross = CentreCrossColour(kind, ctx.draw, ctx.drawingColour);
        ctx.canvas.Line(x, y, x + 2.0f, y + 2.0f, cross);
        ctx.canvas.Line(x, y, x - 2.0f, y + 2.0f, cross);
        ctx.canvas.Line(x, y, x - 2.0f, y - 2.0f, cross);
        ctx.canvas.Line(x, y, x + 2.0f, y - 2.0f, cross);

        const float a = GetWindAngle(field(PsDirection).text(), 0, x, y);
        const bool north = InNorthHalf(a);

        const float v = LeadingFloat(field(PsPressure).text());
        if ((v > 9999.0f || v < 0.0f) && ctx.Invalid(kFisherySheet, i, kSystemColumn[2], kSystemPressure))
            return false;
        // Bulletins give central pressures as their last two digits.
        if (!field(PsPressure).isEmpty() && v < 100.0f)
            field(PsPressure) = QString::number(static_cast<double>(v + 1000.0f), 'g', 7);
        ctx.DrawLargeText(field(PsPressure).text(), x - 8.0f, y - (north ? -3.0f : 8.0f), ctx.DataColour());

        QRgb letterColour = ctx.drawingColour;
        LoadSystemGlyph(kind, ctx.glyph, letterColour);
        DrawGlyph(ctx.canvas, ctx.glyph, x - 4.0f, y - (north ? -8.0f : 17.0f), ctx.ModeColour(letterColour));

        const QString &speed = field(PsSpeed).text();
        const bool moves = !field(PsDirection).isEmpty() || !(speed.isEmpty() || LeadingNumber(speed) == 0.0);
        if (moves)
            DrawMovementArrow(ctx.canvas, x, y, a, kind, speed, ctx.draw ? 1 : 0, ctx.drawingColour);
    }
    return true;
}
