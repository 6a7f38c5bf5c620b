#pragma once

#include "document/WeatherDocument.h"
#include "plot/PlotWeatherMap.h"

#include <QDateTime>
#include <QImage>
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
    // picture is padded with black, a larger one cut. A file this picture wrote or read
    // itself and nobody replaced since is taken from memory. A missing or unreadable file gives
    // a blank (black) canvas and the reason; an empty text on success.
    // After a store that could not write the file, the picture it meant to write is
    // loaded instead (and written again), for as long as nobody else has replaced the file.
    QString Load();

    // The plot pass over the document in draw mode (non-zero) or erase mode (0). When the
    // document has changed since the canvas's plotted layer was drawn (a sheet stored its
    // typing while the map was not active), erase mode takes off that layer, as it was
    // drawn: none of it stays behind as if drawn by hand, and the hand drawing keeps the
    // places where the changed document would plot.
    PlotResult Plot(qint16 mode);

    // The plot pass in erase mode, then the canvas written into the work picture
    // atomically (the old file stays when the write fails, and the picture is kept in
    // memory for the next Load). Empty text on success, else the reason. The canvas is
    // left without its plotted layer: the caller draws it again.
    QString Store();

    // The installed data files the plot pass reads.
    PlotFiles Files() const;

    // True when the last Load found a work file that this picture neither wrote nor
    // loaded before: another command replaced it (a new or opened document).
    bool FoundNewFile() const { return m_foundNewFile; }
    // Takes the work file as it is now for one of this picture's own (erase-all).
    void AdoptWorkFile()
    {
        m_known = StampOfWorkFile();
        m_inFile = QImage(); // its pixels are not known here
    }

private:
    // What identifies the work file's state: a replaced file no longer matches.
    struct FileStamp
    {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        quint64 node = 0; // the file system's node number, where there is one
        bool operator==(const FileStamp &) const = default;
    };
    FileStamp StampOfWorkFile() const;
    QString Write(const QImage &image);

    RasterCanvas &m_canvas;
    Workspace &m_ws;
    WeatherDocument m_plotted; // the document of the plotted layer on the canvas
    bool m_hasPlot = false;    // the canvas shows a plotted layer
    QImage m_unwritten;        // the picture of a store whose write failed
    FileStamp m_unwrittenOver;
    FileStamp m_known; // the work file as last written or loaded here
    QImage m_inFile;   // its pixels at the canvas size, when known
    bool m_foundNewFile = false;
};
