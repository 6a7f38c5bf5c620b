#pragma once

#include <QString>

struct MapCheck;
struct ObservationSet;

// The map check's one message: that nothing was found, or how many findings of each kind
// are marked on the map; without hand isobars, that none are drawn (and what the winds
// showed). Pressures left out for lying outside 870 to 1085 hPa are counted on a line of
// their own, so that no value is dropped without a word.
QString MapCheckReport(const MapCheck &check, const ObservationSet &observations);

// The message shown instead of an analysis made from fewer than three pressures.
QString TooFewObservationsReport(const ObservationSet &observations);
