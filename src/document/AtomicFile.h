#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

class QImage;

// A file written in full beside its target and put in its place only when every
// byte reached the disk. A small write stays in the file's buffer until commit(),
// and on a full disk that last write can fail without commit() saying so: every
// Write() here is flushed and checked, so a failure shows before anything is
// replaced. QSaveFile::commit() also ignores what its own sync of the data returns:
// Commit() syncs the data itself first, so that a write-back error (a failing disk)
// fails the write with the old file in place, and after the rename syncs the folder,
// so that the new name survives a power cut once Commit() has returned. Until Commit()
// succeeds the old file stays as it was, except when only that last folder sync fails:
// the new file then stands, but is not known to be on the disk. Only a regular file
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
    // Fails with reason, or with the file's own error when reason is empty.
    bool Fail(const QString &reason = QString());

    QString m_shownPath;
    QString m_finalPath; // what the rename replaces: the name, or where its links lead
    QSaveFile m_file;
    QString m_error;
    bool m_failed = false;
};

// How far a write goes before it returns.
enum class Durability {
    // As AtomicFile: the data and the new name are on the disk, and survive a power cut.
    Durable,
    // As atomic for every reader and against a crash of the program, but nothing is synced:
    // after a power cut the old file, the new one or (on some file systems) an empty one
    // may be found. Only for a scratch file whose content the program keeps durably
    // elsewhere, and which is never read back as it is after a restart.
    NotDurable,
};

// Writes bytes to path atomically. Returns an empty text, or the reason for the user
// (naming shownPath when given).
QString WriteFileAtomically(const QString &path, const QByteArray &bytes, const QString &shownPath = QString(),
                            Durability durability = Durability::Durable);

// Encodes image in format ("BMP", "PNG") in memory and writes it to path
// atomically; quality as QImage::save takes it (-1 the format's default). Returns an
// empty text, or the reason for the user.
QString WriteImageAtomically(const QImage &image, const QString &path, const char *format, int quality = -1,
                             Durability durability = Durability::Durable);
