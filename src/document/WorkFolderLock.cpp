#include "document/WorkFolderLock.h"

#include "document/Folders.h"

#include <QFile>
#include <QThread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A holder writes its process id right after making the file: a file still without
// one after this long has none coming.
constexpr int kWriteWaitMs = 200;

} // namespace

WorkFolderLock::WorkFolderLock(const Folders &folders) : m_folders(folders), m_lock(PathFor(folders))
{
    // Held for hours: only a dead holder makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
}

QString WorkFolderLock::PathFor(const Folders &folders)
{
    return folders.TenkizuFolder() + QStringLiteral("NBFWORK.lock");
}

bool WorkFolderLock::RemoveOwnerlessLock()
{
#ifdef Q_OS_UNIX
    // QLockFile judges a lock that names its holder; one that names none it keeps for
    // ever (with no stale time), and the program could never start again.
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock.getLockInfo(&pid, &host, &application))
        return false;
    const QByteArray path = QFile::encodeName(PathFor(m_folders));
    const int handle = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (handle < 0)
        return false;
    // A running holder keeps a system lock on its file; the system lets go of it when
    // the holder ends, however it ends.
    bool ownerless = ::flock(handle, LOCK_EX | LOCK_NB) == 0;
    if (ownerless) {
        // One that made the file a moment ago may not have locked it yet: it writes its
        // process id at once.
        QThread::msleep(kWriteWaitMs);
        struct stat opened
        {};
        struct stat named
        {};
        ownerless = !m_lock.getLockInfo(&pid, &host, &application) && ::fstat(handle, &opened) == 0 &&
                    ::stat(path.constData(), &named) == 0 && opened.st_ino == named.st_ino &&
                    opened.st_dev == named.st_dev && ::unlink(path.constData()) == 0;
    }
    ::close(handle);
    return ownerless;
#else
    return false;
#endif
}

WorkFolderLock::Outcome WorkFolderLock::TryLock()
{
    if (!m_folders.EnsureWorkFolders().isEmpty())
        return Outcome::Failed;
    if (m_lock.tryLock(0))
        return Outcome::Locked;
    if (m_lock.error() == QLockFile::LockFailedError && RemoveOwnerlessLock() && m_lock.tryLock(0))
        return Outcome::Locked;
    return m_lock.error() == QLockFile::LockFailedError ? Outcome::HeldByOther : Outcome::Failed;
}
