#pragma once

#include "plot/GlyphBuffer.h"

#include <QRgb>
#include <QString>

class MapCanvas;

// Draws every set dot of the glyph as one point in the colour, with the glyph's top
// left corner at (x, y) in map units. Columns are 1/2.3 unit apart and rows 1/2.4
// unit apart (one pixel each at the reference scale). Clear dots are not drawn.
void DrawGlyph(MapCanvas &canvas, const GlyphBuffer &glyph, float x, float y, QRgb colour);

// The same as one SetPoint call per dot, whatever the canvas: what DrawGlyph does on
// canvases without a faster way, and the reference for those with one.
void DrawGlyphDotByDot(MapCanvas &canvas, const GlyphBuffer &glyph, float x, float y, QRgb colour);

// Small font (6 rows high, advance 3 units): the digits and "-". Any other text,
// including texts of more than one character, gives a blank glyph.
void LoadDigitGlyph(const QString &text, GlyphBuffer &glyph);

// Large font (8 rows high, advance 4 units): the digits, "k", "m", "/", "h", "s",
// "-" and ".". Case-sensitive; any other text gives a blank glyph.
void LoadCharGlyph(const QString &text, GlyphBuffer &glyph);

enum class TextFont { Small, Large };

// Draws text one glyph per character from (x, y), advancing 3 (small font) or 4
// (large font) units, with glyph as the working buffer. Glyphs that would start
// right of kCanvasLimitX are not drawn: they land on no canvas, and a long text
// (a number field of millions of digits) stops there instead of running on.
void DrawText(MapCanvas &canvas, const QString &text, float x, float y, QRgb colour, TextFont font, GlyphBuffer &glyph);
