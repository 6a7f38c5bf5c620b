#include "document/BoundedRead.h"

#include <QFile>

#include <algorithm>

BoundedRead ReadFileAtMost(const QString &path, qint64 maxBytes)
{
    constexpr qint64 kChunk = 1024 * 1024;
    BoundedRead result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.outcome = BoundedRead::Failed;
        result.error = file.errorString();
        return result;
    }
    for (;;) {
        const qint64 want = std::min(kChunk, maxBytes + 1 - result.bytes.size());
        const QByteArray chunk = file.read(want);
        if (file.error() != QFileDevice::NoError) {
            result.outcome = BoundedRead::Failed;
            result.error = file.errorString();
            result.bytes.clear();
            return result;
        }
        if (chunk.isEmpty())
            break;
        result.bytes.append(chunk);
        if (result.bytes.size() > maxBytes) {
            result.outcome = BoundedRead::TooLarge;
            result.bytes.clear();
            return result;
        }
    }
    return result;
}
