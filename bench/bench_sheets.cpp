// The station sheet: a whole fill and store through the binding, and one keystroke from
// the key press to the repainted cell. Runs on the offscreen platform unless another is set.
#include "app/AppContext.h"
#include "app/Prompts.h"
#include "document/Workspace.h"
#include "sheets/SheetGrid.h"
#include "sheets/StationSheet.h"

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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
