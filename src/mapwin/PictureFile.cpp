/*
 * Encodes the image as BMP into an in-memory buffer, then writes the bytes through QSaveFile,
 * which replaces path only when commit succeeds. Each failing step returns its own message with
 * the native path, and success returns an empty string.
 */
#include "mapwin/PictureFile.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSaveFile>

QString WriteBitmapAtomically(const QImage &image, const QString &path)
{
    const QString where = QDir::toNativeSeparators(path);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP"))
        return QStringLiteral("cannot encode the picture for %1").arg(where);
    buffer.close();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1: %2").arg(where, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        // cancelWriting discards the temporary file, so the existing file at path stays as it was.
        file.cancelWriting();
        return QStringLiteral("cannot write %1: %2").arg(where, reason);
    }
    if (!file.commit())
        return QStringLiteral("cannot write %1: %2").arg(where, file.errorString());
    return {};
}
