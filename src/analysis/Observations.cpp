/*
 * Gathers a weather document's sea-level pressures and winds into an ObservationSet.
 * CollectObservations walks each station row twice (main, then auxiliary), then each ship entry,
 * then, when the options ask for it, each pressure-system entry, and hands every one to a
 * Collector that appends to the set's three lists, so the lists keep sheet order. Each pressure
 * goes through ReadPressure. Text that fails there, or that has no usable place, is recorded in
 * leftOut with its reason, while an empty pressure adds nothing. Winds are kept only with a
 * compass point and a force read as 0 to 12.
 */
#include "analysis/Observations.h"

#include "analysis/StationLocations.h"
#include "document/LeadingNumber.h"
#include "document/WeatherDocument.h"
#include "plot/CodeTables.h"
#include "plot/StationLayer.h"

namespace {

// The pressures a chart of the North-West Pacific can hold: below the deepest typhoon
// (870 hPa) or above the strongest Siberian high (1085 hPa) a value is a slip.
constexpr double kLowestPressure = 870.0;
constexpr double kHighestPressure = 1085.0;

// True when the text starts with a number as LeadingNumber reads one (after spaces and
// a sign, a digit, or a point followed by a digit).
bool StartsWithNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\u3000'))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    // A point is skipped only so that text like ".5" counts as a number; a point with no digit
    // after it still fails the final test.
    if (i < text.size() && text[i] == u'.')
        ++i;
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

class Collector
{
public:
    Collector(const WeatherDocument &doc, ObservationSet &set) : m_doc(doc), m_set(set) {}

    // A pressure at a known place; the text may be empty (nothing then).
    void Pressure(ObservationSource source, const QString &text, double latitude, double longitude)
    {
        if (text.isEmpty())
            return;
        double hPa = 0.0;
        if (const auto reason = ReadPressure(text, hPa)) {
            LeaveOut(source, *reason, text);
            return;
        }
        // The plane position is computed once here, so the analysis never projects again.
        m_set.used.push_back({source, latitude, longitude, ToPlane(latitude, longitude), hPa});
    }

    void Wind(ObservationSource source, const QString &direction, const QString &force, double latitude,
              double longitude)
    {
        const std::optional<int> point = CompassPoint(direction);
        const qint16 f = LeadingInt16(force);
        // The wind does not depend on the pressure: a station or ship whose pressure is empty or
        // left out still gives its wind when it has a place.
        if (!point || force.isEmpty() || f < 0 || f > 12)
            return;
        m_set.winds.push_back({source, latitude, longitude, ToPlane(latitude, longitude), *point, f});
    }

    void LeaveOut(ObservationSource source, LeftOutReason reason, const QString &text)
    {
        m_set.leftOut.push_back({source, reason, text});
    }

    void StationHalf(ObservationKind kind, int row)
    {
        const auto &fields = m_doc.stations[static_cast<std::size_t>(row)].fields;
        const bool main = kind == ObservationKind::Station;
        const int first = main ? StMainDirection : StAuxDirection;
        // The accessor adds the half's first column to k, so the same column names reach the main
        // or the auxiliary half.
        auto field = [&](int k) -> const QString & { return fields[static_cast<std::size_t>(first + k)].text(); };
        const ObservationSource source{kind, row};
        const QString &pressure = field(StMainPressure);

        // The Mt. Fuji row gives no pressure, no wind and no left-out entry.
        if (main && row == kMountFujiRow)
            return; // the mountain reports its wind speed in the pressure column
        // An unplotted main row records its pressure as NotPlotted and drops its wind; auxiliary
        // halves never take this branch.
        if (main && IsUnplottedMainRow(row)) {
            if (!pressure.isEmpty())
                LeaveOut(source, LeftOutReason::NotPlotted, pressure);
            return;
        }
        const std::optional<GeoPoint> place = main ? MainStationLocation(row) : AuxiliaryStationLocation(row);
        if (!place) {
            if (!pressure.isEmpty())
                LeaveOut(source, LeftOutReason::NoLocation, pressure);
            return;
        }
        Pressure(source, pressure, place->latitude, place->longitude);
        Wind(source, field(StMainDirection), field(StMainForce), place->latitude, place->longitude);
    }

    // The latitude and longitude of an entry as the plot pass accepts them; the reason
    // when it does not (an empty field: NoPosition).
    static std::optional<LeftOutReason> Position(const QString &lat, const QString &lon, double &latitude,
                                                 double &longitude)
    {
        if (lat.isEmpty() || lon.isEmpty())
            return LeftOutReason::NoPosition;
        // Both values are read in single precision by LeadingFloat and then widened, and a
        // southern latitude such as "-5" gives InvalidPosition.
        latitude = double(LeadingFloat(lat));
        longitude = double(LeadingFloat(lon));
        if (latitude > 90.0 || latitude < 0.0 || longitude > 180.0 || longitude < -180.0)
            return LeftOutReason::InvalidPosition;
        return std::nullopt;
    }

