#include "document/PairCommit.h"

#include "document/AtomicFile.h"
#include "document/CompanionPicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

// Renames from to to, replacing to in one step (QFile::rename refuses an existing target).
QString ReplaceByRename(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    const std::filesystem::path source(from.toStdWString());
    const std::filesystem::path target(to.toStdWString());
#else
    const std::filesystem::path source(QFile::encodeName(from).toStdString());
    const std::filesystem::path target(QFile::encodeName(to).toStdString());
#endif
    std::error_code error;
    std::filesystem::rename(source, target, error);
    if (!error)
        return {};
    return QStringLiteral("ファイル %1 に書き込めません。（%2）")
        .arg(QDir::toNativeSeparators(to), QString::fromLocal8Bit(error.message()));
}

bool Exists(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

QString Remove(const QString &path)
{
    QFile file(path);
    if (!Exists(path) || file.remove())
        return {};
    return QStringLiteral("ファイル %1 を削除できません。（%2）")
        .arg(QDir::toNativeSeparators(path), file.errorString());
}

} // namespace

QString PendingDocumentPath(const QString &documentPath)
{
    return documentPath + QStringLiteral(".pending");
}

QString PendingPicturePath(const QString &picturePath)
{
    return picturePath + QStringLiteral(".pending");
}

QString CommittedPendingPicture(const QString &documentPath)
{
    const QString picture = PendingPicturePath(FormPicturePath(documentPath));
    if (Exists(PendingDocumentPath(documentPath)) || !QFileInfo(picture).isFile())
        return {};
    return picture;
}

QString FinishInterruptedSave(const QString &documentPath)
{
    const QString picturePath = FormPicturePath(documentPath);
    const QString pendingPicture = PendingPicturePath(picturePath);
    const QString pendingDocument = PendingDocumentPath(documentPath);
    if (!Exists(pendingDocument)) {
        if (QFileInfo(pendingPicture).isFile())
            return ReplaceByRename(pendingPicture, picturePath); // roll forward
        return {};
    }
    // Not committed: the picture first, so that an interruption here never leaves
    // the pending picture alone.
    if (QString error = Remove(pendingPicture); !error.isEmpty())
        return error;
    return Remove(pendingDocument);
}

QString CommitPair(const QString &documentPath, const QByteArray &document, const QString &picturePath,
                   const QByteArray &picture)
{
    if (QString error = FinishInterruptedSave(documentPath); !error.isEmpty())
        return error;
    const QString pendingDocument = PendingDocumentPath(documentPath);
    const QString pendingPicture = PendingPicturePath(picturePath);
    // What is left under the pending picture's name now is no file of a save (a folder,
    // a link, a FIFO): it goes, so that the write below never goes through it.
    if (QString error = Remove(pendingPicture); !error.isEmpty())
        return error;
    // Each pending file is itself written atomically, so one that exists is whole. A
    // failure names the file the user saves, not its pending name.
    if (QString error = WriteFileAtomically(pendingDocument, document, documentPath); !error.isEmpty())
        return error;
    if (QString error = WriteFileAtomically(pendingPicture, picture, picturePath); !error.isEmpty()) {
        Remove(pendingDocument);
        return error;
    }
    if (QString error = ReplaceByRename(pendingDocument, documentPath); !error.isEmpty()) {
        Remove(pendingPicture);
        Remove(pendingDocument);
        return error;
    }
    // The document is in place: from here its picture is the pending one.
    return ReplaceByRename(pendingPicture, picturePath);
}
