#pragma once

#include <QString>

class QImage;

// Writes image to path as an uncompressed bitmap, atomically: the picture is encoded in
// memory first and the file is replaced only when every byte was written, so a failed
// write leaves the old file as it was. Returns an empty text on success, else the reason.
QString WriteBitmapAtomically(const QImage &image, const QString &path);
