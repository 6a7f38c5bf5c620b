#pragma once

#include <QRectF>
#include <QRgb>
#include <QTransform>
#include <vector>

class QPainter;
struct MapCheck;
struct PressureAnalysis;

// Paints the analysis assistant's results over a map with a QPainter, as smooth vector
// lines: never into the map canvas. mapToDevice turns map units into the painter's
// device coordinates (at the reference scale QTransform::fromScale(2.296, 2.40267), times
// the zoom of a view); pens and text grow with that zoom. Everything is clipped to the map frame less the Mt. Fuji box.
// Text needs the font system of a GUI application.

// A lavender that no colour of the map palette or the plotted layer is near, for the
// suggested isobars, their labels and the H / L marks.
inline constexpr QRgb kAnalysisColour = 0xffaa96ffu; // 170, 150, 255
// A pink for the marks of the map check's findings.
inline constexpr QRgb kFindingColour = 0xffff50a0u; // 255, 80, 160

struct AnalysisLayers
{
    bool isobars = true; // suggested isobars with their labels
    bool extrema = true; // H and L with their values
};

// Labels are upright figures on black boxes that break the line under them: the H or L
// of each centre with its value, then each isobar's label unless it would overlap a label
// placed before it.
void PaintAnalysis(QPainter &painter, const PressureAnalysis &analysis, const QTransform &mapToDevice,
                   const AnalysisLayers &layers = {});
// The boxes (device pixels) of the labels PaintAnalysis draws, in the order it places them.
std::vector<QRectF> AnalysisLabelBoxes(const PressureAnalysis &analysis, const QTransform &mapToDevice,
                                       const AnalysisLayers &layers = {});

// The findings of a map check: each pair's segment and a ring round each wind's station.
void PaintMapCheck(QPainter &painter, const MapCheck &check, const QTransform &mapToDevice);
