#pragma once

#include "sheets/EntryRules.h"

// A point grid of the fishery sheet: latitude and longitude of one point a row. The
// isotherm and isobar grids hold their value rows too: the temperature or pressure in
// column 0 and the unit in column 1, which Confirm writes into an empty column 1.
class PointRules : public EntryRules
{
public:
    static constexpr int kColumns = 2;
    static constexpr int kIsotherms = 6; // series index of the isotherm grid
    static constexpr int kIsobars = 7;   // series index of the isobar grid

    // series: 0 warm front ... 7 isobars, in document order.
    explicit PointRules(int series) : m_series(series) {}

    Column Kind(int column) const override;
    // Column 0 by series: isobar values 0 to 9999; isotherm values -90 to 90, but 0 to
    // 90 when confirmed with the keypad's "CR" (the keypad enters latitudes); else
    // northern latitudes. Column 1: longitudes.
    bool OutOfRange(int column, double value, Check check) const override;
    void Advance(SheetGrid &grid) const override;

    int Series() const { return m_series; }

private:
    int m_series;
};
