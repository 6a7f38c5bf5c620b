#pragma once

#include <QByteArray>
#include <QString>

// What reading a file with a size limit gave.
struct BoundedRead
{
    enum Outcome {
        Read,     // the whole file is in bytes
        Failed,   // it could not be opened or read, or is not a regular file (error says why)
        TooLarge, // more than the limit could be read: not a file of ours
    };
    Outcome outcome = Read;
    QByteArray bytes; // the file's content when Read
    QString error;    // the system's reason when Failed
};

// Reads path up to maxBytes. Only a regular file is read: a folder, a FIFO, a device
// or a socket is Failed at once, without waiting. A file larger than the limit is
// TooLarge without being read; the limit also counts what is actually read, so a file
// that grows while read still ends after at most maxBytes + 1 bytes.
BoundedRead ReadFileAtMost(const QString &path, qint64 maxBytes);
