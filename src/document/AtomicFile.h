#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

class QImage;

// A file written in full beside its target and put in its place only when every
// byte reached the disk. A small write stays in the file's buffer until commit(),
// and on a full disk that last write can fail without commit() saying so: every
// Write() here is flushed and checked, so a failure shows before anything is
// replaced. Until Commit() succeeds the old file stays as it was. Only a regular file
// (directly or through a link) is ever replaced: anything else there is a failure.
class AtomicFile
{
public:
    // shownPath is the name messages give (the file the user knows, when path is only a
    // step towards it); path itself when empty.
    explicit AtomicFile(const QString &path, const QString &shownPath = QString());

    // Opens the temporary file on the first call, appends bytes and flushes them.
    // False on any failure (Error() then says why); the file is then abandoned.
    bool Write(const QByteArray &bytes);

    // Replaces the target with what was written. False on failure (Error() says
    // why), the target then unchanged. Call only after successful writes.
    bool Commit();

    // Why the last call failed, as a sentence for the user naming the file.
    const QString &Error() const { return m_error; }

private:
    bool Open();
    bool Fail();

    QString m_shownPath;
    QSaveFile m_file;
    QString m_error;
    bool m_failed = false;
};

// Writes bytes to path atomically. Returns an empty text, or the reason for the user
// (naming shownPath when given).
QString WriteFileAtomically(const QString &path, const QByteArray &bytes, const QString &shownPath = QString());

// Encodes image in format ("BMP", "PNG") in memory and writes it to path
// atomically; quality as QImage::save takes it (-1 the format's default). Returns an
// empty text, or the reason for the user.
QString WriteImageAtomically(const QImage &image, const QString &path, const char *format, int quality = -1);
