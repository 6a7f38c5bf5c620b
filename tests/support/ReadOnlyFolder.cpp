#include "support/ReadOnlyFolder.h"

#include <QFile>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr unsigned kOverride = 1u << CAP_DAC_OVERRIDE;

// Sets or clears the right to write past permission bits in this thread's effective set.
bool SetOverride(bool on)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    if (on)
        data[0].effective |= kOverride & data[0].permitted;
    else
        data[0].effective &= ~kOverride;
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString &folder) : m_folder(folder)
{
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::ExeOther);
    if (geteuid() == 0) {
        m_droppedOverride = SetOverride(false);
        if (!m_droppedOverride)
            m_why = QStringLiteral("running as root, and the right to write past permissions cannot be given up");
    }
    QFile probe(folder + QStringLiteral("/.probe"));
    m_works = !probe.open(QIODevice::WriteOnly);
    if (!m_works) {
        probe.remove();
        if (m_why.isEmpty())
            m_why = QStringLiteral("a folder without write permission still takes new files here");
    }
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_droppedOverride)
        SetOverride(true);
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}
