#pragma once

#include <QString>
#include <QStringList>

// Where the about box looks for the system-information tool, and how it starts it.
// The desktop implementation reads the program's settings and the PATH; tests give a
// fake that records what was asked.
class SysInfoStore
{
public:
    // A program with its arguments, started without a shell.
    struct Tool
    {
        QString program;
        QStringList arguments;
    };

    virtual ~SysInfoStore() = default;

    // The text stored under section/name; false when there is none.
    virtual bool GetKeyValue(const QString &section, const QString &name, QString &value) = 0;
    // A system-information tool of this desktop; false when none is installed.
    virtual bool FindDesktopTool(Tool &tool) = 0;
    // True when path names an existing executable file.
    virtual bool IsExecutableFile(const QString &path) = 0;
    // Starts tool as a separate process without waiting for it; false when it could not start.
    virtual bool StartDetached(const Tool &tool) = 0;
};
