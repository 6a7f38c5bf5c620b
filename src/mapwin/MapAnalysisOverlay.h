#pragma once

#include "analysis/AnalysisPainter.h"
#include "analysis/MapCheck.h"
#include "analysis/PressureAnalysis.h"
#include "document/WeatherDocument.h"

#include <optional>

class QPainter;
class QTransform;

// What the map window's analysis assistant shows over the map: the suggested isobars and
// the highs and lows of the document's pressures (the Analysis menu's check items), and
// the marks of the last map check. Kept here for the view to paint over the canvas; none
// of it is ever drawn into the canvas or the work picture.
//
// The analysis follows the document the map plots: it is made again when that document
// differs from the one it was made from (at once while a layer is shown, else when it is
// next asked for), never on a repaint.
class MapAnalysisOverlay
{
public:
    // The layers shown; none at first. Showing one makes the analysis if it is not at hand.
    void SetLayers(const AnalysisLayers &layers);
    const AnalysisLayers &Layers() const { return m_layers; }
    bool ShowsAnalysis() const { return m_layers.isobars || m_layers.extrema; }

    // The document the map now plots. When it differs from the one followed before, the
    // analysis is made again and the check's marks go (they belong to the old values).
    // True when what the overlay shows may have changed.
    bool Follow(const WeatherDocument &doc);

    // The analysis of the document followed last, made now if it is not at hand.
    const PressureAnalysis &Analysis();
    // The analysis at hand, if any (nothing is made).
    const PressureAnalysis *Current() const { return m_analysis ? &*m_analysis : nullptr; }
    // How many analyses were made so far (each made once per document, not per look).
    int AnalysesMade() const { return m_made; }

    // The findings of a map check, marked until ClearMarks or a change of the document.
    void SetMarks(MapCheck check) { m_marks = std::move(check); }
    // Takes the marks off; true when there were any.
    bool ClearMarks();
    bool HasMarks() const { return m_marks.has_value(); }
    const MapCheck *Marks() const { return m_marks ? &*m_marks : nullptr; }

    // True when Paint would paint nothing.
    bool IsEmpty() const;
    // The shown layers and the marks, through mapToDevice (map units to device pixels).
    void Paint(QPainter &painter, const QTransform &mapToDevice) const;

private:
    WeatherDocument m_doc; // the document followed last
    bool m_followed = false;
    std::optional<PressureAnalysis> m_analysis; // of m_doc, when made
    std::optional<MapCheck> m_marks;
    AnalysisLayers m_layers{.isobars = false, .extrema = false};
    int m_made = 0;
};
