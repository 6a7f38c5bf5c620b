/*
 * Keeps what is painted over the map: a cached pressure analysis of the followed document and a
 * map check's marks. Follow drops both when the document differs. The analysis is remade at once
 * only while an isobar or extrema layer is shown, else on the next Analysis call. Paint and
 * IsEmpty never make it.
 */
#include "mapwin/MapAnalysisOverlay.h"

#include <QPainter>

void MapAnalysisOverlay::SetLayers(const AnalysisLayers &layers)
{
    m_layers = layers;
    // Before the first document there is nothing to analyse yet.
    if (ShowsAnalysis() && m_followed)
        Analysis();
}

bool MapAnalysisOverlay::Follow(const WeatherDocument &doc)
{
    // An equal document keeps the cache, the marks and the count.
    if (m_followed && doc == m_doc)
        return false;
    m_followed = true;
    m_doc = doc;
    m_analysis.reset();
    const bool hadMarks = ClearMarks();
    if (!ShowsAnalysis())
        return hadMarks;
    Analysis();
    return true;
}

const PressureAnalysis &MapAnalysisOverlay::Analysis()
{
    if (!m_analysis) {
        m_analysis = AnalysePressure(m_doc);
        ++m_made;
    }
    return *m_analysis;
}

bool MapAnalysisOverlay::ClearMarks()
{
    const bool had = m_marks.has_value();
    m_marks.reset();
    return had;
}

bool MapAnalysisOverlay::IsEmpty() const
{
    const bool analysisShown = ShowsAnalysis() && m_analysis && m_analysis->IsUsable();
    return !analysisShown && !m_marks;
}

void MapAnalysisOverlay::Paint(QPainter &painter, const QTransform &mapToDevice) const
{
    if (ShowsAnalysis() && m_analysis && m_analysis->IsUsable())
        PaintAnalysis(painter, *m_analysis, mapToDevice, m_layers);
    if (m_marks)
        PaintMapCheck(painter, *m_marks, mapToDevice);
}
