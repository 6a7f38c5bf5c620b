#pragma once

#include "plot/DataFileError.h"
#include "plot/PlotContext.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <optional>

class MapCanvas;
class WeatherDocument;

// The installed data files the pass reads on every run.
struct PlotFiles
{
    QString japanMap;         // JAPANMAP.DAT
    QString stationPositions; // OBSV_PT2.DAT
};

struct PlotResult
{
    enum Status {
        Completed,      // everything drawn
        Stopped,        // stopped at the first invalid value (or, collecting, found some)
        DataFileFailed, // a data file could not be read; nothing after it drawn
    };
    Status status = Completed;
    QList<PlotProblem> problems; // the first is the one that stopped the pass
    std::optional<DataFileError> dataError;

    // The text for the user: the invalid-value message, or the data file's error.
    QString Message() const;
};

// Draws the weather map of the document: the base map, the main and auxiliary
// stations, ships, pressure systems, the point series and the Mt. Fuji box.
// mode non-zero draws in drawingColour (and the fixed colours of the layers);
// zero draws the same shapes in black (erase mode). The pass stops at the first
// invalid value; what was drawn stays. It writes to the document in two places:
// one-character pressures get a leading "0", and two-digit central pressures of
// pressure systems are completed to four digits. It shows nothing itself.
PlotResult PlotWeatherMap(MapCanvas &canvas, WeatherDocument &doc, const PlotFiles &files, qint16 mode,
                          QRgb drawingColour);

// Reads both data files as a pass would, drawing nothing: their first error, if any.
std::optional<DataFileError> CheckDataFiles(const PlotFiles &files);

// Validates the document as the draw-mode pass does, without drawing and without
// changing it. With all, every invalid value is listed instead of the first.
PlotResult CheckWeatherMap(const WeatherDocument &doc, const PlotFiles &files, bool all);
