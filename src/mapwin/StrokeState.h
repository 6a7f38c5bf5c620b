#pragma once

#include <QtGlobal>

// What the map window remembers between mouse events. Lives as long as the window.
struct StrokeState
{
    bool drawing = false;   // a freehand stroke is in progress (left press in the drawable area)
    bool erasing = false;   // the eraser is pressed
    float previousX = 0.0f; // previous stroke point, map units
    float previousY = 0.0f;
    qint16 centreX = 0; // pointer at the last press, rounded to whole map units (circle centre)
    qint16 centreY = 0;
    qint16 endX = 0; // last rubber-band end point, rounded; the centre at every press
    qint16 endY = 0;
    // Position in the stationary front's colour cycle (six moves blue, four red); carries
    // over from stroke to stroke.
    qint16 frontPhase = 0;
};
