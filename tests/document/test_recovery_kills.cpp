// A kill at any moment of a recovery write: the pair found afterwards is always whole, and
// its document stands beside its own picture.
#include "document/DocumentFile.h"
#include "document/Folders.h"
#include "document/RecoveryPair.h"
#include "document/WeatherDocument.h"
#include "support/TestFiles.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each round forks a writer, kills it at a random moment and checks the pair left behind, so many
// rounds give kills at many points of a write.
constexpr int kRounds = 200;

// State n: the entrant "n" with a picture of a colour of its own.
struct State
{
    QByteArray document;
    QByteArray picture;
};

// The two states differ in the number in ReportHeader[0], the memo letter and the bitmap value
// (0x100033 for n 0, 0x200033 for n 1), so neither state's document or picture can pass for the
// other's; the header number tells the check which state was read.
State MakeState(const Folders &folders, int n, const QString &scratch)
{
    WeatherDocument doc;
    doc.ReportHeader[0] = QString::number(n);
    doc.memo = QString(2000, n == 0 ? QLatin1Char('a') : QLatin1Char('b')); // a document of some size
    QString error;
    return {RecoveryPair::Format(doc, folders, &error),
            WriteBitmap(scratch, 0x100000u * unsigned(n + 1) + 0x33u, 800, 540)};
}

} // namespace

class TestRecoveryKills : public QObject
{
    Q_OBJECT

private slots:
    void killDuringWritesLeavesAWholePair()
    {
        QTemporaryDir dir;
        const Folders folders(dir.path() + QStringLiteral("/data"), dir.path() + QStringLiteral("/work"));
        QVERIFY(folders.EnsureWorkFolders().isEmpty());
        const State states[2] = {MakeState(folders, 0, dir.filePath(QStringLiteral("a.bmp"))),
                                 MakeState(folders, 1, dir.filePath(QStringLiteral("b.bmp")))};
        // Both states are written once first, so the timed write replaces an existing pair, as the
        // writes in the loop do.
        QVERIFY(RecoveryPair::Write(folders, states[0].document, states[0].picture, {}).isEmpty());
        QElapsedTimer timer;
        timer.start();
        QVERIFY(RecoveryPair::Write(folders, states[1].document, states[1].picture, {}).isEmpty());
        // Duration of one write in microseconds, at least 1000, so the sleep range below is never
        // tiny.
        const qint64 writeUs = qMax<qint64>(timer.nsecsElapsed() / 1000, 1000);

        int whole = 0;
        for (int round = 0; round < kRounds; ++round) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // The child never returns: it writes the states in turn forever, starting with
                // states[round % 2], until it is killed.
                for (int n = round;; ++n) {
                    const State &s = states[n % 2];
                    RecoveryPair::Write(folders, s.document, s.picture, {});
                }
            }
            // A random delay below three write times lets the kill land within a write or between
            // writes.
            usleep(useconds_t(QRandomGenerator::global()->bounded(writeUs * 3)));
            kill(child, SIGKILL);
            // Reaping the child makes sure it is gone before the files are inspected.
            waitpid(child, nullptr, 0);

            const RecoveryPair::Found found = RecoveryPair::Find(folders);
            QVERIFY2(found.exists && found.readable, qPrintable(QStringLiteral("round %1").arg(round)));
            WeatherDocument doc;
            QCOMPARE(ReadDocumentData(doc, RecoveryPair::DocumentPath(folders)).outcome, ReadResult::Read);
            const int n = doc.ReportHeader[0].toInt();
            // The document must match, byte for byte, the state it names, and its picture must be
            // that state's picture, never the other's.
            QCOMPARE(ReadBytes(RecoveryPair::DocumentPath(folders)), states[n].document);
            const CompanionPicture picture = LoadCompanionPicture(doc.PicturePath, RecoveryPair::DocumentPath(folders));
            QVERIFY2(picture.bytes == states[n].picture, qPrintable(QStringLiteral("round %1: picture of the other state").arg(round)));
            ++whole;
        }
        QCOMPARE(whole, kRounds);
    }
};

QTEST_GUILESS_MAIN(TestRecoveryKills)
#include "test_recovery_kills.moc"
