#include "plot/StationLayer.h"

#include "document/LeadingNumber.h"
#include "plot/CodeTables.h"
#include "plot/Glyphs.h"
#include "plot/MapPalette.h"
#include "plot/PlotContext.h"
#include "plot/PlotMessages.h"
#include "plot/WindArrow.h"

#include <array>

namespace {

using namespace PlotMessages;

// Rows whose main station is not plotted at all: 厳原, 足摺岬, 広島, 西郷, 大阪,
// 潮岬, 大島, 御前崎, 前橋, 小名浜, 相川, 石巻, 秋田, 浦河; and Mt. Fuji (54),
// which has its own box.
constexpr std::array<int, 15> kUnplottedMainRows = {6, 7, 9, 11, 12, 13, 15, 16, 18, 19, 21, 22, 24, 26, 54};

// Figures go below the station when the wind comes from the northern half.
float FigureSide(float angle)
{
    return InNorthHalf(angle) ? 0.0f : 8.0f;
}

// The messages of one kind of station model.
struct ModelTexts
{
    const QString &sheet;
    const QString &force;
    const QString &pressure;
    const QString &temperature;
    const QString *columns; // direction, force, weather, pressure, temperature
};

// Weather field: a symbol (over a black circle when asked), or the empty ring.
void DrawWeather(PlotContext &ctx, const QString &weather, float x, float y, bool blackCircleFirst,
                 QRgb emptyRingColour)
{
    if (!weather.isEmpty()) {
        if (blackCircleFirst)
            ctx.canvas.Circle(x, y, 2.0f, MapPaletteColour(PalBlack));
        LoadWeatherGlyph(weather, ctx.glyph);
        DrawGlyph(ctx.canvas, ctx.glyph, x - 2.21f, y - 2.05f, ctx.DataColour());
    } else {
        ctx.canvas.Circle(x, y, 2.0f, emptyRingColour);
    }
}

// Pressure figures right-aligned left of the station. field is the document field
// (a one-character value gets its leading "0" written back). False: invalid.
bool DrawPressure(PlotContext &ctx, DocText &field, float x, float y, float angle)
{
    const float v = LeadingFloat(field.text());
    if (v > 9999.0f || v < 0.0f)
        return false;
    if (v < 10.0f && field.text().size() == 1)
        field = QStringLiteral("0") + field.text();
    const QString &text = field.text();
    const auto length = static_cast<int>(text.size());

    int first = 1; // lowest position drawn; positions are counted from 1
    int last = 2;
    if (v >= 1000.0f) {
        first = 3;
        last = 4;
    } else if (v >= 100.0f) {
        last = 3;
    }
    const float side = FigureSide(angle);
    for (int k = last; k >= first; --k) {
        LoadDigitGlyph(text.mid(k - 1, 1), ctx.glyph);
        DrawGlyph(ctx.canvas, ctx.glyph, x - 5.0f - 3.0f * static_cast<float>(length - k), y + 3.0f - side,
                  ctx.DataColour());
    }
    return true;
}

// Temperature figures left-aligned right of the station. False: invalid.
bool DrawTemperature(PlotContext &ctx, const QString &text, float x, float y, float angle)
{
    const float t = LeadingFloat(text);
    if (t > 99.0f || t < -99.0f)
        return false;
    ctx.DrawDigits(text, x + 2.0f, y + 3.0f - FigureSide(angle), ctx.DataColour());
    return true;
}

// One station model from five fields starting at `first`. False: the pass stops.
bool PlotStation(PlotContext &ctx, int row, int first, float x, float y, int angleIndex, bool blackCircleFirst,
                 QRgb emptyRingColour, const ModelTexts &texts)
{
    auto &fields = ctx.doc.stations[static_cast<std::size_t>(row)].fields;
    auto field = [&](int k) -> DocText & { return fields[static_cast<std::size_t>(first + k)]; };

    const float angle = GetWindAngle(field(0).text(), angleIndex, x, y);
    const qint16 force = LeadingInt16(field(1).text());
    if ((force < 0 || force > 12) && ctx.Invalid(texts.sheet, row, texts.columns[1], texts.force))
        return false;
    DrawWeather(ctx, field(2).text(), x, y, blackCircleFirst, emptyRingColour);
    DrawWindArrow(ctx.canvas, x, y, force, field(1).text(), angle, ctx.draw ? 1 : 0, ctx.drawingColour);

    if (!field(3).isEmpty() && !DrawPressure(ctx, field(3), x, y, angle) &&
        ctx.Invalid(texts.sheet, row, texts.columns[3], texts.pressure))
        return false;
    if (!DrawTemperature(ctx, field(4).text(), x, y, angle) &&
        ctx.Invalid(texts.sheet, row, texts.columns[4], texts.temperature))
        return false;
    return true;
}

} // namespace

bool IsUnplottedMainRow(int row)
{
    for (int r : kUnplottedMainRows)
        if (r == row)
            return true;
    return false;
}

