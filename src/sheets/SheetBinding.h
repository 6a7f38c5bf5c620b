#pragma once

#include "document/WeatherDocument.h"
#include "sheets/SheetGrid.h"

#include <array>
#include <span>

// Copies between a table of the document and an entry grid: entry i is grid row i + 1,
// and field f of an entry lies in grid column columnOfField[f] (fields beyond the list,
// such as the ship's spare field, are never copied). Texts go across exactly as they
// are; an unset field shows as an empty cell, and a store sets every field it copies.
// The grid shows nothing of the copy until it is done (SheetGrid::Filling).
namespace SheetBinding {
template <class Entry, std::size_t N>
void LoadGrid(SheetGrid &grid, const std::array<Entry, N> &entries, std::span<const int> columnOfField)
{
    SheetGrid::Filling filling(grid);
    for (std::size_t i = 0; i < N; ++i) {
        const int row = static_cast<int>(i) + 1;
        for (std::size_t f = 0; f < columnOfField.size(); ++f)
            grid.SetText(row, columnOfField[f], entries[i].fields[f].text());
    }
}

template <class Entry, std::size_t N>
void StoreGrid(const SheetGrid &grid, std::array<Entry, N> &entries, std::span<const int> columnOfField)
{
    for (std::size_t i = 0; i < N; ++i) {
        const int row = static_cast<int>(i) + 1;
        for (std::size_t f = 0; f < columnOfField.size(); ++f)
            entries[i].fields[f] = grid.Text(row, columnOfField[f]);
    }
}

// Field f in column f, for tables laid out one field a column from the left.
template <int Count> constexpr std::array<int, Count> SameColumns()
{
    std::array<int, Count> columns{};
    for (int f = 0; f < Count; ++f)
        columns[static_cast<std::size_t>(f)] = f;
    return columns;
}
} // namespace SheetBinding
