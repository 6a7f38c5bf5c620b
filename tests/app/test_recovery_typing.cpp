// Typing at ten keys a second into the station sheet never waits on the recovery write,
// even on a disk whose every sync takes longer than three keystrokes: the window thread
// makes no sync while the user types, and its event loop never stalls. Nor does leaving the
// map wait on the disk to store the drawing.
//
// This program plays the slow disk itself: its own fsync and fdatasync stand in for the C
// library's (an executable's definitions come first, for Qt's calls too), sleep while the
// disk is slow, and note which thread asked.
#include "app/RecoveryKeeper.h"
#include "app/ShownProgram.h"
#include "document/DocumentFile.h"
#include "document/RecoveryPair.h"
#include "document/WorkPicture.h"
#include "mapwin/MapWindowFixture.h"
#include "sheets/SheetGrid.h"
#include "sheets/StationSheet.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <dlfcn.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kSyncDelayMs = 400;
constexpr int kKeyIntervalMs = 100; // ten keys a second
// Far above what painting a cell takes, far below one sync.
constexpr qint64 kLongestStallMs = 150;

std::atomic<bool> g_slowDisk{false};
std::atomic<int> g_slowSyncs{0};
std::atomic<int> g_windowThreadSyncs{0};
std::thread::id g_windowThread;

using Sync = int (*)(int);

Sync Real(const char *name)
{
    return reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name));
}

int SlowSync(Sync real, int fd)
{
    if (g_slowDisk) {
        ++g_slowSyncs;
        if (std::this_thread::get_id() == g_windowThread)
            ++g_windowThreadSyncs;
        std::this_thread::sleep_for(std::chrono::milliseconds(kSyncDelayMs));
    }
    return real(fd);
}

} // namespace

extern "C" int fsync(int fd)
{
    static const Sync real = Real("fsync");
    return SlowSync(real, fd);
}

extern "C" int fdatasync(int fd)
{
    static const Sync real = Real("fdatasync");
    return SlowSync(real, fd);
}

namespace {

// The keys of station rows typed from the first row's wind direction: force, pressure
// and temperature of each, moving with the arrow keys (leaving a cell stores it).
QStringList RowKeys(int rows)
{
    QStringList keys;
    for (int row = 1; row <= rows; ++row) {
        const QString n = QString::number(row);
        keys << QStringLiteral("<Right>") << n << QStringLiteral("<Right>") << QStringLiteral("<Right>");
        for (const QChar c : QStringLiteral("100") + n)
            keys << QString(c);
        keys << QStringLiteral("<Right>") << QStringLiteral("1") << n << QStringLiteral("<Down>");
        for (int i = 0; i < 4; ++i)
            keys << QStringLiteral("<Left>");
    }
    return keys;
}

void Press(SheetGrid &grid, const QString &key)
{
    if (key == QStringLiteral("<Right>"))
        QTest::keyClick(&grid, Qt::Key_Right);
    else if (key == QStringLiteral("<Left>"))
        QTest::keyClick(&grid, Qt::Key_Left);
    else if (key == QStringLiteral("<Down>"))
        QTest::keyClick(&grid, Qt::Key_Down);
    else
        QTest::keyClicks(&grid, key);
}

// The real program's windows with the real keeper of the recovery pair.
struct KeptProgram
{
    ShownProgram p;
    RecoveryKeeper keeper{p.f.ctx};

    KeptProgram()
    {
        const Folders &folders = p.f.workspace.folders;
        QVERIFY(folders.EnsureWorkFolders().isEmpty());
        QVERIFY(ClearWorkPicture(folders).isEmpty());
        p.f.ctx.recovery = &keeper;
        keeper.Clean({});
        keeper.Flush();
    }
    ~KeptProgram() { p.f.ctx.recovery = nullptr; }
};

} // namespace

