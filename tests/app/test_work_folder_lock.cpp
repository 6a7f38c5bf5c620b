#include "AppTestFixture.h"

#include "app/SplashWindow.h"
#include "app/StartUp.h"
#include "document/WorkFolderLock.h"
#include "services/PromptTexts.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// One program per work folder: a second start on a folder another running program
// holds ends with a message and leaves the first one's work picture alone; a lock left
// by a program that no longer runs is taken over.
class TestWorkFolderLock : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

    // A process id that no running process has: one of a process that has ended.
    static qint64 DeadProcessId()
    {
        QProcess process;
        process.start(QStringLiteral("true"), {});
        if (!process.waitForStarted())
            return -1;
        const qint64 id = process.processId();
        process.waitForFinished();
        return id;
    }

    static QByteArray FileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }

    void startUp_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("starts");
        QTest::newRow("no lock") << QStringLiteral("none") << true;
        QTest::newRow("held by a running program") << QStringLiteral("running") << false;
        QTest::newRow("left by a program that ended") << QStringLiteral("dead") << true;
        // A kill or a power cut between making the lock file and writing in it.
        QTest::newRow("left empty") << QStringLiteral("empty") << true;
        QTest::newRow("left unreadable") << QStringLiteral("unreadable") << true;
        // A program that has just made its lock file holds it before it writes in it.
        QTest::newRow("empty, held by a running program") << QStringLiteral("empty held") << false;
    }

    void startUp()
    {
        QFETCH(QString, holder);
        QFETCH(bool, starts);

        AppTestFixture f;
        const Folders &folders = f.workspace.folders;
        QVERIFY(folders.EnsureWorkFolders().isEmpty());
        // The first program's drawing in the shared work picture.
        const QByteArray drawing("the first program's drawing");
        {
            QFile work(folders.WorkPicturePath());
            QVERIFY(work.open(QIODevice::WriteOnly));
            work.write(drawing);
        }

        const QString lockPath = WorkFolderLock::PathFor(folders);
        QLockFile first(lockPath);
        if (holder == QLatin1String("running")) {
            QVERIFY(first.tryLock(0));
        } else if (holder == QLatin1String("dead")) {
            const qint64 dead = DeadProcessId();
            QVERIFY(dead > 0);
            QFile stale(lockPath);
            QVERIFY(stale.open(QIODevice::WriteOnly));
            stale.write(QByteArray::number(dead) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' +
                        QSysInfo::machineHostName().toUtf8() + '\n');
        } else if (holder != QLatin1String("none")) {
            QFile stale(lockPath);
            QVERIFY(stale.open(QIODevice::WriteOnly));
            if (holder == QLatin1String("unreadable"))
                stale.write("\x01\x02 not a process\n");
        }
        // The system lock a running holder keeps on its lock file.
        const int held = holder == QLatin1String("empty held") ? ::open(QFile::encodeName(lockPath), O_RDWR) : -1;
        if (holder == QLatin1String("empty held"))
            QVERIFY(held >= 0 && ::flock(held, LOCK_EX | LOCK_NB) == 0);

        {
            StartUp startUp(f.ctx, 60000);
            QCOMPARE(startUp.Begin(), starts);
            if (starts) {
                QVERIFY(startUp.Splash()->isVisible());
                QVERIFY(f.prompts.shown.isEmpty());
                QVERIFY(FileBytes(folders.WorkPicturePath()) != drawing); // made blank: this program's now
                // A third program is refused while this one runs.
                WorkFolderLock third(folders);
                QCOMPARE(third.TryLock(), WorkFolderLock::Outcome::HeldByOther);
            } else {
                QVERIFY(!startUp.Splash());
                QVERIFY(!startUp.Main());
                QCOMPARE(f.prompts.Kinds(), QStringList{QStringLiteral("message")});
                const ScriptedPrompts::Shown &shown = f.prompts.shown.constFirst();
                QCOMPARE(shown.title, PromptTexts::kErrorTitle);
                QCOMPARE(shown.icon, Prompts::Icon::Exclamation);
                QVERIFY(shown.text.startsWith(QStringLiteral("Nimbora はすでに起動しています。")));
                QVERIFY(shown.text.contains(QDir::toNativeSeparators(folders.WorkRoot())));
                QCOMPARE(FileBytes(folders.WorkPicturePath()), drawing);
            }
        }
        if (holder == QLatin1String("running"))
            first.unlock();
        if (held >= 0) {
            QCOMPARE(FileBytes(lockPath), QByteArray()); // the holder's file is left alone
            ::close(held);
            QFile::remove(lockPath); // as the holder removes it when it ends
        }
        // The lock ends with the program that held it.
        WorkFolderLock next(folders);
        QCOMPARE(next.TryLock(), WorkFolderLock::Outcome::Locked);
    }
};

QTEST_MAIN(TestWorkFolderLock)
#include "test_work_folder_lock.moc"
