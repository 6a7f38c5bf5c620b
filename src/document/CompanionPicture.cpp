#include "document/CompanionPicture.h"

#include "document/BoundedRead.h"
#include "document/PairCommit.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace {

// A signed little-endian field of 2 or 4 bytes; the caller has checked the size. Byte by
// byte, so that no compiler takes a read of the buffer for one past its end.
qint64 LittleEndianAt(const QByteArray &bytes, qsizetype offset, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uchar>(bytes.at(offset + i));
    if (size == 2)
        return static_cast<qint16>(static_cast<quint16>(value));
    return static_cast<qint32>(value);
}

// The pixel data an uncompressed bitmap's headers promise lies inside bytes. Qt's
// decoder fills a short file's missing rows with nothing and still succeeds.
bool PixelDataComplete(const QByteArray &bytes)
{
    constexpr qsizetype kFileHeader = 14;
    if (bytes.size() < kFileHeader + 16)
        return false;
    const qint64 dataOffset = LittleEndianAt(bytes, 10, 4);
    const qint64 infoSize = LittleEndianAt(bytes, kFileHeader, 4);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bitCount = 0;
    qint64 compression = 0;
    if (infoSize == 12) { // the old OS/2 header
        width = LittleEndianAt(bytes, 18, 2);
        height = LittleEndianAt(bytes, 20, 2);
        bitCount = LittleEndianAt(bytes, 24, 2);
    } else {
        if (infoSize < 40 || bytes.size() < kFileHeader + 40)
            return false;
        width = LittleEndianAt(bytes, 18, 4);
        height = LittleEndianAt(bytes, 22, 4);
        bitCount = LittleEndianAt(bytes, 28, 2);
        compression = LittleEndianAt(bytes, 30, 4);
    }
    if (width <= 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide || height < -kMaxPictureSide ||
        dataOffset < kFileHeader + infoSize || dataOffset > bytes.size())
        return false;
    constexpr qint64 kUncompressed = 0;
    constexpr qint64 kBitFields = 3;
    if (compression != kUncompressed && compression != kBitFields)
        return true; // run-length data has no fixed size; the decoder checks it
    const qint64 stride = (width * bitCount + 31) / 32 * 4;
    return dataOffset + stride * (height < 0 ? -height : height) <= bytes.size();
}

} // namespace

QString FormPicturePath(const QString &documentPath)
{
    const qsizetype length = documentPath.size();
    for (qsizetype k = 0; k <= 4 && k < length; ++k) {
        const QChar c = documentPath.at(length - 1 - k);
        // A dot in a folder name is not the name's extension: the picture must stay
        // in the document's folder.
        if (c == u'/' || c == u'\\')
            break;
        if (c == u'.')
            return documentPath.left(length - k) + QStringLiteral("BMP");
    }
    return documentPath + QStringLiteral(".BMP");
}

bool IsOwnPicturePath(const QString &documentPath)
{
    return FormPicturePath(documentPath).compare(documentPath, Qt::CaseInsensitive) == 0;
}

bool IsCompleteBitmap(const QByteArray &bytes)
{
    if (!bytes.startsWith("BM") || !PixelDataComplete(bytes))
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return false;
    QImage image;
    return reader.read(&image) && !image.isNull();
}

CompanionPicture LoadCompanionPicture(const QString &recordedPath, const QString &documentPath)
{
    const QFileInfo document(documentPath);
    QString recorded = recordedPath;
    if (!recorded.isEmpty() && QFileInfo(recorded).isRelative())
        recorded = document.absoluteDir().filePath(recorded);

    // A save interrupted after its document was replaced left that document's picture
    // under its pending name: it comes before the old picture the document names.
    for (const QString &candidate : {CommittedPendingPicture(documentPath), recorded, FormPicturePath(documentPath)}) {
        if (candidate.isEmpty() || !QFileInfo(candidate).isFile())
            continue;
        BoundedRead read = ReadFileAtMost(candidate, kMaxPictureBytes);
        if (read.outcome == BoundedRead::Read && IsCompleteBitmap(read.bytes))
            return {candidate, std::move(read.bytes)};
    }
    return {};
}

QString FindCompanionPicture(const QString &recordedPath, const QString &documentPath)
{
    return LoadCompanionPicture(recordedPath, documentPath).path;
}
