// The analysis assistant on the sample document: the pressure analysis with its isobars
// and highs and lows (target 10 ms), its parts, the check of a map with hand isobars
// (target 20 ms), and painting the overlay at zoom 1.
#include "analysis/AnalysisPainter.h"
#include "analysis/BarnesAnalysis.h"
#include "analysis/ContourTracer.h"
#include "analysis/MapCheck.h"
#include "analysis/PressureAnalysis.h"
#include "document/DocumentFile.h"
#include "document/WeatherDocument.h"
#include "plot/MapGeometry.h"
#include "plot/MapPalette.h"
#include "plot/RasterCanvas.h"
#include "plot/StationPositions.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Setup
{
    WeatherDocument doc;
    StationPositionTable positions;
    PressureAnalysis analysis;
    QImage picture; // the analysis's own isobars drawn as hand isobars, one pixel wide
    bool ok = false;

    Setup()
    {
        const QString sample = QStringLiteral(NIMBORA_SOURCE_DIR) + QStringLiteral("/data/examples/winter.nbf");
        const QString stations = QStringLiteral(NIMBORA_SOURCE_DIR) + QStringLiteral("/data/OBSV_PT2.DAT");
        ok = ReadDocumentData(doc, sample).outcome == ReadResult::Read &&
             !StationPositionTable::Read(stations, positions);
        analysis = AnalysePressure(doc);
        RasterCanvas canvas;
        for (const Isobar &isobar : analysis.isobars) {
            for (qsizetype k = 0; k + 1 < isobar.map.size(); ++k) {
                const QPointF a = isobar.map[k];
                const QPointF b = isobar.map[k + 1];
                canvas.Line(float(a.x()), float(a.y()), float(b.x()), float(b.y()), MapPaletteColour(PalLightGrey));
            }
        }
        picture = canvas.Image();
    }
};

Setup &TheSetup()
{
    static Setup s;
    return s;
}

// Most of the time goes to the two Barnes passes; the rest to the contours, the highs and
// lows, and the vertices' way to latitude, longitude and map units.
void BM_AnalysePressure(benchmark::State &state)
{
    Setup &s = TheSetup();
    if (!s.ok || !s.analysis.IsUsable()) {
        state.SkipWithError("sample document not readable");
        return;
    }
    for (auto _ : state) {
        const PressureAnalysis a = AnalysePressure(s.doc);
        benchmark::DoNotOptimize(a.isobars.data());
    }
}
BENCHMARK(BM_AnalysePressure)->Unit(benchmark::kMillisecond);

void BM_BarnesPasses(benchmark::State &state)
{
    Setup &s = TheSetup();
    std::vector<PlanePoint> points;
    std::vector<double> values;
    for (const Observation &o : s.analysis.observations.used) {
        points.push_back(o.plane);
        values.push_back(o.hPa);
    }
    const GridGeometry geometry = AnalysisBoxGrid();
    for (auto _ : state) {
        const BarnesField field = RunBarnes(points, values, kDefaultGamma, geometry);
        benchmark::DoNotOptimize(field.grid.Values().data());
    }
}
BENCHMARK(BM_BarnesPasses)->Unit(benchmark::kMillisecond);

void BM_TraceContours(benchmark::State &state)
{
    Setup &s = TheSetup();
    std::vector<double> levels;
    for (int level = 900; level <= 1100; level += kIsobarInterval)
        levels.push_back(level);
    for (auto _ : state) {
        const std::vector<ContourLine> lines = TraceContours(s.analysis.field.grid, levels);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_TraceContours)->Unit(benchmark::kMillisecond);

void BM_CheckMap(benchmark::State &state)
{
    Setup &s = TheSetup();
    for (auto _ : state) {
        const MapCheck check = CheckMap(s.analysis, s.positions, s.picture);
        benchmark::DoNotOptimize(check.pairsChecked);
    }
    state.counters["pairs"] = CheckMap(s.analysis, s.positions, s.picture).pairsChecked;
}
BENCHMARK(BM_CheckMap)->Unit(benchmark::kMillisecond);

// What the map window's command does when no analysis is at hand: analyse, then check.
void BM_AnalyseAndCheckMap(benchmark::State &state)
{
    Setup &s = TheSetup();
    for (auto _ : state) {
        const MapCheck check = CheckMap(AnalysePressure(s.doc), s.positions, s.picture);
        benchmark::DoNotOptimize(check.pairsChecked);
    }
}
BENCHMARK(BM_AnalyseAndCheckMap)->Unit(benchmark::kMillisecond);

// Painting lays out text: a GUI application, without a display. It is made only here, so
// that the benchmarks above run as in nimbora-cli without -o.
void NeedGuiApplication()
{
    static int argc = 1;
    static char name[] = "bench_analysis";
    static char *argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app;
    if (app)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(argc, argv);
}

void BM_PaintAnalysis(benchmark::State &state)
{
    NeedGuiApplication();
    Setup &s = TheSetup();
    QImage image(kCanvasPixels, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QTransform toPixels = QTransform::fromScale(kPixelsPerUnitX, kPixelsPerUnitY);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintAnalysis(painter, s.analysis, toPixels);
    }
}
BENCHMARK(BM_PaintAnalysis)->Unit(benchmark::kMillisecond);

// The analysis and the check again, now that Qt has drawn in this process as it has in the
// program's (see UpperVectorState.h).
BENCHMARK(BM_AnalysePressure)->Name("BM_AnalysePressure/AfterDrawing")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckMap)->Name("BM_CheckMap/AfterDrawing")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
