#include "document/PairCommit.h"

#include "document/AtomicFile.h"
#include "document/CompanionPicture.h"
#include "document/FileSync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

const QString kPendingSuffix = QStringLiteral(".pending");

QString CannotWrite(const QString &path, const QString &why)
{
    return QStringLiteral("ファイル %1 に書き込めません。（%2）").arg(QDir::toNativeSeparators(path), why);
}

// Puts the folder entry of path on the disk: the next step may rely on it.
QString SyncEntry(const QString &path)
{
    const QString why = SyncFolderOf(path);
    return why.isEmpty() ? QString() : CannotWrite(path, why);
}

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
    return CannotWrite(to, QString::fromLocal8Bit(error.message()));
}

bool Exists(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

// Removes path, and puts the removal on the disk when there was something to remove.
QString Remove(const QString &path)
{
    if (!Exists(path))
        return {};
    QFile file(path);
    if (!file.remove())
        return QStringLiteral("ファイル %1 を削除できません。（%2）")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return SyncEntry(path);
}

// The name earlier versions gave the pending picture: the picture's name + ".pending".
// The same as the pending picture for a document without an extension.
QString EarlierPendingPicturePath(const QString &documentPath)
{
    return FormPicturePath(documentPath) + kPendingSuffix;
}

// True when another document with the same picture as documentPath (w.NBF or w beside
// w.nbf) has a pending document: a pending picture under the earlier, shared name may be
// that save's.
bool OtherSaveOfPictureUnfinished(const QString &documentPath)
{
    const QFileInfo document(documentPath);
    const QString self = document.absoluteFilePath();
    const QString picture = FormPicturePath(self);
    const QDir folder = document.absoluteDir();
    const QStringList pending =
        folder.entryList({QLatin1Char('*') + kPendingSuffix},
                         QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot | QDir::CaseSensitive);
    for (const QString &name : pending) {
        const QString other = folder.filePath(name.chopped(kPendingSuffix.size()));
        // Pending pictures (w.BMP.pending, w.NBF.BMP.pending) are no documents.
        if (other != self && !IsOwnPicturePath(other) && FormPicturePath(other) == picture)
            return true;
    }
    return false;
}

// Rolls back an uncommitted save: its pending pictures first, then its pending document,
// each removal on the disk before the next (a pending picture alone would count as committed).
QString RollBack(const QString &documentPath, const QString &earlierPicture)
{
    if (QString error = Remove(PendingPicturePath(documentPath)); !error.isEmpty())
        return error;
    if (!earlierPicture.isEmpty()) {
        if (QString error = Remove(earlierPicture); !error.isEmpty())
            return error;
    }
    return Remove(PendingDocumentPath(documentPath));
}

} // namespace

QString PendingDocumentPath(const QString &documentPath)
{
    return documentPath + kPendingSuffix;
}

QString PendingPicturePath(const QString &documentPath)
{
    return documentPath + QStringLiteral(".BMP") + kPendingSuffix;
}

QString InterruptedSavePicture(const QString &documentPath)
{
    const QString picture = PendingPicturePath(documentPath);
    if (QFileInfo(picture).isFile())
        return picture;
    // A save by an earlier version: only while nothing says it is another document's.
    const QString earlier = EarlierPendingPicturePath(documentPath);
    if (earlier != picture && !Exists(picture) && QFileInfo(earlier).isFile() &&
        !OtherSaveOfPictureUnfinished(documentPath))
        return earlier;
    return {};
}

QString CommittedPendingPicture(const QString &documentPath)
{
    if (Exists(PendingDocumentPath(documentPath)))
        return {};
    return InterruptedSavePicture(documentPath);
}

QString FinishInterruptedSave(const QString &documentPath)
{
    const QString pendingPicture = InterruptedSavePicture(documentPath);
    if (!Exists(PendingDocumentPath(documentPath))) {
        if (pendingPicture.isEmpty())
            return {};
        // Roll forward.
        const QString picturePath = FormPicturePath(documentPath);
        if (QString error = ReplaceByRename(pendingPicture, picturePath); !error.isEmpty())
            return error;
        return SyncEntry(picturePath);
    }
    return RollBack(documentPath, pendingPicture == PendingPicturePath(documentPath) ? QString() : pendingPicture);
}

QString CommitPair(const QString &documentPath, const QByteArray &document, const QString &picturePath,
                   const QByteArray &picture)
{
    if (QString error = FinishInterruptedSave(documentPath); !error.isEmpty())
        return error;
    const QString pendingDocument = PendingDocumentPath(documentPath);
    const QString pendingPicture = PendingPicturePath(documentPath);
    // What is left under the pending picture's name now is no file of a save (a folder,
    // a link, a FIFO): it goes, so that the write below never goes through it.
    if (QString error = Remove(pendingPicture); !error.isEmpty())
        return error;
    // Each pending file is itself written atomically and durably, so one that exists is
    // whole. A failure names the file the user saves, not its pending name; a pending
    // file named before a failed folder sync goes again.
    if (QString error = WriteFileAtomically(pendingDocument, document, documentPath); !error.isEmpty()) {
        Remove(pendingDocument);
        return error;
    }
    if (QString error = WriteFileAtomically(pendingPicture, picture, picturePath); !error.isEmpty()) {
        RollBack(documentPath, QString());
        return error;
    }
    if (QString error = ReplaceByRename(pendingDocument, documentPath); !error.isEmpty()) {
        RollBack(documentPath, QString());
        return error;
    }
    // The document is in place: from here its picture is the pending one. A failed sync
    // leaves the new pair standing, but not known to be on the disk.
    if (QString error = SyncEntry(documentPath); !error.isEmpty())
        return error;
    if (QString error = ReplaceByRename(pendingPicture, picturePath); !error.isEmpty())
        return error;
    return SyncEntry(picturePath);
}
