#pragma once

#include <optional>

// Latitude and longitude (degrees, west negative) of a place.
struct GeoPoint
{
    double latitude = 0.0;
    double longitude = 0.0;
};

// Where the stations of the station sheet are: the latitude and longitude of each main
// and auxiliary station row (0 to 54) from data/stations.csv, the table that the station
// position file was made from. The table is compiled into the program: the positions are
// geographic facts, not installation data, and an analysis must not depend on which
// data folder the map is drawn from. None for a row the table does not give.
std::optional<GeoPoint> MainStationLocation(int row);
std::optional<GeoPoint> AuxiliaryStationLocation(int row);

// The text of data/stations.csv as it was built in (StationTable.cpp, made by CMake).
const char *StationTableText();
