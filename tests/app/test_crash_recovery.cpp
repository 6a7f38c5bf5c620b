// The recovery pair: kept while the program runs, gone after a save and a normal end, and
// offered back at the start after a program that did not end.
#include "app/AppTestFixture.h"

#include "app/MainWindow.h"
#include "app/RecoveryKeeper.h"
#include "app/StartUp.h"
#include "document/DocumentFile.h"
#include "document/RecoveryPair.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

// A pair as a program that was killed would leave it: its work picture, and the recovery
// pair holding the entrant "Taro" with a green picture.
QByteArray LeaveRecoveryPair(AppTestFixture &f, const QString &origin)
{
    // Any failed step returns an empty array, so callers treat a non-empty result as proof that
    // the whole pair was written.
    const Folders &folders = f.workspace.folders;
    if (!folders.EnsureWorkFolders().isEmpty())
        return {};
    // Only the first header field is set, so a restored document shows as restored just by
    // carrying this entrant.
    WeatherDocument doc;
    doc.ReportHeader[0] = QStringLiteral("Taro");
    QString error;
    const QByteArray document = RecoveryPair::Format(doc, folders, &error);
    // The picture is an 8 by 6 green bitmap, and the returned bytes are what the work picture must
    // equal after a restore.
    const QByteArray picture = WriteBitmap(folders.TenkizuFolder() + QStringLiteral("green.bmp"), 0x00ff00, 8, 6);
    // The origin is stored with the pair; an empty origin is passed by tests that never ask where
    // the document came from.
    if (!RecoveryPair::Write(folders, document, picture, origin).isEmpty())
        return {};
    return picture;
}

// The kept names end in a fixed-width date and time (such as RECOVERY-20250103-093000.nbf), so
// sorting by name also sorts oldest first.
QStringList KeptPairs(const Folders &folders)
{
    return QDir(folders.TenkizuFolder()).entryList({QStringLiteral("RECOVERY-*.nbf")}, QDir::Files, QDir::Name);
}

// Blank means the file reads as a BMP and its centre pixel is black; for the 8 by 6 pictures used
// here that is pixel (4, 3).
bool IsBlank(const QString &picturePath)
{
    const QImage image(picturePath, "BMP");
    // A missing or unreadable file gives a null image and so counts as not blank.
    return !image.isNull() && image.pixel(image.width() / 2, image.height() / 2) == qRgb(0, 0, 0);
}

} // namespace

class TestCrashRecovery : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

