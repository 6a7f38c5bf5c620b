// The recovery write: the part the window thread does (copy the open windows into the
// document, format it, hand it to the writer) must stay well under a frame (5 ms), so that
// typing never waits on it; the durable write of the pair runs on the writer thread.
#include "WidgetBenchmarkMain.h"

#include "app/AppWindows.h"
#include "app/MainWindow.h"
#include "app/RecoveryKeeper.h"
#include "document/DocumentFile.h"
#include "document/RecoveryPair.h"
#include "document/Workspace.h"
#include "services/AppContext.h"
#include "support/ScriptedPrompts.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

struct Program
{
    QTemporaryDir dir;
    Workspace workspace{Folders(dir.filePath(QStringLiteral("data")), dir.filePath(QStringLiteral("work")))};
    ScriptedPrompts prompts;
    AppContext ctx{workspace, prompts};
    MainWindow main{ctx};
    RecoveryKeeper keeper{ctx};

    Program()
    {
        workspace.folders.EnsureWorkFolders();
        RegisterAppWindows(ctx);
        ctx.recovery = &keeper;
        // The sample document with its picture, shown in the station sheet and the memo.
        ReadDocument(workspace.document, QStringLiteral(NIMBORA_SOURCE_DIR "/data/examples/winter.nbf"),
                     workspace.folders);
        main.ShowWindow(QStringLiteral("Form1"));
        main.ShowWindow(QStringLiteral("frmDocument"));
    }
    ~Program() { ctx.recovery = nullptr; }
};

// Window-thread time of one recovery write, with an entrant's name changed before each.
void BM_RecoveryWriteOnWindowThread(benchmark::State &state)
{
    Program program;
    int n = 0;
    for (auto _ : state) {
        program.workspace.document.memo += QString::number(n++);
        program.keeper.WriteNow();
        state.PauseTiming();
        program.keeper.Flush();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecoveryWriteOnWindowThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// The writer thread's part: the durable pair write itself (off the window thread).
void BM_RecoveryPairWrite(benchmark::State &state)
{
    Program program;
    const Folders &folders = program.workspace.folders;
    QString error;
    const QByteArray document = RecoveryPair::Format(program.workspace.document, folders, &error);
    QFile work(folders.WorkPicturePath());
    work.open(QIODevice::ReadOnly);
    const QByteArray picture = work.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(RecoveryPair::Write(folders, document, picture, {}));
}
BENCHMARK(BM_RecoveryPairWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

NIMBORA_WIDGET_BENCHMARK_MAIN();
