#pragma once

#include "document/Folders.h"

#include <QLockFile>
#include <QString>

// One running program per work folder: two would share the work picture and the
// documents folder, and each would overwrite what the other draws. The lock is a
// file in TENKIZU (beside the work picture) held for the program's whole run; a
// lock left by a program that ended without removing it (a crash, a kill) is
// recognised by its process id and taken over. So is a lock file left empty or
// unreadable (a kill or a power cut between making it and writing the process id in
// it) when no live program holds it: every holder keeps a system lock on the file.
class WorkFolderLock
{
public:
    enum class Outcome {
        Locked,      // this program holds the lock
        HeldByOther, // another running program holds it
        Failed,      // no lock file can be made (a read-only folder): no other program can lock either
    };

    explicit WorkFolderLock(const Folders &folders);

    // Creates the work folders when missing and tries the lock once, without waiting.
    Outcome TryLock();

    // The lock file's path.
    static QString PathFor(const Folders &folders);

private:
    // Removes a lock file that names no program and that no running program holds.
    bool RemoveOwnerlessLock();

    Folders m_folders;
    QLockFile m_lock;
};
