#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// Where the graticule of the base map meets the edges of the map frame, in pixels of
// the canvas at the reference scale, with the label that names each line. The map
// window puts its fixed degree labels there, so that every line runs into its label.
struct GraticuleLabel
{
    QString text;
    QPointF anchor; // the line's pixel on the frame's edge
};

// The ten meridians that cross the top edge, west to east: "100°" to "180°", then
// "170°" for 170 W. Anchors lie on the top edge (y = 0).
QList<GraticuleLabel> LongitudeLabels();

// The parallels 40, 30 and 20 N where they cross the left edge, top to bottom.
// Anchors lie on the left edge (x = 0).
QList<GraticuleLabel> LatitudeLabels();
