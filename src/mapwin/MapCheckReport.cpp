/*
 * Builds the map check's message as newline-joined lines from the MapAnalysisTexts strings: the
 * check's outcome, a count of pressures left out for lying outside the range, and a hint on
 * clearing marks whenever the check is not clean.
 */
#include "mapwin/MapCheckReport.h"

#include "analysis/MapCheck.h"
#include "mapwin/MapAnalysisTexts.h"

#include <QStringList>
#include <algorithm>

namespace {
int OutsideRange(const ObservationSet &observations)
{
    return int(std::count_if(observations.leftOut.begin(), observations.leftOut.end(),
                             [](const LeftOutValue &v) { return v.reason == LeftOutReason::OutsideRange; }));
}
} // namespace

QString MapCheckReport(const MapCheck &check, const ObservationSet &observations)
{
    using namespace MapAnalysisTexts;
    QStringList lines;
    // Without hand isobars, pair findings are never reported, and the wind lines appear only when
    // there are wind findings.
    if (!check.HasIsobars()) {
        lines << kNoIsobars;
        if (!check.winds.empty())
            lines << kWindsOnlyFound << kWindFindings.arg(check.winds.size());
    } else if (check.IsClean()) {
        lines << kCheckClean;
    } else {
        lines << kCheckFound << kPairFindings.arg(check.pairs.size()) << kWindFindings.arg(check.winds.size());
    }
    if (const int outside = OutsideRange(observations); outside > 0)
        lines << kOutsideRange.arg(outside);
    if (!check.IsClean())
        lines << kClearHint;
    return lines.join(QLatin1Char('\n'));
}

QString TooFewObservationsReport(const ObservationSet &observations)
{
    // The count filled in is the number of used pressures, so two used values give the two-place
    // message.
    QString text = MapAnalysisTexts::kTooFewObservations.arg(observations.used.size());
    if (const int outside = OutsideRange(observations); outside > 0)
        text += QLatin1Char('\n') + MapAnalysisTexts::kOutsideRange.arg(outside);
    return text;
}
