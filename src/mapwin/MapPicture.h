#pragma once

#include "document/WeatherDocument.h"
#include "plot/PlotWeatherMap.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <optional>

class RasterCanvas;
struct Workspace;

// Keeps the map canvas in step with the work picture file (TENKIZU/NBFWORK.JPG, a
// bitmap whatever its name says). The canvas shows, bottom to top, the loaded picture
// (black background and hand drawing), the base map and the plotted layer; the stored
// picture never holds the plotted layer, which is always drawn again from the document.
class MapPicture
{
public:
    // What Load found in the work file's place.
    enum class WorkFile {
        Own,      // the file this picture wrote or loaded last, or none as before
        Replaced, // a file another command put there (a new or opened document, erase-all)
    };
    struct Loaded
    {
        WorkFile file = WorkFile::Own;
        QString error; // why the file could not be read (the canvas is blank); empty on success
    };

    MapPicture(RasterCanvas &canvas, Workspace &workspace) : m_canvas(canvas), m_ws(workspace) {}

    // Replaces the canvas's image with the work picture, at the canvas size: a smaller
    // picture is padded with black, a larger one cut. A file this picture wrote or read
    // itself and nobody replaced since is taken from memory. A missing or unreadable file gives
    // a blank (black) canvas and the reason.
    // After a store that could not write the file, the picture it meant to write is
    // loaded instead (and written again), for as long as nobody else has replaced the file.
    // Whether the caller's undo history still fits the canvas is the caller's decision; Load
    // tells it whether the file was replaced.
    Loaded Load();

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

    // The picture's state: what the canvas shows over the bare picture, what is known of
    // the work file, and a picture still to be written. Each step changes it so ("-":
    // unchanged; "file": the work file's stamp at the time):
    //
    //   step                         plotted    known                      unwritten       Load tells
    //   Plot(draw)                   document   -                          -
    //   Plot(erase)                  none       -                          -
    //   a write succeeds             -          file, pixels written       none
    //   a write fails                -          -                          picture, file
    //   Load, unwritten over file    none       as its write again         as its write    Own
    //   Load, file is known's        none       file, pixels from memory   none            Own
    //                                           or read (none: unreadable)
    //   Load, any other file         none       file, pixels read          none            Replaced
    //                                           (none: unreadable)
    struct State
    {
        struct KnownFile
        {
            FileStamp stamp; // no file at first
            QImage pixels;   // at the canvas size; null when not known
        };
        struct Unwritten
        {
            QImage picture;
            FileStamp over; // the file the write was to replace
        };
        std::optional<WeatherDocument> plotted; // the document of the canvas's plotted layer
        KnownFile known;                        // the work file as last written or read here
        std::optional<Unwritten> unwritten;     // the picture of a store whose write failed
    };

    RasterCanvas &m_canvas;
    Workspace &m_ws;
    State m_state;
};
