#pragma once

#include "document/CanvasSize.h"

// Reference scale: at 96 dots per inch a pixel is 15 twips; one map unit is
// 34.44 twips across and 36.04 twips down.
inline constexpr double kTwipsPerUnitX = 34.44;
inline constexpr double kTwipsPerUnitY = 36.04;
inline constexpr double kTwipsPerPixel = 15.0;
inline constexpr double kPixelsPerUnitX = kTwipsPerUnitX / kTwipsPerPixel; // 2.296
inline constexpr double kPixelsPerUnitY = kTwipsPerUnitY / kTwipsPerPixel; // 2.40267

// The map frame (0, 0)-(346, 220) in map units.
inline constexpr float kFrameRight = 346.0f;
inline constexpr float kFrameBottom = 220.0f;

// No canvas reaches further right than this (map units): a text glyph that
// starts beyond it lands on no canvas, and neither do the glyphs after it.
inline constexpr float kCanvasLimitX = 1280.0f;

// The map canvas size in pixels (kCanvasPixels) lives with the document, whose
// pictures have that size.
