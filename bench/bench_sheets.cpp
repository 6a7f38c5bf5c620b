// The station sheet: a whole fill and store through the binding, and one keystroke from
// the key press to the repainted cell. The fishery sheet: a fill and store of its nine grids. Runs on the offscreen
// platform unless another is set.
#include "document/Workspace.h"
#include "services/AppContext.h"
#include "services/Prompts.h"
#include "sheets/FisherySheet.h"
#include "sheets/SheetGrid.h"
#include "sheets/StationSheet.h"

#include "WidgetBenchmarkMain.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The sheets ask nothing; a benchmark has nobody to answer.
class SilentPrompts : public Prompts
{
public:
    void ShowMessage(QWidget *, const QString &, const QString &, Icon) override {}
    Answer AskYesNoCancel(QWidget *, const QString &, const QString &) override { return Answer::Cancel; }
    QString AskFileName(QWidget *, const FileDialogRequest &) override { return {}; }
    int AskPrint(QWidget *, QPrinter &) override { return 0; }
};

struct Scene
{
    QTemporaryDir dir;
    Workspace workspace{Folders(dir.filePath(QStringLiteral("data")), dir.filePath(QStringLiteral("work")))};
    SilentPrompts prompts;
    AppContext ctx{workspace, prompts};
    StationSheet sheet{ctx};

    Scene()
    {
        const QString words[] = {QStringLiteral("北北東"), QStringLiteral("12"), QStringLiteral("  快  晴"),
                                 QStringLiteral("1013"), QStringLiteral("-12.5")};
        int n = 0;
        for (auto &station : workspace.document.stations)
            for (auto &field : station.fields)
                field = words[n++ % 5];
        for (auto &text : workspace.document.ReportHeader)
            text = QStringLiteral("山田 太郎");
        sheet.show();
        QApplication::processEvents();
    }
};

void BM_LoadAndStoreStationSheet(benchmark::State &state)
{
    Scene scene;
    for (auto _ : state) {
        scene.sheet.LoadStationSheet();
        scene.sheet.StoreStationSheet();
    }
    benchmark::DoNotOptimize(scene.workspace.document.stations[54].fields[9]);
}
BENCHMARK(BM_LoadAndStoreStationSheet)->Unit(benchmark::kMicrosecond);

// What the user sees of a fill: the one repaint of the grid's visible rows that follows it.
void BM_RepaintFilledGrid(benchmark::State &state)
{
    Scene scene;
    scene.sheet.LoadStationSheet();
    for (auto _ : state)
        scene.sheet.Grid().viewport()->repaint();
}
BENCHMARK(BM_RepaintFilledGrid)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeToRepaintedCell(benchmark::State &state)
{
    Scene scene;
    SheetGrid &grid = scene.sheet.Grid();
    grid.SetCurrentCell(30, 4); // a pressure cell
    const QRect cell = grid.visualRect(grid.currentIndex());
    bool digit = true;
    for (auto _ : state) {
        // A digit (appended and range-checked) and Backspace (clearing) in turn.
        QKeyEvent press(QEvent::KeyPress, digit ? Qt::Key_7 : Qt::Key_Backspace, Qt::NoModifier,
                        digit ? QStringLiteral("7") : QString(QChar(8)));
        QCoreApplication::sendEvent(&grid, &press);
        grid.viewport()->repaint(cell);
        digit = !digit;
    }
    benchmark::DoNotOptimize(grid.CurrentText());
}
BENCHMARK(BM_KeystrokeToRepaintedCell)->Unit(benchmark::kMicrosecond);

// Every pressure-system field and every point of the eight series filled.
struct FisheryScene
{
    QTemporaryDir dir;
    Workspace workspace{Folders(dir.filePath(QStringLiteral("data")), dir.filePath(QStringLiteral("work")))};
    SilentPrompts prompts;
    AppContext ctx{workspace, prompts};
    FisherySheet sheet{ctx};

    FisheryScene()
    {
        const QString system[kSystemFields] = {
            QStringLiteral("35"),        QStringLiteral("140"),    QStringLiteral("996"), QStringLiteral("発達中"),
            QStringLiteral(" 大型台風"), QStringLiteral("東北東"), QStringLiteral("25"),  QStringLiteral("  南"),
            QStringLiteral("500"),       QStringLiteral("  北"),   QStringLiteral("300"), QStringLiteral("35")};
        for (auto &entry : workspace.document.systems)
            for (std::size_t f = 0; f < kSystemFields; ++f)
                entry.fields[f] = system[f];
        for (auto &line : workspace.document.series)
            for (auto &point : line.points) {
                point.fields[0] = QStringLiteral("32.5");
                point.fields[1] = QStringLiteral("137");
            }
        sheet.show();
        QApplication::processEvents();
    }
};

void BM_LoadAndStoreFisherySheet(benchmark::State &state)
{
    FisheryScene scene;
    for (auto _ : state) {
        scene.sheet.LoadFisherySheet();
        scene.sheet.StoreFisherySheet();
    }
    benchmark::DoNotOptimize(scene.workspace.document.series[7].points[54].fields[1]);
}
BENCHMARK(BM_LoadAndStoreFisherySheet)->Unit(benchmark::kMicrosecond);

// What the user sees of that fill: the nine grids' one repaint each.
void BM_RepaintFilledFisheryGrids(benchmark::State &state)
{
    FisheryScene scene;
    scene.sheet.LoadFisherySheet();
    for (auto _ : state)
        for (int g = 0; g < FisherySheet::kGrids; ++g)
            scene.sheet.Grid(g).viewport()->repaint();
}
BENCHMARK(BM_RepaintFilledFisheryGrids)->Unit(benchmark::kMicrosecond);

} // namespace

NIMBORA_WIDGET_BENCHMARK_MAIN()
