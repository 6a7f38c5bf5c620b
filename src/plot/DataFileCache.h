#pragma once

#include "plot/DataFileError.h"

#include <QString>
#include <optional>

class MapCanvas;
struct StationPositionTable;

// The installed data files, read once and kept in memory for as long as the file is
// unchanged: an entry is keyed to the file's path, size and modification time, so a
// replaced or edited file is read again at the next pass. What is kept is exactly what
// the readers produce, errors included. Single-threaded, like the plot pass.

// DrawBaseMap from the parsed file: the same canvas operations in the same order
// (coastline, graticule, clip boxes), or the same operations up to the same error.
std::optional<DataFileError> DrawBaseMapCached(MapCanvas &canvas, const QString &japanMapPath);

// StationPositionTable::Read from the parsed file.
std::optional<DataFileError> ReadStationPositionsCached(const QString &path, StationPositionTable &table);

// Forgets every kept file (tests).
void ClearDataFileCache();

// Whether files are kept at all (on by default). A process that plots once, like the
// command-line tool, turns it off: keeping the base map means drawing it twice more to
// learn its pixels, which only pays when the map is drawn again.
void SetDataFileCaching(bool on);
