#include "auxiliary/SysInfoLauncher.h"

#include "auxiliary/AuxiliaryTexts.h"
#include "services/Prompts.h"

#include <QDir>

bool SysInfoLauncher::StartSysInfo(QWidget *parent)
{
    SysInfoStore::Tool tool;
    QString configured;
    bool found = false;
    if (m_store.GetKeyValue(QString::fromUtf16(kSection), QString::fromUtf16(kPathKey), configured)) {
        // A configured tool is started only when the setting names an executable file by its
        // full path: it is run as it is, never through a shell or a search of the PATH.
        configured = configured.trimmed();
        if (QDir::isAbsolutePath(configured) && m_store.IsExecutableFile(configured)) {
            tool.program = configured;
            found = true;
        }
    } else {
        found = m_store.FindDesktopTool(tool);
    }

    if (found && m_store.StartDetached(tool))
        return true;
    m_prompts.ShowMessage(parent, QString::fromUtf16(AuxiliaryTexts::kSysInfoUnavailable), QString(),
                          Prompts::Icon::None);
    return false;
}
