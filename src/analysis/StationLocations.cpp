#include "analysis/StationLocations.h"

#include "document/WeatherDocument.h"

#include <QString>
#include <QStringList>
#include <array>

namespace {

struct Table
{
    std::array<std::optional<GeoPoint>, kEntries> main;
    std::array<std::optional<GeoPoint>, kEntries> auxiliary;
};

// One line of the table; a field may be quoted (no quotes inside quotes).
QStringList SplitCsv(const QString &line)
{
    QStringList fields(1);
    bool quoted = false;
    for (const QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted)
            fields.append(QString());
        else if (c != u'\r')
            fields.last() += c;
    }
    return fields;
}

Table ReadTable()
{
    Table table;
    const QStringList lines = QString::fromUtf8(StationTableText()).split(u'\n');
    // section,row,name,latitude,longitude,place
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QStringList f = SplitCsv(lines.at(n));
        if (f.size() != 6)
            continue;
        bool rowOk = false;
        bool latOk = false;
        bool lonOk = false;
        const int row = f.at(1).toInt(&rowOk);
        const double latitude = f.at(3).toDouble(&latOk);
        const double longitude = f.at(4).toDouble(&lonOk);
        if (!rowOk || !latOk || !lonOk || row < 0 || row >= kEntries)
            continue;
        auto &section = f.at(0) == QLatin1String("main") ? table.main : table.auxiliary;
        if (f.at(0) == QLatin1String("main") || f.at(0) == QLatin1String("aux"))
            section[static_cast<std::size_t>(row)] = GeoPoint{latitude, longitude};
    }
    return table;
}

const Table &TheTable()
{
    static const Table table = ReadTable();
    return table;
}

} // namespace

std::optional<GeoPoint> MainStationLocation(int row)
{
    if (row < 0 || row >= kEntries)
        return std::nullopt;
    return TheTable().main[static_cast<std::size_t>(row)];
}

std::optional<GeoPoint> AuxiliaryStationLocation(int row)
{
    if (row < 0 || row >= kEntries)
        return std::nullopt;
    return TheTable().auxiliary[static_cast<std::size_t>(row)];
}
