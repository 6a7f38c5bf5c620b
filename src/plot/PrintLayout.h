#pragma once

#include <QList>
#include <QString>

class WeatherDocument;

// The printed pages of the sheets and the memo as plain data: lines of texts placed at
// character columns. Column n is n - 1 average character widths of the line's font right of
// the left margin; column 0 places the item right after the previous one.
struct PrintItem
{
    int column = 0;
    QString text;
    bool operator==(const PrintItem &) const = default;
};

struct PrintLine
{
    enum Kind { Text, NewPage };
    Kind kind = Text;
    int pointSize = 9;      // the font size of the line; an empty line advances by its height
    QList<PrintItem> items; // empty: an empty line
    bool operator==(const PrintLine &) const = default;
};

using PrintLines = QList<PrintLine>;

// What a print command prints.
enum class PrintWhat { All, Stations, Ships, Fishery, Memo };

namespace PrintLayout {
// Font sizes, points.
inline constexpr int kTitleSize = 13;
inline constexpr int kTableSize = 9;
inline constexpr int kMemoSize = 12;

// The entrant and the date and hour of the report.
PrintLines PageHeader(const WeatherDocument &doc);
// The station table: all 55 rows, with the station names.
PrintLines StationSheet(const WeatherDocument &doc);
// The ships that hold at least one value.
PrintLines ShipSheet(const WeatherDocument &doc);
// The pressure systems that hold a value, then the eight point series side by side.
PrintLines FisherySheet(const WeatherDocument &doc);
// The memo, line by line.
PrintLines Memo(const WeatherDocument &doc);

// The whole print-out of one copy of a command, page breaks included.
PrintLines Job(const WeatherDocument &doc, PrintWhat what);

// A station name as printed: every ideographic space becomes two ordinary spaces.
QString PrintedStationName(const QString &name);
} // namespace PrintLayout
