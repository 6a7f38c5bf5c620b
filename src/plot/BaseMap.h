#pragma once

#include "plot/DataFileError.h"

#include <QString>
#include <optional>

class MapCanvas;
class PairReader;

// The fixed background of every map: the coastline from the base map file
// (JAPANMAP.DAT), the graticule, and the black boxes that clip everything right of
// x = 346 and below y = 220 map units (up to a canvas of 1280 x 1024 units).
//
// Base map file: decimal numbers read two at a time as (x, y) pairs in map units
// (see PairReader). The first pair and every pair after a pen-up marker start a
// stroke and are set as a point, keeping their fractions; the following pairs are
// vertices, joined by lines, whose y is rounded to a 16-bit whole number (halves to
// even). x = 999 is the pen-up marker, x = 9999 the end marker (their y is read
// and ignored). When the pair just read is the last thing in the file, reading
// stops without drawing it. All in dark cyan.
//
// Returns the first error of the file (missing or unreadable file, a field that
// is not a number, a vertex y beyond 16 bits, the file ending where a pair is
// needed). What was drawn before the error stays, and neither graticule nor clip
// boxes are drawn after it.
std::optional<DataFileError> DrawBaseMap(MapCanvas &canvas, const QString &japanMapPath);
// The same from a reader already open (its text may come from memory).
std::optional<DataFileError> DrawBaseMap(MapCanvas &canvas, PairReader &reader);

// Transparent fill mode, then the parallels 50, 40, 30 and 20 N: circles around
// the pole point with radii 283, 338, 394 and 451, aspect 1.04, in dark grey.
void DrawParallels(MapCanvas &canvas);

// The meridians 100 E to 160 W every 10 degrees as dark grey lines from the pole
// point, 600 units long; 170 E is 450 units long so that it ends at the top of
// the Mt. Fuji box.
void DrawMeridians(MapCanvas &canvas);

// Black boxes over (0, 220)-(1280, 1024) and (346, 0)-(1280, 1024).
void ClipToMapFrame(MapCanvas &canvas);
