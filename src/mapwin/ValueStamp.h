#pragma once

#include <QString>

class MapCanvas;

// Writes text onto the map at (x, y), map units, as the value pad does: each character
// in a cell 4 units wide and 4 high, side by side to the right, the cell first filled
// black and then the character's large-font glyph drawn in the map palette colour of
// the tool code. Tool code 0 (no tool chosen) stamps nothing; so does a code outside
// the palette. Not limited to the map area.
void StampValue(MapCanvas &canvas, float x, float y, const QString &text, int toolCode);
