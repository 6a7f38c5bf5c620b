#include "plot/GlyphBuffer.h"
#include "plot/Glyphs.h"
#include "plot/RasterCanvas.h"
#include "plot/RecordingCanvas.h"

#include <benchmark/benchmark.h>

namespace {

GlyphBuffer FullGlyph()
{
    GlyphBuffer glyph;
    glyph.rows.fill(0xFFFF);
    return glyph;
}

void BM_DrawGlyphFullOnRaster(benchmark::State &state)
{
    RasterCanvas canvas;
    const GlyphBuffer glyph = FullGlyph();
    for (auto _ : state) {
        DrawGlyph(canvas, glyph, 150.5f, 100.25f, 0xffff8000u);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 256);
}
BENCHMARK(BM_DrawGlyphFullOnRaster);

// The same, one SetPoint per dot: what the raster canvas's own glyph drawing saves.
void BM_DrawGlyphFullOnRasterDotByDot(benchmark::State &state)
{
    RasterCanvas canvas;
    const GlyphBuffer glyph = FullGlyph();
    for (auto _ : state) {
        DrawGlyphDotByDot(canvas, glyph, 150.5f, 100.25f, 0xffff8000u);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 256);
}
BENCHMARK(BM_DrawGlyphFullOnRasterDotByDot);

void BM_DrawGlyphFullOnRecording(benchmark::State &state)
{
    RecordingCanvas canvas;
    const GlyphBuffer glyph = FullGlyph();
    for (auto _ : state) {
        DrawGlyph(canvas, glyph, 150.5f, 100.25f, 0xffff8000u);
        state.PauseTiming();
        canvas.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 256);
}
BENCHMARK(BM_DrawGlyphFullOnRecording);

void BM_LoadAndDrawDigit(benchmark::State &state)
{
    RasterCanvas canvas;
    GlyphBuffer glyph;
    const QString text = QStringLiteral("8");
    for (auto _ : state) {
        LoadDigitGlyph(text, glyph);
        DrawGlyph(canvas, glyph, 150.5f, 100.25f, 0xffff8000u);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadAndDrawDigit);

} // namespace

BENCHMARK_MAIN();
