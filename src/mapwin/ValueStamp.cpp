/*
 * Stamps text one character per 4-unit cell, moving right. Each cell is filled black, then its
 * glyph is loaded into a local buffer and drawn in the tool's palette colour. Codes at or below
 * zero and codes at or past the palette size stamp nothing.
 */
#include "mapwin/ValueStamp.h"

#include "plot/GlyphBuffer.h"
#include "plot/Glyphs.h"
#include "plot/MapCanvas.h"
#include "plot/MapPalette.h"

void StampValue(MapCanvas &canvas, float x, float y, const QString &text, int toolCode)
{
    if (toolCode <= 0 || toolCode >= int(kMapPalette.size()))
        return;
    const QRgb colour = MapPaletteColour(toolCode);
    GlyphBuffer glyph; // the pad's own buffer, not the plot pass's
    for (qsizetype i = 0; i < text.size(); ++i) {
        const float cellX = x + 4.0f * float(i);
        canvas.FillBox(cellX, y, cellX + 4.0f, y + 4.0f, MapPaletteColour(PalBlack));
        LoadCharGlyph(text.mid(i, 1), glyph);
        DrawGlyph(canvas, glyph, cellX, y, colour);
    }
}