class TestRecoveryTyping : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase()
    {
        AppTestFixture::UseSettingsFolder(m_settingsDir.path());
        g_windowThread = std::this_thread::get_id();
    }
    void cleanup() { g_slowDisk = false; }

    void typingNeverWaitsOnTheRecoveryWrite()
    {
        KeptProgram k;
        QVERIFY(k.p.active);
        k.p.menu(QStringLiteral("Kakuti"));
        auto *station = k.p.main.MdiArea()->findChild<StationSheet *>(QStringLiteral("Form1"));
        QVERIFY(station);
        SheetGrid &grid = station->Grid();
        grid.SetCurrentCell(1, 1);
        constexpr int kRows = 5;
        const QStringList keys = RowKeys(kRows);

        // A probe of the event loop: the longest time between two of its turns.
        QElapsedTimer clock;
        qint64 lastTurn = 0;
        qint64 longestStall = 0;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(5);
        connect(&probe, &QTimer::timeout, &probe, [&] {
            const qint64 now = clock.elapsed();
            longestStall = std::max(longestStall, now - lastTurn);
            lastTurn = now;
        });
        // The typist: one key every kKeyIntervalMs.
        qsizetype next = 0;
        QTimer typist;
        typist.setTimerType(Qt::PreciseTimer);
        typist.setInterval(kKeyIntervalMs);
        connect(&typist, &QTimer::timeout, &typist, [&] {
            Press(grid, keys.at(next++));
            if (next == keys.size())
                typist.stop();
        });

        g_slowDisk = true;
        g_slowSyncs = 0;
        g_windowThreadSyncs = 0;
        clock.start();
        probe.start();
        typist.start();
        QTRY_VERIFY_WITH_TIMEOUT(!typist.isActive(), int(keys.size()) * kKeyIntervalMs * 3);
        probe.stop();
        const int syncsWhileTyping = g_slowSyncs;
        qInfo("%lld keys in %lld ms; longest stall of the window thread %lld ms; %d slow syncs meanwhile",
              qint64(keys.size()), clock.elapsed(), longestStall, syncsWhileTyping);

        // The keeper wrote while the keys came (every two seconds), on the slow disk...
        QVERIFY2(syncsWhileTyping >= 4, qPrintable(QString::number(syncsWhileTyping)));
        // ... and the window thread never waited on it.
        QCOMPARE(g_windowThreadSyncs.load(), 0);
        QVERIFY2(longestStall < kLongestStallMs, qPrintable(QStringLiteral("%1 ms").arg(longestStall)));

        // Every key reached its cell, and the recovery pair holds every row.
        g_slowDisk = false;
        k.keeper.WriteNow();
        k.keeper.Flush();
        Workspace recovered(k.p.f.workspace.folders);
        const QString pair = RecoveryPair::DocumentPath(recovered.folders);
        QCOMPARE(ReadDocument(recovered.document, pair, recovered.folders).outcome, ReadResult::Read);
        for (int row = 1; row <= kRows; ++row) {
            const QString n = QString::number(row);
            const StationReport &report = recovered.document.stations[size_t(row - 1)];
            QCOMPARE(grid.Text(row, 2), n);
            QCOMPARE(report.fields[StMainForce].text(), n);
            QCOMPARE(report.fields[StMainPressure].text(), QStringLiteral("100") + n);
            QCOMPARE(report.fields[StMainTemperature].text(), QStringLiteral("1") + n);
        }
    }

    // The work picture is a scratch file: the saves and the recovery pair keep the drawing
    // durably, so storing it on a window switch syncs nothing.
    void leavingTheMapNeverWaitsOnTheDisk()
    {
        MapWindowFixture m;
        QVERIFY(m.map);
        m.Choose("Ondan");
        m.Stroke({{200, 100}, {240, 110}, {280, 120}});
        const QString work = m.f.workspace.folders.WorkPicturePath();
        const QByteArray before = ReadBytes(work);
        g_slowDisk = true;
        g_windowThreadSyncs = 0;
        QElapsedTimer clock;
        clock.start();
        m.LeaveMap();
        const qint64 ms = clock.elapsed();
        g_slowDisk = false;
        QCOMPARE(g_windowThreadSyncs.load(), 0);
        QVERIFY2(ms < kSyncDelayMs, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        const QByteArray stored = ReadBytes(work);
        QVERIFY(stored != before);
        QCOMPARE(QImage::fromData(stored, "BMP").size(), m.map->Canvas().Image().size());
    }
};

QTEST_MAIN(TestRecoveryTyping)
#include "test_recovery_typing.moc"
