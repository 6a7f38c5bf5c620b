#include "document/RolledBackSave.h"

#include "document/AtomicFile.h"
#include "document/BoundedRead.h"
#include "document/CompanionPicture.h"
#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"
#include "document/PairCommit.h"
#include "document/WeatherDocument.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

bool Exists(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

// The name of the n-th choice for keeping documentPath's work of the time when aside:
// its stem, the time, n when above 1, and its extension (as FormPicturePath finds it).
QString KeptName(const QString &documentPath, const QDateTime &when, int n)
{
    const QFileInfo document(documentPath);
    const QString name = document.fileName();
    qsizetype dot = -1;
    for (qsizetype k = 0; k <= 4 && k < name.size(); ++k) {
        if (name.at(name.size() - 1 - k) == u'.') {
            dot = name.size() - 1 - k;
            break;
        }
    }
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    return document.absoluteDir().filePath(stem + u'-' + when.toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                                           (n > 1 ? u'-' + QString::number(n) : QString()) + extension);
}

// What stands under a kept name: nothing, the same document (kept there by a keeping
// aside that was cut off before it rolled the save back), or something else.
enum class KeptPlace { Free, SameDocument, Taken };

KeptPlace Look(const QString &path, const QByteArray &pendingBytes, const WeatherDocument *pendingDoc)
{
    // A keeping aside cut off in its own save left that save unfinished: finished first,
    // so that saving there again never keeps that copy aside in turn.
    if (!FinishInterruptedSave(path).isEmpty())
        return KeptPlace::Taken;
    const QString picture = FormPicturePath(path);
    if (!Exists(path)) {
        for (const QString &name : {picture, PendingDocumentPath(picture), PendingPicturePath(picture)}) {
            if (Exists(name))
                return KeptPlace::Taken;
        }
        return KeptPlace::Free;
    }
    const BoundedRead read = ReadFileAtMost(path, kMaxDocumentBytes);
    if (read.outcome != BoundedRead::Read)
        return KeptPlace::Taken;
    if (!pendingDoc)
        return read.bytes == pendingBytes ? KeptPlace::SameDocument : KeptPlace::Taken;
    WeatherDocument kept;
    if (!ReadDocumentBytes(kept, read.bytes, path).GoOn())
        return KeptPlace::Taken;
    kept.PicturePath = pendingDoc->PicturePath;
    return kept == *pendingDoc ? KeptPlace::SameDocument : KeptPlace::Taken;
}

// The picture the pending document goes with: the pending picture of its save, else
// (that save was cut off before its picture) the one the document shows now.
QByteArray PictureFor(const QString &documentPath, const QString &recordedPath)
{
    if (const QString pending = InterruptedSavePicture(documentPath); !pending.isEmpty()) {
        BoundedRead read = ReadFileAtMost(pending, kMaxPictureBytes);
        if (read.outcome == BoundedRead::Read && IsCompleteBitmap(read.bytes))
            return std::move(read.bytes);
    }
    return LoadCompanionPicture(recordedPath, documentPath).bytes;
}

} // namespace

KeptSave KeepRolledBackSave(const QString &documentPath)
{
    const QString pendingPath = PendingDocumentPath(documentPath);
    const QFileInfo pending(pendingPath);
    if (!pending.isFile() || pending.isSymLink() || pending.size() == 0)
        return {};
    const BoundedRead read = ReadFileAtMost(pendingPath, kMaxDocumentBytes);
    if (read.outcome != BoundedRead::Read || read.bytes.isEmpty())
        return {};
    WeatherDocument doc;
    const bool readable = ReadDocumentBytes(doc, read.bytes, pendingPath).GoOn();

    KeptSave kept;
    const QDateTime when = pending.lastModified();
    for (int n = 1; kept.path.isEmpty(); ++n) {
        const QString candidate = KeptName(documentPath, when, n);
        switch (Look(candidate, read.bytes, readable ? &doc : nullptr)) {
        case KeptPlace::Taken:
            continue;
        case KeptPlace::SameDocument:
            kept.path = candidate;
            break;
        case KeptPlace::Free: {
            // Saved again as a pair of its own, so that it records its own picture; as it
            // is when it does not read or no picture goes with it.
            const QByteArray picture = readable ? PictureFor(documentPath, doc.PicturePath) : QByteArray();
            WeatherDocument copy = doc;
            kept.error = picture.isEmpty() ? WriteFileAtomically(candidate, read.bytes)
                                           : SaveDocumentWithPicture(copy, candidate, picture);
            if (!kept.error.isEmpty())
                return kept;
            kept.path = candidate;
            break;
        }
        }
    }
    kept.error = FinishInterruptedSave(documentPath);
    return kept;
}
