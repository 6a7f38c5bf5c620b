// The plot pass over the sample document on the raster canvas.
#include "document/DocumentFile.h"
#include "document/SharedValues.h"
#include "document/WeatherDocument.h"
#include "plot/Glyphs.h"
#include "plot/PlotWeatherMap.h"
#include "plot/RasterCanvas.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>

namespace {

struct Setup
{
    PlotFiles files;
    WeatherDocument doc;
    bool ok = false;
    Setup()
    {
        const QString bin = QCoreApplication::applicationDirPath();
        files = {bin + QStringLiteral("/data/JAPANMAP.DAT"), bin + QStringLiteral("/data/OBSV_PT2.DAT")};
        const QString sample = QStringLiteral(NIMBORA_SOURCE_DIR) + QStringLiteral("/data/examples/winter.nbf");
        ok = ReadDocumentData(doc, sample).outcome == ReadResult::Read;
    }
};

// The raster canvas with glyphs drawn one SetPoint per dot, as they were before the
// canvas placed them itself: the figures to compare with.
class DotByDotCanvas : public RasterCanvas
{
public:
    void DrawGlyphDots(const GlyphBuffer &glyph, float x, float y, QRgb colour) override
    {
        DrawGlyphDotByDot(*this, glyph, x, y, colour);
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

template <class Canvas> void PlotDraw(benchmark::State &state)
{
    Setup &s = setup();
    if (!s.ok) {
        state.SkipWithError("sample document not readable");
        return;
    }
    Canvas canvas;
    for (auto _ : state) {
        const PlotResult r = PlotWeatherMap(canvas, s.doc, s.files, 1, kDrawingColour);
        if (r.status != PlotResult::Completed)
            state.SkipWithError("pass did not complete");
    }
}

template <class Canvas> void PlotEraseAndDraw(benchmark::State &state)
{
    Setup &s = setup();
    Canvas canvas;
    PlotWeatherMap(canvas, s.doc, s.files, 1, kDrawingColour);
    for (auto _ : state) {
        PlotWeatherMap(canvas, s.doc, s.files, 0, kDrawingColour);
        PlotWeatherMap(canvas, s.doc, s.files, 1, kDrawingColour);
    }
}

void BM_PlotDraw(benchmark::State &state)
{
    PlotDraw<RasterCanvas>(state);
}
BENCHMARK(BM_PlotDraw)->Unit(benchmark::kMillisecond);

void BM_PlotEraseAndDraw(benchmark::State &state)
{
    PlotEraseAndDraw<RasterCanvas>(state);
}
BENCHMARK(BM_PlotEraseAndDraw)->Unit(benchmark::kMillisecond);

void BM_PlotDrawDotByDot(benchmark::State &state)
{
    PlotDraw<DotByDotCanvas>(state);
}
BENCHMARK(BM_PlotDrawDotByDot)->Unit(benchmark::kMillisecond);

void BM_PlotEraseAndDrawDotByDot(benchmark::State &state)
{
    PlotEraseAndDraw<DotByDotCanvas>(state);
}
BENCHMARK(BM_PlotEraseAndDrawDotByDot)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
