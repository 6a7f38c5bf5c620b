/*
 * Keeps the marks of one recording in memory, keyed by "sheet#row", and stores them as one JSON
 * file per recording, named by a SHA-1 digest of its identity. Load comes first: it sets the
 * recording that Set and Save need, drops earlier marks, and reads the file only when the identity
 * stored in it matches. Save writes the whole set only after a change, and keeps the marks dirty
 * when the write fails.
 */
#include "audio/TimeMarks.h"

#include "document/AtomicFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {
const QString kPath = QStringLiteral("path");
const QString kSize = QStringLiteral("size");
const QString kModified = QStringLiteral("modified");
const QString kMarks = QStringLiteral("marks");

// Size and time are written as decimal text (the time as UTC milliseconds since the epoch). The
// same object feeds the digest and the match in Load, so both see identical values.
QJsonObject IdentityObject(const RecordingIdentity &recording)
{
    return {{kPath, recording.path},
            {kSize, QString::number(recording.size)},
            {kModified, QString::number(recording.modified.toMSecsSinceEpoch())}};
}
} // namespace

RecordingIdentity RecordingIdentity::Of(const QString &path)
{
    const QFileInfo info(path);
    RecordingIdentity identity;
    identity.path = info.absoluteFilePath();
    // A path that is not a regular file keeps size -1, which makes the identity invalid. Load then
    // reads nothing, and Set and Save do nothing.
    if (info.isFile()) {
        identity.size = info.size();
        identity.modified = info.lastModified().toUTC();
    }
    return identity;
}

QString RecordingIdentity::FileName() const
{
    // Compact JSON gives the same bytes for the same identity, so the digest and thus the file
    // name stay stable between runs.
    const QByteArray key = QJsonDocument(IdentityObject(*this)).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex()) +
           QStringLiteral(".json");
}

QString TimeMarks::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/marks");
}

QString TimeMarks::Key(const QString &sheet, int row)
{
    return sheet + QLatin1Char('#') + QString::number(row);
}

void TimeMarks::Load(const RecordingIdentity &recording)
{
    m_recording = recording;
    m_marks.clear();
    m_dirty = false;
    if (!recording.IsValid())
        return;
    QFile file(m_folder + QLatin1Char('/') + recording.FileName());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    // A digest shared by chance with another recording's is not taken for its marks.
    const QJsonObject identity = IdentityObject(recording);
    for (auto it = identity.constBegin(); it != identity.constEnd(); ++it) {
        // Path, size and modified must each equal the stored values. Any difference, or a file
        // that is not a JSON object, leaves the marks empty.
        if (root.value(it.key()) != it.value())
            return;
    }
    const QJsonObject marks = root.value(kMarks).toObject();
    for (auto it = marks.constBegin(); it != marks.constEnd(); ++it) {
        bool ok = false;
        // Each mark is checked on its own: a value that is not whole-number text, or is negative,
        // is skipped without dropping the others.
        const qint64 ms = it.value().toString().toLongLong(&ok);
        if (ok && ms >= 0)
            m_marks.insert(it.key(), ms);
    }
}

void TimeMarks::Set(const QString &sheet, int row, qint64 ms)
{
    if (!m_recording.IsValid())
        return;
    // A repeated sheet and row replaces the earlier time; a negative time is stored as 0.
    m_marks.insert(Key(sheet, row), qMax<qint64>(ms, 0));
    m_dirty = true;
}

std::optional<qint64> TimeMarks::Find(const QString &sheet, int row) const
{
    const auto it = m_marks.constFind(Key(sheet, row));
    if (it == m_marks.constEnd())
        return std::nullopt;
    return it.value();
}

QString TimeMarks::Save()
{
    if (!m_dirty || !m_recording.IsValid())
        return {};
    if (!QDir().mkpath(m_folder))
        return QStringLiteral("フォルダー %1 を作れません。").arg(QDir::toNativeSeparators(m_folder));
    QJsonObject root = IdentityObject(m_recording);
    QJsonObject marks;
    for (auto it = m_marks.constBegin(); it != m_marks.constEnd(); ++it)
        marks.insert(it.key(), QString::number(it.value()));
    root.insert(kMarks, marks);
    const QString error =
        WriteFileAtomically(m_folder + QLatin1Char('/') + m_recording.FileName(), QJsonDocument(root).toJson());
    // On failure m_dirty stays set, so a later Save tries again.
    if (error.isEmpty())
        m_dirty = false;
    return error;
}
