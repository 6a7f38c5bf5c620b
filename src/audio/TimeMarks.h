#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>

// A recording file as the marks know it: its path, size and modification time. A file
// that was replaced or changed under the same name is another recording, with no marks.
struct RecordingIdentity
{
    QString path; // absolute
    qint64 size = -1;
    QDateTime modified;

    static RecordingIdentity Of(const QString &path);
    bool IsValid() const { return size >= 0; }
    // The name of its marks file: a digest of all three, so that it fits any file system.
    QString FileName() const;
    bool operator==(const RecordingIdentity &other) const = default;
};

// The moments at which rows of the sheets were confirmed while a recording played, in
// milliseconds from its start, by sheet (a key such as "Form1/Grid1") and row. They belong
// to the recording, not to the document: each recording has a small file of its own in
// the marks folder (the per-user data folder), written atomically.
class TimeMarks
{
public:
    explicit TimeMarks(const QString &folder) : m_folder(folder) {}

    // The marks folder of the program: "marks" in the per-user data folder.
    static QString DefaultFolder();

    // Takes up the marks of recording (none when it has no file, or one that does not
    // belong to it or cannot be read).
    void Load(const RecordingIdentity &recording);
    const RecordingIdentity &Recording() const { return m_recording; }

    void Set(const QString &sheet, int row, qint64 ms);
    std::optional<qint64> Find(const QString &sheet, int row) const;
    bool IsEmpty() const { return m_marks.isEmpty(); }
    bool HasUnsavedChanges() const { return m_dirty; }

    // Writes the marks of the recording atomically. Returns an empty text, or the reason.
    QString Save();

private:
    static QString Key(const QString &sheet, int row);

    QString m_folder;
    RecordingIdentity m_recording;
    QHash<QString, qint64> m_marks; // "sheet#row" -> ms
    bool m_dirty = false;
};
