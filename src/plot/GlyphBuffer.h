#pragma once

#include <QtGlobal>

#include <array>

// A 16 x 16 one-colour bitmap: 16 row masks, row 0 at the top. In each mask bit 15
// (the most significant) is column 0, the leftmost; bit 0 is column 15. A set bit
// is a dot. The loaders clear all rows before they set their glyph, so a character
// they do not know leaves a blank glyph.
struct GlyphBuffer
{
    std::array<quint16, 16> rows{};

    void Clear() { rows.fill(0); }
    bool IsBlank() const
    {
        for (quint16 row : rows) {
            if (row != 0)
                return false;
        }
        return true;
    }
};

// Where a glyph's dots lie, in map units, for its top left corner at (x, y): columns
// 1/2.3 unit apart, rows 1/2.4 unit apart. Every way of drawing a glyph places its
// dots with these, so that all of them give the same points and pixels.
inline float GlyphColumnX(float x, int column)
{
    return x + static_cast<float>(column) / 2.3f;
}
inline float GlyphRowY(float y, int row)
{
    return y + static_cast<float>(row) / 2.4f;
}
