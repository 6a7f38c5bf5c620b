#include "support/SoakLog.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define NIMBORA_SOAK_SANITIZER 1
#endif

namespace {
constexpr std::size_t kLineBytes = 240;
// Fixed storage: the crash path only reads memory that was there all along.
struct State
{
    std::array<std::array<char, kLineBytes>, SoakLog::kKept> lines{};
    std::array<int, SoakLog::kKept> stepOf{};
    int recorded = 0;
    int step = -1;
    quint32 seed = 0;
    int steps = 0;
    bool installed = false;
};
State g_state;

void WriteText(const char *text)
{
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(2, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= std::size_t(n);
    }
}
} // namespace

void SoakLog::Begin(quint32 seed, int steps)
{
    g_state.recorded = 0;
    g_state.step = -1;
    g_state.seed = seed;
    g_state.steps = steps;
    if (g_state.installed)
        return;
    g_state.installed = true;
#ifdef NIMBORA_SOAK_SANITIZER
    // The sanitizer reports faults itself (its own handlers stay) and calls back before it
    // ends; an abort (a failed assertion, the test's time limit) is ours to report.
    __sanitizer_set_death_callback(&SoakLog::WriteCrashReport);
    const int fatal[] = {SIGABRT};
#else
    const int fatal[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
#endif
    for (int sig : fatal) {
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = &SoakLog::OnFatalSignal;
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        sigaction(sig, &action, nullptr);
    }
}

void SoakLog::Record(int step, const QString &action)
{
    const std::size_t slot = std::size_t(g_state.recorded % kKept);
    const QByteArray utf8 = action.toUtf8().left(int(kLineBytes) - 1);
    auto &line = g_state.lines[slot];
    std::memcpy(line.data(), utf8.constData(), std::size_t(utf8.size()));
    line[std::size_t(utf8.size())] = '\0';
    g_state.stepOf[slot] = step;
    g_state.step = step;
    ++g_state.recorded;
}

QString SoakLog::Report()
{
    QString out =
        QStringLiteral("soak seed %1 (NIMBORA_SOAK_SEED=%1 NIMBORA_SOAK_STEPS=%2), at step %3; last actions:\n")
            .arg(g_state.seed)
            .arg(g_state.steps)
            .arg(g_state.step);
    const int first = qMax(0, g_state.recorded - kKept);
    for (int i = first; i < g_state.recorded; ++i) {
        const std::size_t slot = std::size_t(i % kKept);
        out +=
            QStringLiteral("  %1: %2\n").arg(g_state.stepOf[slot]).arg(QString::fromUtf8(g_state.lines[slot].data()));
    }
    return out;
}

void SoakLog::WriteCrashReport()
{
    char head[160];
    std::snprintf(head, sizeof head,
                  "\nsoak seed %u (NIMBORA_SOAK_SEED=%u NIMBORA_SOAK_STEPS=%d) died at step %d; last actions:\n",
                  unsigned(g_state.seed), unsigned(g_state.seed), g_state.steps, g_state.step);
    WriteText(head);
    const int first = g_state.recorded > kKept ? g_state.recorded - kKept : 0;
    for (int i = first; i < g_state.recorded; ++i) {
        const std::size_t slot = std::size_t(i % kKept);
        char number[32];
        std::snprintf(number, sizeof number, "  %d: ", g_state.stepOf[slot]);
        WriteText(number);
        WriteText(g_state.lines[slot].data());
        WriteText("\n");
    }
}

void SoakLog::OnFatalSignal(int signal)
{
    WriteCrashReport();
    // The handler was reset on entry: the signal now does what it would have done.
    std::raise(signal);
}
