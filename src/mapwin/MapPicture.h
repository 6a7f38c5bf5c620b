#pragma once

#include "plot/PlotWeatherMap.h"

#include <QString>

class RasterCanvas;
struct Workspace;

// Keeps the map canvas in step with the work picture file (TENKIZU/NBFWORK.JPG, a
// bitmap whatever its name says). The canvas shows, bottom to top, the loaded picture
// (black background and hand drawing), the base map and the plotted layer; the stored
// picture never holds the plotted layer, which is always drawn again from the document.
class MapPicture
{
public:
    MapPicture(RasterCanvas &canvas, Workspace &workspace) : m_canvas(canvas), m_ws(workspace) {}

    // Replaces the canvas's image with the work picture, at the canvas size: a smaller
    // picture is padded with black, a larger one cut. A missing or unreadable file gives
    // a blank (black) canvas and the reason; an empty text on success.
    QString Load();

    // The plot pass over the document in draw mode (non-zero) or erase mode (0).
    PlotResult Plot(qint16 mode);

    // The plot pass in erase mode, then the canvas written into the work picture
    // atomically (the old file stays when the write fails). Empty text on success, else
    // the reason. The canvas is left without its plotted layer: the caller draws it again.
    QString Store();

    // The installed data files the plot pass reads.
    PlotFiles Files() const;

private:
    RasterCanvas &m_canvas;
    Workspace &m_ws;
};