private slots:
    // Runs once before every test; the temporary folder lives as long as the test object, so all
    // tests share one settings folder.
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }

    // Only Yes restores; No and a closed box both move the pair aside.
    void startAfterACrash_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("restored");
        QTest::newRow("yes restores") << int(Prompts::Answer::Yes) << true;
        QTest::newRow("no keeps aside") << int(Prompts::Answer::No) << false;
        QTest::newRow("closed box keeps aside") << int(Prompts::Answer::Cancel) << false;
    }

    void startAfterACrash()
    {
        QFETCH(int, answer);
        QFETCH(bool, restored);
        AppTestFixture f;
        const Folders &folders = f.workspace.folders;
        // This path is never created, so its absence after a restore shows that restoring wrote
        // nothing to the origin.
        const QString origin = f.dir.path() + QStringLiteral("/mine/original.nbf");
        const QByteArray picture = LeaveRecoveryPair(f, origin);
        QVERIFY(!picture.isEmpty());
        // The work picture is blue and the pair's picture green, so later compares show which
        // picture ended up in the work file.
        const QByteArray drawing = WriteBitmap(folders.WorkPicturePath(), 0x0000ff, 8, 6);
        // The single scripted answer is used by the single question asked at start-up.
        f.prompts.answers = {Prompts::Answer(answer)};

        StartUp startUp(f.ctx, 0);
        QSignalSpy shown(&startUp, &StartUp::mainWindowShown);
        QVERIFY(startUp.Begin());
        // Not blanked before the question is answered.
        QCOMPARE(ReadBytes(folders.WorkPicturePath()), drawing);
        // The question is answered after Begin returns; waiting in the event loop for the shown
        // signal lets that happen before the checks below.
        QTRY_COMPARE(shown.count(), 1);

        // Exactly one prompt, and it is the question.
        QCOMPARE(f.prompts.Kinds(), QStringList{QStringLiteral("question")});
        const QString question = f.prompts.shown.constFirst().text;
        // The question names the origin in the platform's separators, so the compare uses the same
        // form.
        QVERIFY2(question.contains(QDir::toNativeSeparators(origin)), qPrintable(question));
        QVERIFY(f.prompts.unexpected.isEmpty());
        if (restored) {
            QCOMPARE(f.workspace.document.ReportHeader[0], QStringLiteral("Taro"));
            QCOMPARE(f.workspace.values.DocumentPath, origin);
            QCOMPARE(ReadBytes(folders.WorkPicturePath()), picture);
            QVERIFY(!QFileInfo::exists(origin)); // nothing written there before a save
            // After a restore the live pair stays in place and nothing is moved aside.
            QVERIFY(QFileInfo::exists(RecoveryPair::DocumentPath(folders)));
            QVERIFY(KeptPairs(folders).isEmpty());
            return;
        }
        // On No or Cancel the document is empty, the work picture is blanked, and exactly one pair
        // is kept aside.
        QVERIFY(f.workspace.document.ReportHeader[0].isEmpty());
        QVERIFY(IsBlank(folders.WorkPicturePath()));
        const QStringList kept = KeptPairs(folders);
        QCOMPARE(kept.size(), 1);
        // The kept document opens with its own picture, whatever pair comes next.
        QVERIFY(!LeaveRecoveryPair(f, {}).isEmpty());
        // The live pair's picture becomes red, so if reading the kept document took the live
        // picture, the work picture would be red instead of green.
        WriteBitmap(RecoveryPair::PicturePath(folders), 0xff0000, 8, 6);
        Workspace other(folders);
        const QString keptPath = folders.TenkizuFolder() + kept.constFirst();
        // Reading the kept file restores both its entrant and its own green picture into the work
        // picture.
        QCOMPARE(ReadDocument(other.document, keptPath, folders).outcome, ReadResult::Read);
        QCOMPARE(other.document.ReportHeader[0], QStringLiteral("Taro"));
        QCOMPARE(ReadBytes(folders.WorkPicturePath()), picture);
    }

    void unreadablePairIsKeptAsideWithAMessage()
    {
        AppTestFixture f;
        const Folders &folders = f.workspace.folders;
        QVERIFY(folders.EnsureWorkFolders().isEmpty());
        // A document cut off inside a quoted string cannot be read.
        WriteBytes(RecoveryPair::DocumentPath(folders), QByteArray("\"half a docu"));
        WriteBitmap(folders.WorkPicturePath(), 0x0000ff, 8, 6);

        StartUp startUp(f.ctx, 0);
        QSignalSpy shown(&startUp, &StartUp::mainWindowShown);
        QVERIFY(startUp.Begin());
        QTRY_COMPARE(shown.count(), 1);
        // An unreadable pair asks nothing: one message is shown and no question.
        QCOMPARE(f.prompts.Kinds(), QStringList{QStringLiteral("message")});
        const QStringList kept = KeptPairs(folders);
        QCOMPARE(kept.size(), 1);
        // The message names the kept file.
        QVERIFY(f.prompts.shown.constFirst().text.contains(kept.constFirst()));
        // The kept file holds the broken bytes unchanged.
        QCOMPARE(ReadBytes(folders.TenkizuFolder() + kept.constFirst()), QByteArray("\"half a docu"));
        // The live pair is gone, so the next start finds nothing to offer.
        QVERIFY(!QFileInfo::exists(RecoveryPair::DocumentPath(folders)));
        QVERIFY(IsBlank(folders.WorkPicturePath()));
    }

    // Seven pairs are moved aside, one per day; the oldest two must be removed.
    void onlyTheNewestFiveKeptPairsStay()
    {
        AppTestFixture f;
        const Folders &folders = f.workspace.folders;
        for (int day = 1; day <= 7; ++day) {
            QVERIFY(!LeaveRecoveryPair(f, {}).isEmpty());
            QFile document(RecoveryPair::DocumentPath(folders));
            QVERIFY(document.open(QIODevice::ReadWrite));
            // The kept name comes from the document's modification time: day 3 at 9:30 gives
            // RECOVERY-20250103-093000.nbf.
            QVERIFY(document.setFileTime(QDateTime(QDate(2025, 1, day), QTime(9, 30)), QFileDevice::FileModificationTime));
            document.close();
            QVERIFY(RecoveryPair::KeepAside(folders).isEmpty());
        }
        const QStringList kept = KeptPairs(folders);
        // Days 3 to 7 remain, so the first and last names are day 3 and day 7.
        QCOMPARE(kept.size(), RecoveryPair::kKeptPairs);
        QCOMPARE(kept.constFirst(), QStringLiteral("RECOVERY-20250103-093000.nbf"));
        QCOMPARE(kept.constLast(), QStringLiteral("RECOVERY-20250107-093000.nbf"));
        for (const QString &name : kept)
            QVERIFY(QFileInfo::exists(folders.TenkizuFolder() + name.chopped(3) + QStringLiteral("BMP")));
        // The picture of a removed pair goes with its document.
        QVERIFY(!QFileInfo::exists(folders.TenkizuFolder() + QStringLiteral("RECOVERY-20250101-093000.BMP")));
    }

    void saveAndNormalEndLeaveNoPair()
    {
        AppTestFixture f;
        const Folders &folders = f.workspace.folders;
        QVERIFY(folders.EnsureWorkFolders().isEmpty());
        // A black work picture gives the keeper a picture to write with the pair.
        WriteBitmap(folders.WorkPicturePath(), 0x000000, 8, 6);
        MainWindow main{f.ctx};
        RecoveryKeeper keeper(f.ctx);
        // The keeper is reachable from the context while the main window saves and closes, and the
        // pointer is cleared before the keeper is destroyed.
        f.ctx.recovery = &keeper;
        keeper.Clean({});
        const QString pair = RecoveryPair::DocumentPath(folders);

        // Unchanged work is not written.
        keeper.WriteNow();
        // Flush comes before the check, so any write the keeper has pending is finished first.
        keeper.Flush();
        QVERIFY(!QFileInfo::exists(pair));

        // A change to the document makes the next write produce a pair.
        f.workspace.document.ReportHeader[0] = QStringLiteral("Taro");
        keeper.WriteNow();
        keeper.Flush();
        QVERIFY(QFileInfo::exists(pair));
        // A save writes the document to its path and removes the pair.
        main.Files().Save();
        keeper.Flush();
        QVERIFY(QFileInfo::exists(f.workspace.values.DocumentPath));
        QVERIFY(!QFileInfo::exists(pair));

        // This change is left unsaved, so a pair exists again before the close.
        f.workspace.document.ReportHeader[0] = QStringLiteral("Hanako");
        keeper.WriteNow();
        keeper.Flush();
        QVERIFY(QFileInfo::exists(pair));
        // The close's save question is answered No; a normal end then removes the document,
        // picture and origin files of the pair.
        f.prompts.answers = {Prompts::Answer::No};
        QVERIFY(main.close());
        QVERIFY(!QFileInfo::exists(pair));
        QVERIFY(!QFileInfo::exists(RecoveryPair::PicturePath(folders)));
        QVERIFY(!QFileInfo::exists(RecoveryPair::OriginPath(folders)));
        f.ctx.recovery = nullptr;
    }
};

QTEST_MAIN(TestCrashRecovery)
#include "test_crash_recovery.moc"
