#pragma once

#include <QByteArray>
#include <QString>

// Small file helpers for tests.
QByteArray ReadBytes(const QString &path);
void WriteBytes(const QString &path, const QByteArray &bytes);
// Writes a tiny bitmap of one colour (w x h pixels) and returns its bytes.
QByteArray WriteBitmap(const QString &path, unsigned rgb, int w = 4, int h = 3);
// The repository's source folder (for data files and fixtures).
QString SourceDir();

// Limits the size of every file this process writes to bytes (as a full disk
// would stop it) until destroyed; a write beyond it fails instead of raising
// SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // The same for a child process, called between fork and exec
    // (QProcess::setChildProcessModifier); the limit stays for the child's life.
    static void ApplyInChild(qint64 bytes);

private:
    qint64 m_old = 0;
};

// A program of the build (nimbora-cli, nimbora): test programs are built beside
// them, so it is found beside the running test, started by CTest or by hand.
QString ProgramBesideTest(const QString &name);
