#pragma once

#include <QByteArray>
#include <QString>

// What reading a file with a size limit gave.
struct BoundedRead
{
    enum Outcome {
        Read,     // the whole file is in bytes
        Failed,   // it could not be opened or read (error says why)
        TooLarge, // more than the limit could be read: not a file of ours
    };
    Outcome outcome = Read;
    QByteArray bytes; // the file's content when Read
    QString error;    // the system's reason when Failed
};

// Reads path up to maxBytes. The limit counts what is actually read, so a device
// or a file that grows while read (whose reported size means nothing) still ends
// after at most maxBytes + 1 bytes.
BoundedRead ReadFileAtMost(const QString &path, qint64 maxBytes);
