#include "document/BoundedRead.h"

#include <QFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace {

const QString kNotAFile = QStringLiteral("通常のファイルではありません");
const QString kFolder = QStringLiteral("フォルダーです");

// Opens path for reading when it is a regular file, and gives its size; else the reason.
// Nothing else is ever opened or read: opening a FIFO waits for a writer that may never
// come, and a device may block its reads or never end. The type is checked on the opened
// file itself, so that nothing swapped in between is taken, and the open does not wait.
QString OpenRegularFile(QFile &file, const QString &path, qint64 &size)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return qt_error_string(errno);
    struct stat status
    {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd);
        return folder ? kFolder : kNotAFile;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    size = status.st_size;
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return info.isDir() ? kFolder : kNotAFile;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    size = file.size();
#endif
    return {};
}

} // namespace

BoundedRead ReadFileAtMost(const QString &path, qint64 maxBytes)
{
    constexpr qint64 kChunk = 1024 * 1024;
    BoundedRead result;
    QFile file;
    qint64 size = 0;
    if (QString error = OpenRegularFile(file, path, size); !error.isEmpty()) {
        result.outcome = BoundedRead::Failed;
        result.error = std::move(error);
        return result;
    }
    // Refused by its size without reading it; the count below still catches a file that
    // grows while read.
    if (size > maxBytes) {
        result.outcome = BoundedRead::TooLarge;
        return result;
    }
    for (;;) {
        const qint64 want = std::min(kChunk, maxBytes + 1 - result.bytes.size());
        const QByteArray chunk = file.read(want);
        if (file.error() != QFileDevice::NoError) {
            result.outcome = BoundedRead::Failed;
            result.error = file.errorString();
            result.bytes.clear();
            return result;
        }
        if (chunk.isEmpty())
            break;
        result.bytes.append(chunk);
        if (result.bytes.size() > maxBytes) {
            result.outcome = BoundedRead::TooLarge;
            result.bytes.clear();
            return result;
        }
    }
    return result;
}
