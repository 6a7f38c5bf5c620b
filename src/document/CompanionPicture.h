#pragma once

#include <QByteArray>
#include <QString>

// The companion picture of a document file: a bitmap beside it with the same
// name and the extension ".BMP", a copy of the work picture.

// Largest picture taken as a companion: 4096 x 4096 pixels at 32 bits, plus its
// headers. Anything larger is not a picture this program wrote.
inline constexpr int kMaxPictureSide = 4096;
inline constexpr qint64 kMaxPictureBytes = qint64(kMaxPictureSide) * kMaxPictureSide * 4 + 64 * 1024;

// The companion picture path of a document path: the name's extension (a dot
// among the last five characters) becomes "BMP"; without one, ".BMP" is appended.
QString FormPicturePath(const QString &documentPath);

// True when documentPath would be its own companion picture: its name ends in
// ".BMP" (any case, as case-blind file systems see it).
bool IsOwnPicturePath(const QString &documentPath);

// A companion picture found for a document, with the bytes it was accepted for.
struct CompanionPicture
{
    QString path;     // empty when none was found
    QByteArray bytes; // the whole file, a complete bitmap

    bool IsFound() const { return !path.isEmpty(); }
};

// True when bytes are one complete bitmap (BMP) of at most kMaxPictureSide
// pixels a side: the headers are sound, the pixel data is all there and it decodes.
bool IsCompleteBitmap(const QByteArray &bytes);

// The companion picture for a document read from documentPath whose file
// recorded recordedPath (a relative path is taken from the document's folder):
// the picture of an interrupted save that already replaced the document
// (CommittedPendingPicture), else the recorded picture when it is a complete bitmap of sane size, else the one
// beside the document (FormPicturePath) when that is one, else none.
CompanionPicture LoadCompanionPicture(const QString &recordedPath, const QString &documentPath);

// The path LoadCompanionPicture would take, or empty.
QString FindCompanionPicture(const QString &recordedPath, const QString &documentPath);
