#pragma once

#include <QRgb>
#include <QString>
#include <QtGlobal>

class MapCanvas;

// Draws the wind symbol of one station, auxiliary station or ship at (x, y) in map
// units: an arrow from the station towards where the wind comes from with one feather
// per step of force; a ring for a light wind (angle code 888); an upright arrow
// crossed out near the station when no direction was entered (777) or the direction
// is unknown (999); a crossed-out stroke when a direction but no force was entered.
//   force      the force text's number, 0 to 12 (checked by the caller)
//   forceText  the force as entered; empty means no force was entered
//   angle      map angle from GetWindAngle (clockwise from the top, full turn 6.3)
//              or one of its codes 777, 888, 999
//   plotMode   non-zero draws in drawingColour, zero draws the same lines in black
// Uses the canvas's current pen width; keeps no state between calls.
void DrawWindArrow(MapCanvas &canvas, float x, float y, qint16 force, const QString &forceText, float angle,
                   qint16 plotMode, QRgb drawingColour);
