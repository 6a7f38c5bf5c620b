// The listening aid's parts that need no audio: the time marks of a recording, kept in a
// file of their own per recording, and the speed steps.
#include "audio/PlaybackSpeed.h"
#include "audio/TimeMarks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TestTimeMarks : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString Recording() const { return m_dir.filePath("bulletin.ogg"); }
    QString MarksFolder() const { return m_dir.filePath("marks"); }

private slots:
    void init()
    {
        QDir(MarksFolder()).removeRecursively();
        WriteFile(Recording(), "recorded bulletin");
        QFile::setPermissions(MarksFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Marks set for one recording come back for it in a later run, by sheet and row.
    void marksComeBackForTheSameRecording()
    {
        TimeMarks marks(MarksFolder());
        marks.Load(RecordingIdentity::Of(Recording()));
        marks.Set("Form1/Grid1", 3, 12345);
        marks.Set("Form1/Grid1", 4, 20000);
        marks.Set("Form2/Grid2", 3, 99000);
        marks.Set("Form1/Grid1", 3, 13000); // the row confirmed again: the later moment
        QVERIFY(marks.HasUnsavedChanges());
        QCOMPARE(marks.Save(), QString());
        QVERIFY(!marks.HasUnsavedChanges());

        TimeMarks later(MarksFolder());
        later.Load(RecordingIdentity::Of(Recording()));
        QCOMPARE(later.Find("Form1/Grid1", 3), std::optional<qint64>(13000));
        QCOMPARE(later.Find("Form1/Grid1", 4), std::optional<qint64>(20000));
        QCOMPARE(later.Find("Form2/Grid2", 3), std::optional<qint64>(99000));
        QCOMPARE(later.Find("Form1/Grid1", 5), std::nullopt);
        // One file, and no leftovers of the atomic write beside it.
        QCOMPARE(QDir(MarksFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // A recording replaced under the same name (another size or time) is another
    // recording: the old marks do not apply to it.
    void changedFileHasNoMarks_data()
    {
        QTest::addColumn<QByteArray>("newContent");
        QTest::addColumn<int>("secondsLater");
        QTest::newRow("other size") << QByteArray("a longer recorded bulletin") << 0;
        QTest::newRow("same size, later time") << QByteArray("recorded BULLETIN") << 5;
    }
    void changedFileHasNoMarks()
    {
        QFETCH(QByteArray, newContent);
        QFETCH(int, secondsLater);
        TimeMarks marks(MarksFolder());
        marks.Load(RecordingIdentity::Of(Recording()));
        marks.Set("Form1/Grid1", 2, 5000);
        QCOMPARE(marks.Save(), QString());

        const QDateTime before = QFileInfo(Recording()).lastModified();
        WriteFile(Recording(), newContent);
        if (secondsLater > 0) {
            QFile file(Recording());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(before.addSecs(secondsLater), QFileDevice::FileModificationTime));
        }
        TimeMarks later(MarksFolder());
        later.Load(RecordingIdentity::Of(Recording()));
        QVERIFY(later.IsEmpty());
    }

    // Without a recording (none open, or its file gone) nothing is marked or written.
    void noRecordingNoMarks()
    {
        TimeMarks marks(MarksFolder());
        marks.Load(RecordingIdentity::Of(m_dir.filePath("gone.ogg")));
        marks.Set("Form1/Grid1", 2, 5000);
        QVERIFY(marks.IsEmpty());
        QCOMPARE(marks.Save(), QString());
        QVERIFY(!QFileInfo::exists(MarksFolder()));
    }

    // A marks file that cannot be read, or that belongs to another recording, is no marks.
    void unreadableFileIsNoMarks()
    {
        const RecordingIdentity id = RecordingIdentity::Of(Recording());
        QVERIFY(QDir().mkpath(MarksFolder()));
        WriteFile(MarksFolder() + '/' + id.FileName(), "{ not json");
        TimeMarks marks(MarksFolder());
        marks.Load(id);
        QVERIFY(marks.IsEmpty());
        WriteFile(MarksFolder() + '/' + id.FileName(),
                  "{\"path\":\"/elsewhere.ogg\",\"size\":\"17\",\"modified\":\"0\","
                  "\"marks\":{\"Form1/Grid1#2\":\"5000\"}}");
        marks.Load(id);
        QVERIFY(marks.IsEmpty());
    }

    // A marks folder that cannot be written says why and keeps the marks in memory.
    void unwritableFolderSaysWhy()
    {
        if (geteuid() == 0)
            QSKIP("root writes into any folder");
        QVERIFY(QDir().mkpath(MarksFolder()));
        QFile::setPermissions(MarksFolder(), QFile::ReadOwner | QFile::ExeOwner);
        TimeMarks marks(MarksFolder());
        marks.Load(RecordingIdentity::Of(Recording()));
        marks.Set("Form1/Grid1", 2, 5000);
        QVERIFY(!marks.Save().isEmpty());
        QVERIFY(marks.HasUnsavedChanges());
        QCOMPARE(marks.Find("Form1/Grid1", 2), std::optional<qint64>(5000));
    }

    void speedSteps_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("step");
        QTest::newRow("a step") << 70 << 70;
        QTest::newRow("between") << 74 << 70;
        QTest::newRow("below") << 10 << 50;
        QTest::newRow("above") << 400 << 150;
    }
    void speedSteps()
    {
        QFETCH(int, asked);
        QFETCH(int, step);
        QCOMPARE(PlaybackSpeed::Nearest(asked), step);
        QCOMPARE(PlaybackSpeed::ItemName(step), QString("mnuAudioSpeed%1").arg(step));
    }
};

QTEST_GUILESS_MAIN(TestTimeMarks)
#include "test_time_marks.moc"
