#include "document/AtomicFile.h"

#include "document/FileSync.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

AtomicFile::AtomicFile(const QString &path, const QString &shownPath)
    : m_shownPath(shownPath.isEmpty() ? path : shownPath), m_file(path)
{}

bool AtomicFile::Fail(const QString &reason)
{
    m_error = QStringLiteral("ファイル %1 に書き込めません。（%2）")
                  .arg(QDir::toNativeSeparators(m_shownPath), reason.isEmpty() ? m_file.errorString() : reason);
    m_failed = true;
    if (m_file.isOpen())
        m_file.cancelWriting();
    return false;
}

bool AtomicFile::Open()
{
    // The finished file is renamed onto the name, or onto what a link under it leads to:
    // a folder, FIFO or device there would be swapped for a file (as root, /dev/null
    // itself), so only a regular file or nothing may be replaced.
    QFileInfo target(m_file.fileName());
    if (target.exists() && !target.isFile()) {
        m_error = QStringLiteral("ファイル %1 に書き込めません。（通常のファイルではありません）")
                      .arg(QDir::toNativeSeparators(m_shownPath));
        m_failed = true;
        return false;
    }
    // The folder whose entry the rename changes, found as QSaveFile finds it.
    for (int depth = 0; depth < 128 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    m_finalPath = target.filePath();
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

QString WriteFileAtomically(const QString &path, const QByteArray &bytes, const QString &shownPath)
{
    AtomicFile file(path, shownPath);
    if (!file.Write(bytes) || !file.Commit())
        return file.Error();
    return {};
}

QString WriteImageAtomically(const QImage &image, const QString &path, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format, quality))
        return QStringLiteral("ファイル %1 に書き込めません。（画像を %2 形式にできません）")
            .arg(QDir::toNativeSeparators(path), QString::fromLatin1(format));
    buffer.close();
    return WriteFileAtomically(path, bytes);
}