bool PlotMainStations(PlotContext &ctx, const StationPositionTable &positions)
{
    const ModelTexts texts{kStationSheet, kStationForce, kStationPressure, kStationTemperature, kStationColumn};
    for (int i = 0; i < kEntries; ++i) {
        if (IsUnplottedMainRow(i))
            continue;
        const ObservationPoint p = positions.main[static_cast<std::size_t>(i)];
        // The ring of a main station is part of the map's background: drawn in erase mode too.
        if (!PlotStation(ctx, i, StMainDirection, p.x, p.y, i, true, MapPaletteColour(PalDarkCyan), texts))
            return false;
    }
    return true;
}

bool PlotAuxiliaryStations(PlotContext &ctx, const StationPositionTable &positions)
{
    const ModelTexts texts{kStationSheet, kAuxForce, kAuxPressure, kAuxTemperature, kStationColumn};
    for (int i = 0; i < kEntries; ++i) {
        const auto &fields = ctx.doc.stations[static_cast<std::size_t>(i)].fields;
        bool empty = true;
        for (int f = StAuxDirection; f <= StAuxTemperature; ++f)
            empty = empty && fields[static_cast<std::size_t>(f)].isEmpty();
        if (empty)
            continue;
        const ObservationPoint p = positions.auxiliary[static_cast<std::size_t>(i)];
        // An auxiliary station is only there while it has data: its ring is erased with it,
        // so that no ring stays behind once the station is cleared.
        if (!PlotStation(ctx, i, StAuxDirection, p.x, p.y, 0, false, ctx.ModeColour(MapPaletteColour(PalDarkCyan)),
                         texts))
            return false;
    }
    return true;
}

bool PlotShips(PlotContext &ctx)
{
    const PlotContext::PositionTexts kShipPosition{kShipSheet, kShipColumn[0], kShipColumn[1], kShipLatitude,
                                                   kShipLongitude};
    for (int i = 0; i < kEntries; ++i) {
        auto &fields = ctx.doc.ships[static_cast<std::size_t>(i)].fields;
        auto field = [&](int k) -> DocText & { return fields[static_cast<std::size_t>(k)]; };
        if (field(ShLatitude).isEmpty() || field(ShLongitude).isEmpty())
            continue;

        float x = 0.0f;
        float y = 0.0f;
        if (!ctx.Position(i, field(ShLatitude).text(), field(ShLongitude).text(), kShipPosition, x, y))
            return false;

        const float angle = GetWindAngle(field(ShDirection).text(), 0, x, y);
        const qint16 force = LeadingInt16(field(ShForce).text());
        if ((force > 12 || force < 0) && ctx.Invalid(kShipSheet, i, kShipColumn[3], kShipForce))
            return false;
        // A ship's empty ring is plotted data, not background: it is erased in erase mode.
        DrawWeather(ctx, field(ShWeather).text(), x, y, false, ctx.ModeColour(MapPaletteColour(PalDarkCyan)));
        DrawWindArrow(ctx.canvas, x, y, force, field(ShForce).text(), angle, ctx.draw ? 1 : 0, ctx.drawingColour);

        if (!field(ShPressure).isEmpty() && !DrawPressure(ctx, field(ShPressure), x, y, angle) &&
            ctx.Invalid(kShipSheet, i, kShipColumn[5], kShipPressure))
            return false;
    }
    return true;
}

bool PlotMountFuji(PlotContext &ctx, const StationPositionTable &positions)
{
    constexpr int row = kMountFujiRow;
    const ObservationPoint p = positions.main[row];
    const float x = p.x;
    const float y = p.y;
    auto &fields = ctx.doc.stations[row].fields;

    // Clear the inside of the box; its frame and caption are window decorations.
    ctx.canvas.FillBox(307.683f, 173.924f, 400.0f, 300.0f, MapPaletteColour(PalBlack));

    const float angle = GetWindAngle(fields[StMainDirection].text(), row, x, y);
    const qint16 force = LeadingInt16(fields[StMainForce].text());
    if ((force < 0 || force > 12) && ctx.Invalid(kStationSheet, row, kStationColumn[1], kStationForce))
        return false;
    DrawWeather(ctx, fields[StMainWeather].text(), x, y, true, MapPaletteColour(PalDarkCyan));
    DrawWindArrow(ctx.canvas, x, y, force, fields[StMainForce].text(), angle, ctx.draw ? 1 : 0, ctx.drawingColour);

    // The mountain reports its wind speed in m/s where other stations have the pressure.
    const QString &speed = fields[StMainPressure].text();
    if (!speed.isEmpty()) {
        const float v = LeadingFloat(speed);
        if ((v > 9999.0f || v < 0.0f) && ctx.Invalid(kStationSheet, row, kStationColumn[3], kFujiWindSpeed))
            return false;
        const float side = InNorthHalf(angle) ? -9.0f : 14.0f;
        ctx.DrawLargeText(speed + QStringLiteral("m/s"), x - 12.0f, y - side, ctx.DataColour());
    }

    if (!DrawTemperature(ctx, fields[StMainTemperature].text(), x, y, angle) &&
        ctx.Invalid(kStationSheet, row, kStationColumn[4], kStationTemperature))
        return false;
    return true;
}
