#include "plot/PlotContext.h"

#include "document/LeadingNumber.h"
#include "plot/Glyphs.h"
#include "plot/Projection.h"

void PlotContext::DrawDigits(const QString &text, float x, float y, QRgb colour)
{
    DrawText(canvas, text, x, y, colour, TextFont::Small, glyph);
}

void PlotContext::DrawLargeText(const QString &text, float x, float y, QRgb colour)
{
    DrawText(canvas, text, x, y, colour, TextFont::Large, glyph);
}

bool PlotContext::Position(int entry, const QString &latitude, const QString &longitude, const PositionTexts &texts,
                           float &x, float &y)
{
    float lat = LeadingFloat(latitude);
    if ((lat > 90.0f || lat < 0.0f) && Invalid(texts.sheet, entry, texts.latitudeColumn, texts.latitudeMessage))
        return false;
    float lon = LeadingFloat(longitude);
    if ((lon > 180.0f || lon < -180.0f) && Invalid(texts.sheet, entry, texts.longitudeColumn, texts.longitudeMessage))
        return false;
    LatLonToMap(lon, lat);
    x = lon;
    y = lat;
    return true;
}
