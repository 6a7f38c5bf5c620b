#include "document/WeatherDocument.h"

namespace {
template <typename Entries> void ClearAll(Entries &entries)
{
    for (auto &entry : entries)
        for (auto &field : entry.fields)
            field = QString();
}
} // namespace

void WeatherDocument::ClearFields()
{
    for (auto &text : ReportHeader)
        text.clear();
    ClearAll(stations);
    ClearAll(ships);
    ClearAll(systems);
    for (auto &line : series)
        ClearAll(line.points);
    memo.clear();
}
