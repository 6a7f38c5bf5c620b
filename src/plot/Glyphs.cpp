#include "plot/Glyphs.h"

#include "plot/MapCanvas.h"
#include "plot/MapGeometry.h"

#include <algorithm>
#include <iterator>

namespace {

template <std::size_t Rows> struct FontGlyph
{
    char16_t character;
    std::array<quint16, Rows> rows;
};

// clang-format off
// Small font, rows 0 to 5, columns 0 to 5.
constexpr FontGlyph<6> kDigitFont[] = {
    {u'1', {0x1000, 0x3000, 0x1000, 0x1000, 0x1000, 0x3800}},
    {u'2', {0x3000, 0x4800, 0x0800, 0x1000, 0x2000, 0x7800}},
    {u'3', {0x3800, 0x4400, 0x0800, 0x0400, 0x4400, 0x3800}},
    {u'4', {0x1000, 0x3000, 0x5000, 0x9000, 0xF800, 0x1000}},
    {u'5', {0x7800, 0x4000, 0x7000, 0x0800, 0x0800, 0x7000}},
    {u'6', {0x7800, 0x4000, 0x7800, 0x4800, 0x4800, 0x7800}},
    {u'7', {0x7C00, 0x4400, 0x0400, 0x0800, 0x1000, 0x2000}},
    {u'8', {0x7800, 0x4800, 0x7800, 0x4800, 0x4800, 0x7800}},
    {u'9', {0x7800, 0x4800, 0x4800, 0x7800, 0x0800, 0x7800}},
    {u'0', {0x7800, 0x4800, 0x4800, 0x4800, 0x4800, 0x7800}},
    {u'-', {0x0000, 0x0000, 0x0000, 0xF000, 0x0000, 0x0000}},
};

// Large font, rows 0 to 7, columns 0 to 7.
constexpr FontGlyph<8> kCharFont[] = {
    {u'1', {0x0800, 0x1800, 0x0800, 0x0800, 0x0800, 0x0800, 0x0800, 0x1C00}},
    {u'2', {0x3800, 0x4400, 0x4400, 0x0800, 0x1000, 0x2000, 0x4000, 0x7C00}},
    {u'3', {0x3800, 0x4400, 0x0400, 0x1C00, 0x0400, 0x0400, 0x4400, 0x3800}},
    {u'4', {0x0800, 0x1800, 0x2800, 0x4800, 0xFE00, 0x0800, 0x0800, 0x0800}},
    {u'5', {0x3C00, 0x2000, 0x2000, 0x3800, 0x0400, 0x0400, 0x0400, 0x3800}},
    {u'6', {0x3E00, 0x2000, 0x2000, 0x3E00, 0x2200, 0x2200, 0x2200, 0x3E00}},
    {u'7', {0x7E00, 0x4200, 0x4400, 0x0800, 0x1000, 0x1000, 0x1000, 0x1000}},
    {u'8', {0x7E00, 0x4200, 0x4200, 0x7E00, 0x4200, 0x4200, 0x4200, 0x7E00}},
    {u'9', {0x3E00, 0x2200, 0x2200, 0x2200, 0x3E00, 0x0200, 0x0200, 0x3E00}},
    {u'0', {0x7E00, 0x4200, 0x4200, 0x4200, 0x4200, 0x4200, 0x4200, 0x7E00}},
    {u'k', {0x1100, 0x1200, 0x1400, 0x1800, 0x1800, 0x1400, 0x1200, 0x1100}},
    {u'm', {0x4000, 0x7600, 0x4900, 0x4900, 0x4900, 0x4900, 0x4900, 0x4900}},
    {u'/', {0x0100, 0x0200, 0x0400, 0x0800, 0x1000, 0x2000, 0x4000, 0x8000}},
    {u'h', {0x1000, 0x1000, 0x1000, 0x1E00, 0x1100, 0x1100, 0x1100, 0x1100}},
    {u's', {0x0000, 0x0000, 0x1C00, 0x2000, 0x1000, 0x0800, 0x0400, 0x3800}},
    {u'-', {0x0000, 0x0000, 0x0000, 0x0000, 0x7E00, 0x0000, 0x0000, 0x0000}},
    {u'.', {0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x1800, 0x1800}},
};
// clang-format on

template <std::size_t Rows, std::size_t Count>
void LoadFromFont(const FontGlyph<Rows> (&font)[Count], const QString &text, GlyphBuffer &glyph)
{
    glyph.Clear();
    if (text.size() != 1)
        return;
    const char16_t c = text.at(0).unicode();
    const auto *found =
        std::find_if(std::begin(font), std::end(font), [c](const FontGlyph<Rows> &g) { return g.character == c; });
    if (found != std::end(font))
        std::copy(found->rows.begin(), found->rows.end(), glyph.rows.begin());
}

} // namespace

void DrawGlyphDotByDot(MapCanvas &canvas, const GlyphBuffer &glyph, float x, float y, QRgb colour)
{
    for (int row = 0; row < 16; ++row) {
        const quint16 mask = glyph.rows[static_cast<std::size_t>(row)];
        if (mask == 0)
            continue;
        const float dotY = GlyphRowY(y, row);
        // Bit 0 (the rightmost column) first, as the dots have always been set.
        for (int b = 0; b < 16; ++b) {
            if ((mask >> b) & 1u)
                canvas.SetPoint(GlyphColumnX(x, 15 - b), dotY, colour);
        }
    }
}

void MapCanvas::DrawGlyphDots(const GlyphBuffer &glyph, float x, float y, QRgb colour)
{
    DrawGlyphDotByDot(*this, glyph, x, y, colour);
}

void DrawGlyph(MapCanvas &canvas, const GlyphBuffer &glyph, float x, float y, QRgb colour)
{
    canvas.DrawGlyphDots(glyph, x, y, colour);
}

void LoadDigitGlyph(const QString &text, GlyphBuffer &glyph)
{
    LoadFromFont(kDigitFont, text, glyph);
}

void LoadCharGlyph(const QString &text, GlyphBuffer &glyph)
{
    LoadFromFont(kCharFont, text, glyph);
}

void DrawText(MapCanvas &canvas, const QString &text, float x, float y, QRgb colour, TextFont font, GlyphBuffer &glyph)
{
    const float advance = font == TextFont::Small ? 3.0f : 4.0f;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const float left = x + advance * static_cast<float>(k);
        if (left > kCanvasLimitX)
            break;
        if (font == TextFont::Small)
            LoadDigitGlyph(text.mid(k, 1), glyph);
        else
            LoadCharGlyph(text.mid(k, 1), glyph);
        DrawGlyph(canvas, glyph, left, y, colour);
    }
}
