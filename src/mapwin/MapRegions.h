#pragma once

#include "plot/MapGeometry.h"

// Where on the map the freehand tools may draw, in map units.
namespace MapRegions {
// The Mt. Fuji inset box: inside the map frame, right of this x and from this y down.
inline constexpr float kInsetLeft = 307.496f;
inline constexpr float kInsetTop = 173.924f;

inline bool InMapArea(float x, float y)
{
    return x < kFrameRight && y < kFrameBottom;
}

inline bool InInsetBox(float x, float y)
{
    return x > kInsetLeft && y >= kInsetTop;
}

// A stroke starts and draws only at points of the map area outside the inset box.
inline bool Drawable(float x, float y)
{
    return InMapArea(x, y) && !InInsetBox(x, y);
}
} // namespace MapRegions
