#pragma once

#include <QString>
#include <QStringList>

// The last actions of a soak run, kept where a crash can still print them: a fault that
// kills the process (a signal, a sanitizer report) writes the seed, the step and the
// last actions to standard error before the process ends.
class SoakLog
{
public:
    static constexpr int kKept = 40;

    // Starts a run: seed and step count as the run was asked for. Installs the crash
    // reporting once per process.
    static void Begin(quint32 seed, int steps);
    // Records step's action (kept as UTF-8, cut at a few hundred bytes).
    static void Record(int step, const QString &action);
    // The seed, the step reached and the last actions, one per line.
    static QString Report();

private:
    static void WriteCrashReport();
    static void OnFatalSignal(int signal);
};
