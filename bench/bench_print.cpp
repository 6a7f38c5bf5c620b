// The map print's whitening against a plain copy of the canvas image, and the indexed
// picture that render writes.
#include "document/CanvasSize.h"
#include "plot/IndexedPicture.h"
#include "plot/MapWhitening.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// A map-like picture: black with a sprinkle of palette colours.
QImage MapLike()
{
    QImage image(kCanvasPixels, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = (y * 7) % 11; x < image.width(); x += 11)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 128, 0) : qRgb(0, 128, 128));
    return image;
}

void BM_CanvasCopy(benchmark::State &state)
{
    const QImage image = MapLike();
    for (auto _ : state) {
        QImage copy = image.copy();
        benchmark::DoNotOptimize(copy.bits());
    }
}
BENCHMARK(BM_CanvasCopy);

void BM_Whitening(benchmark::State &state)
{
    const QImage image = MapLike();
    for (auto _ : state) {
        state.PauseTiming();
        QImage copy = image.copy();
        copy.detach();
        state.ResumeTiming();
        WhitenMap(copy);
        benchmark::DoNotOptimize(copy.bits());
    }
}
BENCHMARK(BM_Whitening);

void BM_IndexedPicture(benchmark::State &state)
{
    const QImage image = MapLike();
    for (auto _ : state) {
        QImage indexed = IndexedIfFewColours(image);
        benchmark::DoNotOptimize(indexed.bits());
    }
}
BENCHMARK(BM_IndexedPicture);

} // namespace

BENCHMARK_MAIN();
