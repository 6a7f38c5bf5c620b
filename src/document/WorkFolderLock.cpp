#include "document/WorkFolderLock.h"

#include "document/Folders.h"

WorkFolderLock::WorkFolderLock(const Folders &folders) : m_folders(folders), m_lock(PathFor(folders))
{
    // Held for hours: only a dead holder makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
}

QString WorkFolderLock::PathFor(const Folders &folders)
{
    return folders.TenkizuFolder() + QStringLiteral("NBFWORK.lock");
}

WorkFolderLock::Outcome WorkFolderLock::TryLock()
{
    if (!m_folders.EnsureWorkFolders().isEmpty())
        return Outcome::Failed;
    if (m_lock.tryLock(0))
        return Outcome::Locked;
    return m_lock.error() == QLockFile::LockFailedError ? Outcome::HeldByOther : Outcome::Failed;
}
