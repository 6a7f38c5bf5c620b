#pragma once

#include <QString>

// Putting a step of a write on the disk before the next step relies on it: the bytes of
// a file, and a folder's entries (a name made, renamed or removed). Without the second a
// power cut can undo a rename that has long been reported done.

// Syncs the data of the open file handle to the disk. Empty, or why not (the system's
// words, for a message that names the file).
QString SyncFileData(int handle);

// Syncs the entries of folder. Empty, or why not, as above.
QString SyncFolder(const QString &folder);

// The same for the folder that holds path.
QString SyncFolderOf(const QString &path);
