#include "plot/SeriesLayer.h"

#include "document/LeadingNumber.h"
#include "plot/MapPalette.h"
#include "plot/PlotContext.h"
#include "plot/PlotMessages.h"
#include "plot/Projection.h"

#include <QPointF>
#include <array>

namespace {

using namespace PlotMessages;

// Draw-mode colour of each series, in document order.
constexpr std::array<int, kSeriesCount> kSeriesPalette = {PalDarkRed,   PalDarkBlue,   PalDarkMagenta, PalMagenta,
                                                          PalDarkGreen, PalDarkYellow, PalRed,         PalWhite};

bool LatitudeValid(const QString &text)
{
    const float lat = LeadingFloat(text);
    return !(lat > 90.0f || lat < 0.0f);
}

bool LongitudeValid(const QString &text)
{
    const float lon = LeadingFloat(text);
    return !(lon > 180.0f || lon < -180.0f);
}

QPointF Project(const QString &lonText, const QString &latText)
{
    float lon = LeadingFloat(lonText);
    float lat = LeadingFloat(latText);
    LatLonToMap(lon, lat);
    return {lon, lat};
}

} // namespace

bool PlotSeries(PlotContext &ctx)
{
    qint16 n = 0; // running number of the numbered series
    for (int s = 0; s < kSeriesCount; ++s) {
        const QRgb colour = ctx.ModeColour(MapPaletteColour(kSeriesPalette[static_cast<std::size_t>(s)]));
        const bool front = s <= SeriesStationaryFront;
        const bool isoline = s == SeriesIsotherm || s == SeriesIsobar;
        // A value row of an isoline holds the line's value in the latitude and its unit in the longitude.
        const QString unit = s == SeriesIsotherm ? QStringLiteral("℃") : QStringLiteral("hPa");
        if (!front)
            n = 0;

        const auto &points = ctx.doc.series[static_cast<std::size_t>(s)].points;
        for (int i = 0; i < kEntries; ++i) {
            const QString &lat = points[static_cast<std::size_t>(i)].fields[PtLatitude].text();
            const QString &lon = points[static_cast<std::size_t>(i)].fields[PtLongitude].text();
            auto badLatitude = [&] { return ctx.Invalid(kFisherySheet, i, kPointColumn[0], SeriesLatitude(s)); };
            auto badLongitude = [&] { return ctx.Invalid(kFisherySheet, i, kPointColumn[1], SeriesLongitude(s)); };

            if (lat.isEmpty())
                continue;
            if (isoline) {
                if (lon.isEmpty())
                    continue;
                if (lon == unit) {
                    n = 0;
                    continue;
                }
                ++n;
                if (!LatitudeValid(lat) && badLatitude())
                    return false;
                if (!LongitudeValid(lon) && badLongitude())
                    return false;
            } else {
                if (!LatitudeValid(lat) && badLatitude())
                    return false;
                if (lon.isEmpty())
                    continue;
                if (!front)
                    ++n;
                if (!LongitudeValid(lon) && badLongitude())
                    return false;
            }

            const QPointF p = Project(lon, lat);
            const auto x = static_cast<float>(p.x());
            const auto y = static_cast<float>(p.y());
            if (front)
                ctx.canvas.Circle(x, y, 1.0f, colour);
            else
                ctx.DrawDigits(QString::number(n), x, y, colour);
        }
    }
    return true;
}
