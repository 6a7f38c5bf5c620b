#pragma once

#include "auxiliary/SysInfoStore.h"

class Prompts;
class QWidget;

// Starts the system-information tool for the about box's "ｼｽﾃﾑ情報(&S)..." button.
// Looked up in this order: the tool's path configured in the settings (section
// "SysInfo", key "Path"), then a system-information tool of the desktop found on the
// PATH. When neither gives a tool, or the tool does not start, the message
// "現時点ではｼｽﾃﾑ情報を使用できません" is shown.
class SysInfoLauncher
{
public:
    static constexpr char16_t kSection[] = u"SysInfo";
    static constexpr char16_t kPathKey[] = u"Path";

    SysInfoLauncher(SysInfoStore &store, Prompts &prompts) : m_store(store), m_prompts(prompts) {}

    // Returns true when a tool was started.
    bool StartSysInfo(QWidget *parent);

private:
    SysInfoStore &m_store;
    Prompts &m_prompts;
};
