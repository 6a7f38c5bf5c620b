#include "document/RecoveryPair.h"

#include "document/AtomicFile.h"
#include "document/BoundedRead.h"
#include "document/CompanionPicture.h"
#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"
#include "document/FileSync.h"
#include "document/Folders.h"
#include "document/PairCommit.h"
#include "document/WeatherDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace RecoveryPair {

namespace {

const QString kStem = QStringLiteral("RECOVERY");
const QString kOriginSuffix = QStringLiteral(".origin");

// The origin file of a recovery document (kept aside or not).
QString OriginOf(const QString &documentPath)
{
    return documentPath.chopped(4) + kOriginSuffix;
}

QString CannotRemove(const QString &path, const QFile &file)
{
    return QStringLiteral("ファイル %1 を削除できません。（%2）").arg(QDir::toNativeSeparators(path), file.errorString());
}

// Removes path when it is there (a link as itself).
QString RemoveFile(const QString &path)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {};
    QFile file(path);
    return file.remove() ? QString() : CannotRemove(path, file);
}

QString ReadOrigin(const QString &path)
{
    const BoundedRead read = ReadFileAtMost(path, 64 * 1024);
    return read.outcome == BoundedRead::Read ? QString::fromUtf8(read.bytes).trimmed() : QString();
}

// The kept-aside name for a pair written at written: the first of RECOVERY-date-time.nbf,
// RECOVERY-date-time-2.nbf, ... that is not taken.
QString KeptName(const Folders &folders, const QDateTime &written)
{
    const QString base = folders.TenkizuFolder() + kStem + QLatin1Char('-') +
                         written.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = base + QStringLiteral(".nbf");
    for (int n = 2; QFileInfo::exists(path) || QFileInfo::exists(FormPicturePath(path)); ++n)
        path = base + QStringLiteral("-%1.nbf").arg(n);
    return path;
}

// Removes all but the newest kKeptPairs kept pairs: their dated names sort by age.
void Prune(const Folders &folders)
{
    const QDir folder(folders.TenkizuFolder());
    QStringList kept =
        folder.entryList({kStem + QStringLiteral("-*.nbf")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    // Same-second names carry a suffix ("-2") and sort after their first.
    std::sort(kept.begin(), kept.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() && a.left(24) == b.left(24) ? a.size() < b.size() : a < b;
    });
    for (qsizetype i = 0; i + kKeptPairs < kept.size(); ++i) {
        const QString path = folder.filePath(kept.at(i));
        RemoveFile(path);
        RemoveFile(FormPicturePath(path));
        RemoveFile(OriginOf(path));
    }
    SyncFolder(folders.TenkizuFolder());
}

bool IsReadable(const QString &documentPath)
{
    const BoundedRead document = ReadFileAtMost(documentPath, kMaxDocumentBytes);
    if (document.outcome != BoundedRead::Read)
        return false;
    WeatherDocument doc;
    if (!ReadDocumentBytes(doc, document.bytes, documentPath).GoOn())
        return false;
    const CompanionPicture picture = LoadCompanionPicture(doc.PicturePath, documentPath);
    return picture.IsFound();
}

} // namespace

QString DocumentPath(const Folders &folders)
{
    return folders.TenkizuFolder() + kStem + QStringLiteral(".nbf");
}

QString PicturePath(const Folders &folders)
{
    return FormPicturePath(DocumentPath(folders));
}

QString OriginPath(const Folders &folders)
{
    return OriginOf(DocumentPath(folders));
}

QByteArray Format(const WeatherDocument &doc, const Folders &folders, QString *error)
{
    // Only the picture's name: a reader finds it beside the document, and the work folder's
    // own name need not be one the document's code page can carry.
    return FormatDocument(doc, QFileInfo(PicturePath(folders)).fileName(), error);
}

QString Write(const Folders &folders, const QByteArray &document, const QByteArray &picture, const QString &origin)
{
    // The origin first: the pair it names is written after it, and it changes only when the
    // pair was removed (a save, an open, a new document).
    const QString originPath = OriginPath(folders);
    if (!QFileInfo::exists(DocumentPath(folders)) || ReadOrigin(originPath) != origin) {
        if (QString error = WriteFileAtomically(originPath, origin.toUtf8()); !error.isEmpty())
            return error;
    }
    return CommitPair(DocumentPath(folders), document, PicturePath(folders), picture);
}

QString Remove(const Folders &folders)
{
    const QString document = DocumentPath(folders);
    for (const QString &path : {PendingPicturePath(document), PendingDocumentPath(document), document,
                                PicturePath(folders), OriginPath(folders)}) {
        if (QString error = RemoveFile(path); !error.isEmpty())
            return error;
    }
    const QString why = SyncFolder(folders.TenkizuFolder());
    return why.isEmpty() ? QString()
                         : QStringLiteral("フォルダー %1 に書き込めません。（%2）")
                               .arg(QDir::toNativeSeparators(folders.TenkizuFolder()), why);
}

Found Find(const Folders &folders)
{
    const QString document = DocumentPath(folders);
    // A write cut off: its pair is finished or rolled back, as a save's would be. A failure
    // here leaves the files as they are, and the reading below decides.
    FinishInterruptedSave(document);
    Found found;
    const QFileInfo info(document);
    if (!info.exists())
        return found;
    found.exists = true;
    found.written = info.lastModified();
    found.origin = ReadOrigin(OriginPath(folders));
    found.readable = info.isFile() && IsReadable(document);
    return found;
}

QString KeepAside(const Folders &folders, QString *keptPath)
{
    const QString document = DocumentPath(folders);
    const QFileInfo info(document);
    const QString kept = KeptName(folders, info.lastModified());
    WeatherDocument doc;
    const BoundedRead bytes = ReadFileAtMost(document, kMaxDocumentBytes);
    const bool parsed =
        bytes.outcome == BoundedRead::Read && ReadDocumentBytes(doc, bytes.bytes, document).GoOn();
    const CompanionPicture picture = parsed ? LoadCompanionPicture(doc.PicturePath, document) : CompanionPicture();
    if (picture.IsFound()) {
        // Written again under its own name, so that it records its own picture: a renamed
        // recovery document would show the picture of whatever pair is recovered next.
        if (QString error = SaveDocumentWithPicture(doc, kept, picture.bytes); !error.isEmpty())
            return error;
    } else {
        // Nothing of it can be read: kept as it is, for whoever looks into it.
        for (const auto &[from, to] : {std::pair{document, kept}, std::pair{PicturePath(folders), FormPicturePath(kept)}}) {
            if (QFileInfo::exists(from) && !QFile::rename(from, to))
                return QStringLiteral("ファイル %1 を残せません。").arg(QDir::toNativeSeparators(from));
        }
    }
    if (QFileInfo::exists(OriginPath(folders)))
        WriteFileAtomically(OriginOf(kept), ReadOrigin(OriginPath(folders)).toUtf8());
    if (keptPath)
        *keptPath = kept;
    const QString error = Remove(folders);
    Prune(folders);
    return error;
}

} // namespace RecoveryPair
