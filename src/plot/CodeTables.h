#pragma once

#include "plot/GlyphBuffer.h"

#include <QRgb>
#include <QString>
#include <QStringView>
#include <optional>

// The fixed texts that the entry keypads write, turned into drawing codes. Texts are
// compared exactly: the ordinary spaces inside them are part of them.

// Map angles: a full turn is 6.3, the sixteen compass points are 0.39375 apart,
// clockwise from north = 0. Three values are codes, not angles.
inline constexpr float kFullTurn = 6.3f;
inline constexpr float kCompassStep = 0.39375f;
inline constexpr float kNoDirection = 777.0f;      // the empty direction text
inline constexpr float kLightWind = 888.0f;        // "風弱く"
inline constexpr float kDirectionUnknown = 999.0f; // "不  明"

// The station row of Mt. Fuji, whose symbol is drawn in its own box and not turned
// to a meridian.
inline constexpr int kMountFujiRow = 54;

// The map angle of a wind or movement direction text at map point (x, y).
// index is the main station's row (0 for anything else); every row but Mt. Fuji's
// turns the angle to the local meridian. A text outside the table counts as
// north-north-east; the empty text, "風弱く" and "不  明" give the three codes.
float GetWindAngle(const QString &text, int index, float x, float y);

// The compass point of one of the sixteen direction texts (0 north, 1 north-north-east,
// ... 15 north-north-west: where the wind comes from); none for any other text,
// "風弱く", "不  明" and the empty text included.
std::optional<int> CompassPoint(QStringView text);

// True when the angle points into the northern half (0..1.575 or 4.725..6.3, compared
// in single precision): the arrow then points up and the figures go below the point.
// The codes 777, 888 and 999 are not in the northern half.
bool InNorthHalf(float angle);

// Loads the 11 x 11 weather symbol of a weather text (with the shower, drizzle and
// heavy-weather marks right of it): the eighteen kinds of the first keypad, then heavy
// snow, heavy thunder and dust haze. Any other text leaves the glyph blank.
void LoadWeatherGlyph(const QString &text, GlyphBuffer &glyph);

// Loads the 16 x 16 letter of a pressure-system kind and sets colour to the letter's
// palette colour. Any other text (the pressure-area kinds included) leaves the glyph
// blank and colour unchanged.
void LoadSystemGlyph(const QString &text, GlyphBuffer &glyph, QRgb &colour);

// Colour of the cross at a pressure system's centre: dark red for "低  圧  部", dark
// blue for "高  圧  部", drawingColour for every other kind; black in erase mode.
QRgb CentreCrossColour(const QString &kind, bool drawMode, QRgb drawingColour);
