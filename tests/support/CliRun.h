#pragma once

#include "cli/CliCommands.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTextStream>

// nimbora-cli run by the tests: in this process through RunCli, or as the real program.
struct CliRun
{
    int status = -1;
    QString out;
    QString err;
};

// The data folder of the build, beside the test program (as beside nimbora-cli).
inline QString InstalledData()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data");
}

inline CliRun Run(const QStringList &args)
{
    CliRun r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    r.status = RunCli(args, InstalledData(), out, err);
    out.flush();
    err.flush();
    return r;
}

// The real program, as scripts run it (a plain core application, no display).
inline CliRun RunProcess(const QStringList &args, qint64 limit = -1)
{
    CliRun r;
    QProcess p;
    if (limit >= 0) // a disk that fills up at limit bytes a file
        p.setChildProcessModifier([limit] { FileSizeLimit::ApplyInChild(limit); });
    p.start(ProgramBesideTest(QStringLiteral("nimbora-cli")), args);
    if (!p.waitForFinished(60000))
        return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
