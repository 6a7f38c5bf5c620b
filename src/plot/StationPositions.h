#pragma once

#include "plot/DataFileError.h"

#include <QString>
#include <array>
#include <optional>

class PairReader;

// Map position (map units) of one observing station.
struct ObservationPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

// The station positions of the station position file (OBSV_PT2.DAT): one section
// of main station positions in row order ended by a pair whose x is 999, then one
// of auxiliary positions ended the same way. Slot i belongs to station row i.
struct StationPositionTable
{
    static constexpr int kSlots = 57;
    static constexpr int kRows = 55; // rows 0 to 54 must have a position

    std::array<ObservationPoint, kSlots> main{};
    std::array<ObservationPoint, kSlots> auxiliary{};

    // Reads the file. A missing file, a value that is not a number, a section with
    // more than 56 positions or fewer than the 55 station rows, or a file ending
    // before the second marker is an error naming the file and the line.
    static std::optional<DataFileError> Read(const QString &path, StationPositionTable &table);
    // The same from a reader already open (its text may come from memory).
    static std::optional<DataFileError> Read(PairReader &reader, StationPositionTable &table);
};
