// The map window's costs on the sample document: a window switch (store the picture,
// reload it, the erase and draw passes), one freehand segment with its repaint, and the
// analysis overlay painted by the view.
// Runs on the offscreen platform unless another is set.
#include "document/AtomicFile.h"
#include "document/DocumentFile.h"
#include "document/WorkPicture.h"
#include "document/Workspace.h"
#include "mapwin/MapAnalysisOverlay.h"
#include "mapwin/MapPicture.h"
#include "mapwin/MapSketcher.h"
#include "mapwin/ui/MapCanvasView.h"
#include "plot/RasterCanvas.h"

#include <QApplication>
#include <QPainter>
#include <QWindow>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "WidgetBenchmarkMain.h"

#include <benchmark/benchmark.h>

namespace {

// A work folder with the installed data files and the sample document read in.
struct Setup
{
    QTemporaryDir dir;
    Workspace ws{Folders(QCoreApplication::applicationDirPath() + QStringLiteral("/data"), dir.path())};
    bool ok = false;
    Setup()
    {
        const QString sample = QStringLiteral(NIMBORA_SOURCE_DIR) + QStringLiteral("/data/examples/winter.nbf");
        ok = ClearWorkPicture(ws.folders).isEmpty() &&
             ReadDocument(ws.document, sample, ws.folders).outcome == ReadResult::Read;
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

// Leaving the map window (erase pass, write the work picture, draw pass) and entering
// it again (load the work picture, draw pass).
void BM_WindowSwitch(benchmark::State &state)
{
    Setup &s = setup();
    if (!s.ok) {
        state.SkipWithError("sample document not readable");
        return;
    }
    RasterCanvas canvas;
    MapPicture picture(canvas, s.ws);
    picture.Load();
    picture.Plot(1);
    for (auto _ : state) {
        if (!picture.Store().isEmpty())
            state.SkipWithError("work picture not written");
        picture.Plot(1);
        picture.Load();
        picture.Plot(1);
    }
}
BENCHMARK(BM_WindowSwitch)->Unit(benchmark::kMillisecond);

// Its parts: writing the work picture (without the erase pass) and loading it. The switch
// writes it without a sync (Arg 0); a durable write (Arg 1), as a save's, for comparison.
void BM_WritePicture(benchmark::State &state)
{
    Setup &s = setup();
    RasterCanvas canvas;
    const Durability durability = state.range(0) == 0 ? Durability::NotDurable : Durability::Durable;
    for (auto _ : state) {
        if (!WriteImageAtomically(canvas.Image(), s.ws.folders.WorkPicturePath(), "BMP", -1, durability).isEmpty())
            state.SkipWithError("work picture not written");
    }
}
BENCHMARK(BM_WritePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Loading a work file written elsewhere (decoding it); a file the window wrote itself
// is taken from memory.
void BM_LoadPictureFromFile(benchmark::State &state)
{
    Setup &s = setup();
    RasterCanvas canvas;
    for (auto _ : state) {
        MapPicture picture(canvas, s.ws);
        picture.Load();
    }
}
BENCHMARK(BM_LoadPictureFromFile)->Unit(benchmark::kMillisecond);

// The same switch without the file: what the two passes cost of it.
void BM_EraseAndDrawPasses(benchmark::State &state)
{
    Setup &s = setup();
    RasterCanvas canvas;
    MapPicture picture(canvas, s.ws);
    picture.Plot(1);
    for (auto _ : state) {
        picture.Plot(0);
        picture.Plot(1);
    }
}
BENCHMARK(BM_EraseAndDrawPasses)->Unit(benchmark::kMillisecond);

// One pointer move of a warm-front stroke: the segment into the canvas and the repaint
// of its dirty rectangle on the window.
void BM_FreehandSegment(benchmark::State &state)
{
    Setup &s = setup();
    s.ws.values.CurrentTool = ToolWarmFront;
    RasterCanvas canvas;
    MapCanvasView view(canvas);
    view.show();
    MapSketcher sketcher(canvas, s.ws.values);
    sketcher.Press(MapSketcher::Button::Left, 100, 100);
    float x = 100;
    float dy = 0.7f;
    for (auto _ : state) {
        x += 0.9f;
        if (x > 300) {
            x = 100;
            dy = -dy;
        }
        sketcher.Move(x, 100 + dy);
        view.repaint(canvas.TakeDirtyRect());
    }
}
BENCHMARK(BM_FreehandSegment)->Unit(benchmark::kMicrosecond);

// The sample plotted on a canvas, with its analysis overlay of isobars, highs and lows.
struct PlottedWithOverlay
{
    RasterCanvas canvas;
    MapPicture picture;
    MapAnalysisOverlay overlay;

    explicit PlottedWithOverlay(Setup &s) : picture(canvas, s.ws)
    {
        picture.Load();
        picture.Plot(1);
        overlay.Follow(s.ws.document);
        overlay.SetLayers({.isobars = true, .extrema = true});
    }
};

// A whole repaint of the map at zoom 1 without (0) and with (1) the analysis overlay of
// the sample: suggested isobars with their labels, highs and lows. The overlay's share is
// the difference (target 2 ms). With 2, the repaint of 24 x 24 pixels that a freehand
// segment asks for, with the overlay.
void BM_RepaintMapWithOverlay(benchmark::State &state)
{
    PlottedWithOverlay plotted(setup());
    RasterCanvas &canvas = plotted.canvas;
    MapAnalysisOverlay &overlay = plotted.overlay;
    MapCanvasView view(canvas);
    if (state.range(0) != 0)
        view.SetOverlay(
            [&overlay](QPainter &painter, const QTransform &mapToWidget) { overlay.Paint(painter, mapToWidget); });
    view.show();
    // A widget paints only once its window is exposed.
    for (int k = 0; k < 100 && !(view.windowHandle() && view.windowHandle()->isExposed()); ++k)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    view.repaint();
    const QRect part = state.range(0) == 2 ? QRect(300, 200, 24, 24) : view.rect();
    for (auto _ : state)
        view.repaint(part);
    state.counters["isobars"] = double(overlay.Analysis().isobars.size());
}
BENCHMARK(BM_RepaintMapWithOverlay)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The overlay alone, painted over a copy of the map as the view paints it at zoom 1.
void BM_PaintOverlay(benchmark::State &state)
{
    PlottedWithOverlay plotted(setup());
    RasterCanvas &canvas = plotted.canvas;
    MapAnalysisOverlay &overlay = plotted.overlay;
    const MapCanvasView view(canvas);
    QImage image = canvas.Image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        overlay.Paint(painter, view.MapToWidgetTransform());
    }
}
BENCHMARK(BM_PaintOverlay)->Unit(benchmark::kMillisecond);

} // namespace

NIMBORA_WIDGET_BENCHMARK_MAIN()
