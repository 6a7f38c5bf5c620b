// Start-up with the splash time 0: from the start to the main window shown on screen,
// with the browser window opening at start-up and without it; the time until the
// browser's start page has loaded (in the light view: the page engine starts only for a
// web page); and the resident memory at rest (the program, and any page renderer processes
// it started). Needs a display: run it under xvfb-run, or with QT_QPA_PLATFORM=offscreen.
// bench/memory_at_rest.sh measures the real program's memory at rest.
#include "app/AppWindows.h"
#include "app/JapaneseUi.h"
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "auxiliary/BrowserWindow.h"
#include "document/Workspace.h"
#include "services/AppContext.h"
#include "services/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// Answers every prompt with Cancel and shows nothing.
class SilentPrompts : public Prompts
{
public:
    void ShowMessage(QWidget *, const QString &, const QString &, Icon) override {}
    Answer AskYesNoCancel(QWidget *, const QString &, const QString &) override { return Answer::Cancel; }
    QString AskFileName(QWidget *, const FileDialogRequest &) override { return {}; }
    int AskPrint(QWidget *, QPrinter &) override { return 0; }
};

// Resident memory of a process in MiB, from /proc; 0 when it is gone.
double residentMiB(const QString &pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Resident memory of every process started by this one, children and their children.
double descendantsMiB()
{
    QHash<QString, QString> parentOf;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!pid.front().isDigit() || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        parentOf.insert(pid, QString::fromLatin1(fields.value(1)));
    }
    const QString self = QString::number(getpid());
    double total = 0;
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        QString up = it.value();
        for (int depth = 0; depth < 8 && !up.isEmpty() && up != u"0"; ++depth) {
            if (up == self) {
                total += residentMiB(it.key());
                break;
            }
            up = parentOf.value(up);
        }
    }
    return total;
}

void waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

void StartUpToMainWindow(benchmark::State &state, bool withBrowser)
{
    const QString dataFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/data");
    double pageMs = 0, restMiB = 0, renderersMiB = 0;
    bool pageLoaded = true;
    for (auto _ : state) {
        QTemporaryDir work;
        Workspace workspace{Folders(dataFolder, work.path())};
        SilentPrompts prompts;
        AppContext ctx(workspace, prompts);
        RegisterAppWindows(ctx);
        if (!withBrowser)
            ctx.windows.Register(QStringLiteral("frmBrowser"), {});

        QElapsedTimer clock;
        clock.start();
        StartUp startUp(ctx, 0);
        bool shown = false;
        QObject::connect(&startUp, &StartUp::mainWindowShown, [&] { shown = true; });
        startUp.Begin();
        waitFor([&] { return shown && startUp.Main()->windowHandle()->isExposed(); }, 30000);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);

        if (auto *browser = startUp.Main()->findChild<BrowserWindow *>(QStringLiteral("frmBrowser"))) {
            waitFor([&] { return !browser->IsBusy(); }, 30000);
            pageLoaded = pageLoaded && !browser->IsBusy();
            pageMs += double(clock.nsecsElapsed()) / 1e6;
        }
        waitFor([] { return false; }, 1000); // at rest
        restMiB += residentMiB(QString::number(getpid()));
        renderersMiB += descendantsMiB();
    }
    const double n = double(state.iterations());
    state.counters["rss_MiB"] = restMiB / n;
    state.counters["renderers_MiB"] = renderersMiB / n;
    if (withBrowser) {
        state.counters["page_loaded_ms"] = pageMs / n;
        if (!pageLoaded)
            state.SkipWithError("the start page did not finish loading");
    }
}

} // namespace

BENCHMARK_CAPTURE(StartUpToMainWindow, no_browser, false)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
// The first start of the page engine in a process is the costly one: measured on its own.
BENCHMARK_CAPTURE(StartUpToMainWindow, browser_first, true)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUpToMainWindow, browser_again, true)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    // The page engine will not start as root with its sandbox on; this measuring program
    // switches it off for itself, the program never does.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("NimboraBench"));
    QApplication::setApplicationName(QStringLiteral("NimboraBench"));
    QApplication::setQuitOnLastWindowClosed(false);
    JapaneseUi::SetUp(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
