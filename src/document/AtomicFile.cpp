#include "document/AtomicFile.h"

#include "document/FileSync.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#endif

namespace {

QString CannotWrite(const QString &shownPath, const QString &reason)
{
    return QStringLiteral("ファイル %1 に書き込めません。（%2）").arg(QDir::toNativeSeparators(shownPath), reason);
}

// What a rename onto path replaces: path itself, or what the links under it lead to. Empty
// when that is not a regular file nor nothing: a folder, FIFO or device there would be
// swapped for a file (as root, /dev/null itself).
QString RenameTarget(const QString &path)
{
    QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return {};
    // Found as QSaveFile finds it.
    for (int depth = 0; depth < 128 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    return target.filePath();
}

const QString kNotARegularFile = QStringLiteral("通常のファイルではありません");

#ifdef Q_OS_UNIX
// Written in full under a temporary name beside the target, then renamed over it: a reader
// or a crash of the program finds the old file or the new one whole. QSaveFile always syncs
// the data, which is what this leaves out.
QString WriteWithoutSync(const QString &path, const QByteArray &bytes, const QString &shownPath)
{
    const QString target = RenameTarget(path);
    if (target.isEmpty())
        return CannotWrite(shownPath, kNotARegularFile);
    QTemporaryFile file(target + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return CannotWrite(shownPath, file.errorString());
    // A temporary file is its owner's alone: a replaced file keeps its permissions, a new
    // one is readable by everyone, as QSaveFile would make it.
    const QFileInfo old(target);
    file.setPermissions(old.exists() ? old.permissions()
                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                           QFileDevice::ReadOther);
    if (file.write(bytes) != bytes.size() || !file.flush())
        return CannotWrite(shownPath, file.errorString());
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return CannotWrite(shownPath, qt_error_string(errno));
    file.setAutoRemove(false); // it is the target now
    return {};
}
#endif

} // namespace

AtomicFile::AtomicFile(const QString &path, const QString &shownPath)
    : m_shownPath(shownPath.isEmpty() ? path : shownPath), m_file(path)
{}

bool AtomicFile::Fail(const QString &reason)
{
    m_error = CannotWrite(m_shownPath, reason.isEmpty() ? m_file.errorString() : reason);
    m_failed = true;
    if (m_file.isOpen())
        m_file.cancelWriting();
    return false;
}

bool AtomicFile::Open()
{
    // The finished file is renamed onto the name, or onto what a link under it leads to:
    // only a regular file or nothing may be replaced. Its folder is the one synced.
    m_finalPath = RenameTarget(m_file.fileName());
    if (m_finalPath.isEmpty()) {
        m_error = CannotWrite(m_shownPath, kNotARegularFile);
        m_failed = true;
        return false;
    }
    return m_file.open(QIODevice::WriteOnly) || Fail();
}

bool AtomicFile::Write(const QByteArray &bytes)
{
    if (m_failed)
        return false;
    if (!m_file.isOpen() && !Open())
        return false;
    if (m_file.write(bytes) != bytes.size() || !m_file.flush() || m_file.error() != QFileDevice::NoError)
        return Fail();
    return true;
}

bool AtomicFile::Commit()
{
    if (m_failed)
        return false;
    if (!m_file.isOpen() && !Open()) // nothing written: an empty file
        return false;
    if (!m_file.flush())
        return Fail();
    if (const QString why = SyncFileData(m_file.handle()); !why.isEmpty())
        return Fail(why);
    if (!m_file.commit())
        return Fail();
    if (const QString why = SyncFolderOf(m_finalPath); !why.isEmpty())
        return Fail(why);
    return true;
}

QString WriteFileAtomically(const QString &path, const QByteArray &bytes, const QString &shownPath,
                            Durability durability)
{
#ifdef Q_OS_UNIX
    if (durability == Durability::NotDurable)
        return WriteWithoutSync(path, bytes, shownPath.isEmpty() ? path : shownPath);
#else
    Q_UNUSED(durability); // elsewhere every write is the durable one
#endif
    AtomicFile file(path, shownPath);
    if (!file.Write(bytes) || !file.Commit())
        return file.Error();
    return {};
}

QString WriteImageAtomically(const QImage &image, const QString &path, const char *format, int quality,
                             Durability durability)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format, quality))
        return QStringLiteral("ファイル %1 に書き込めません。（画像を %2 形式にできません）")
            .arg(QDir::toNativeSeparators(path), QString::fromLatin1(format));
    buffer.close();
    return WriteFileAtomically(path, bytes, QString(), durability);
}
