#include "document/FileSync.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

QString SyncFileData(int handle)
{
#ifdef Q_OS_UNIX
    // fdatasync is enough: the size is data too, and the name is the folder's business.
    int result = 0;
    do {
        result = ::fdatasync(handle);
    } while (result != 0 && errno == EINTR);
    if (result != 0)
        return qt_error_string(errno);
#else
    Q_UNUSED(handle);
#endif
    return {};
}

QString SyncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return qt_error_string(errno);
    int result = 0;
    do {
        result = ::fsync(handle);
    } while (result != 0 && errno == EINTR);
    const int error = errno;
    ::close(handle);
    if (result != 0)
        return qt_error_string(error);
#else
    // Elsewhere a rename is as durable as the file system makes it.
    Q_UNUSED(folder);
#endif
    return {};
}

QString SyncFolderOf(const QString &path)
{
    return SyncFolder(QFileInfo(path).absolutePath());
}
