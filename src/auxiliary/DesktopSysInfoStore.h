#pragma once

#include "auxiliary/SysInfoStore.h"

// The system-information look-up of this desktop: the program's settings store, and the
// system-information and settings programs of the common Linux desktops found on the PATH.
class DesktopSysInfoStore : public SysInfoStore
{
public:
    bool GetKeyValue(const QString &section, const QString &name, QString &value) override;
    bool FindDesktopTool(Tool &tool) override;
    bool IsExecutableFile(const QString &path) override;
    bool StartDetached(const Tool &tool) override;
};
