/*
 * Answers the store's look-ups from this desktop. A setting is read from the program's QSettings
 * under the key "section/name". A system-information tool is the first entry of kKnownTools whose
 * program is found on the PATH, and a found tool is started detached so it keeps running on its
 * own.
 */
#include "auxiliary/DesktopSysInfoStore.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace {
// Tools that show the system's information, best first: the desktops' own information
// programs, then their settings program opened at its "about this system" page.
struct KnownTool
{
    const char16_t *program;
    const char16_t *argument; // nullptr: none
};
// The order matters: FindDesktopTool takes the first program it finds, so an earlier entry wins
// when several are installed.
constexpr KnownTool kKnownTools[] = {
    {u"kinfocenter", nullptr},
    {u"hardinfo", nullptr},
    {u"gnome-control-center", u"info-overview"},
    {u"xfce4-about", nullptr},
    {u"mate-system-monitor", nullptr},
    {u"gnome-system-monitor", nullptr},
};
} // namespace

bool DesktopSysInfoStore::GetKeyValue(const QString &section, const QString &name, QString &value)
{
    QSettings settings;
    const QString key = section + QLatin1Char('/') + name;
    if (!settings.contains(key)) {
        // A missing key clears value, so the caller never reads an earlier string, and returns
        // false; a present key returns true even when its text is empty.
        value.clear();
        return false;
    }
    value = settings.value(key).toString();
    return true;
}

bool DesktopSysInfoStore::FindDesktopTool(Tool &tool)
{
    for (const KnownTool &known : kKnownTools) {
        const QString path = QStandardPaths::findExecutable(QString::fromUtf16(known.program));
        if (path.isEmpty())
            continue;
        tool.program = path;
        // Cleared first so a reused Tool keeps no arguments from an earlier look-up; only entries
        // with an argument add one.
        tool.arguments.clear();
        if (known.argument)
            tool.arguments << QString::fromUtf16(known.argument);
        return true;
    }
    return false;
}

bool DesktopSysInfoStore::IsExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

bool DesktopSysInfoStore::StartDetached(const Tool &tool)
{
    return QProcess::startDetached(tool.program, tool.arguments);
}
