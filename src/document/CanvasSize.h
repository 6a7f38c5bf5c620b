#pragma once

#include <QSize>

// The map canvas (the map window's persistent image, the work picture and every
// saved companion picture) in pixels at the reference scale: the map frame is
// 794.4 x 528.6 pixels, plus a black margin, so that pictures are exchangeable
// between machines whatever their screens.
inline constexpr QSize kCanvasPixels{800, 540};