    void Ship(int entry)
    {
        const auto &f = m_doc.ships[static_cast<std::size_t>(entry)].fields;
        const ObservationSource source{ObservationKind::Ship, entry};
        double latitude = 0.0;
        double longitude = 0.0;
        // A bad position records the pressure under the position's reason, only when a pressure
        // was entered, and drops the wind as well.
        if (const auto reason = Position(f[ShLatitude], f[ShLongitude], latitude, longitude)) {
            if (!f[ShPressure].isEmpty())
                LeaveOut(source, *reason, f[ShPressure]);
            return;
        }
        Pressure(source, f[ShPressure], latitude, longitude);
        Wind(source, f[ShDirection], f[ShForce], latitude, longitude);
    }

    void Centre(int entry)
    {
        const auto &f = m_doc.systems[static_cast<std::size_t>(entry)].fields;
        const ObservationSource source{ObservationKind::Centre, entry};
        double latitude = 0.0;
        double longitude = 0.0;
        if (const auto reason = Position(f[PsLatitude], f[PsLongitude], latitude, longitude)) {
            if (!f[PsPressure].isEmpty())
                LeaveOut(source, *reason, f[PsPressure]);
            return;
        }
        // Centres give a pressure only, never a wind.
        Pressure(source, f[PsPressure], latitude, longitude);
    }

private:
    const WeatherDocument &m_doc;
    ObservationSet &m_set;
};

} // namespace

std::optional<LeftOutReason> ReadPressure(QStringView text, double &hPa)
{
    // For example, "abc" stops here with NotANumber, before any reading.
    if (!StartsWithNumber(text))
        return LeftOutReason::NotANumber;
    const double v = LeadingNumber(text);
    // The plot pass's own check, in its single precision.
    const float plotted = LeadingFloat(text);
    // Negative text such as "-3" is RejectedByPlot before the range test.
    if (plotted > 9999.0f || plotted < 0.0f)
        return LeftOutReason::RejectedByPlot;
    // "12" becomes 1012, "998" stays 998 and "99.5" becomes 1099.5, which the next test rejects as
    // OutsideRange. hPa is written before that test, so the caller's variable changes even when a
    // reason is returned.
    hPa = v < 100.0 ? 1000.0 + v : v;
    if (hPa < kLowestPressure || hPa > kHighestPressure)
        return LeftOutReason::OutsideRange;
    return std::nullopt;
}

ObservationSet CollectObservations(const WeatherDocument &doc, const ObservationOptions &options)
{
    ObservationSet set;
    Collector collect(doc, set);
    // Interleaving the two halves of each row gives the row-by-row order of used and leftOut.
    for (int row = 0; row < kEntries; ++row) {
        collect.StationHalf(ObservationKind::Station, row);
        collect.StationHalf(ObservationKind::Auxiliary, row);
    }
    for (int entry = 0; entry < kEntries; ++entry)
        collect.Ship(entry);
    // Without centres, their pressures are neither used nor recorded as left out.
    if (options.centres) {
        for (int entry = 0; entry < kEntries; ++entry)
            collect.Centre(entry);
    }
    return set;
}

QString ObservationKindName(ObservationKind kind)
{
    switch (kind) {
    case ObservationKind::Station:
        return QStringLiteral("station");
    case ObservationKind::Auxiliary:
        return QStringLiteral("aux");
    case ObservationKind::Ship:
        return QStringLiteral("ship");
    case ObservationKind::Centre:
        return QStringLiteral("centre");
    }
    // A value outside the enumerators gives an empty name; LeftOutReasonText below does the same.
    return QString();
}

QString LeftOutReasonText(LeftOutReason reason)
{
    switch (reason) {
    case LeftOutReason::NotANumber:
        return QStringLiteral("the pressure is not a number");
    case LeftOutReason::RejectedByPlot:
        return QStringLiteral("the pressure is outside 0 to 9999, which the plot rejects");
    case LeftOutReason::OutsideRange:
        return QStringLiteral("the pressure is outside 870 to 1085 hPa");
    case LeftOutReason::NotPlotted:
        return QStringLiteral("the map does not plot this main station");
    case LeftOutReason::NoPosition:
        return QStringLiteral("no latitude or longitude");
    case LeftOutReason::InvalidPosition:
        return QStringLiteral("the latitude or longitude is out of range");
    case LeftOutReason::NoLocation:
        return QStringLiteral("the station table gives no place for this row");
    }
    return QString();
}
