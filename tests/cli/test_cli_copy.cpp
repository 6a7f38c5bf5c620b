/*
 * Checks nimbora-cli's argument handling, help and version text, and its copy command. Run calls
 * RunCli in-process with a data directory that does not exist and collects both streams in
 * strings. RunProgram starts the built program as a child process, optionally with a file-size
 * limit that acts as a full disk. Each copy test sets up a document and its companion picture, the
 * .BMP beside the .nbf, in a temporary directory, runs copy, and checks both files and the exit
 * status: 0 on success, 2 on refusal or failure.
 */
#include "cli/CliCommands.h"
#include "document/DocumentFile.h"
#include "document/WeatherDocument.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct CliRun
{
    // Stays -1 when the child does not finish within 60 seconds; -2 marks an abnormal exit.
    int status = -1;
    QString out;
    QString err;
};

// The real program in a child process whose files may grow to at most limit
// bytes (a full disk), or without a limit when limit is negative.
CliRun RunProgram(const QStringList &args, qint64 limit = -1)
{
    CliRun r;
    QProcess p;
    if (limit >= 0)
        p.setChildProcessModifier([limit] { FileSizeLimit::ApplyInChild(limit); });
    p.start(ProgramBesideTest(QStringLiteral("nimbora-cli")), args);
    if (!p.waitForFinished(60000))
        return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

CliRun Run(const QStringList &args)
{
    CliRun r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    // A data directory that does not exist, since help, version and copy are expected to work
    // without data files.
    r.status = RunCli(args, QStringLiteral("/nonexistent-data"), out, err);
    return r;
}
} // namespace

class TestCliCopy : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void helpAndVersion()
    {
        const CliRun help = Run({"--help"});
        QCOMPARE(help.status, 0);
        for (const char *line : {"nimbora-cli trace DOCUMENT [--data-dir DIR] [--erase]",
                                 "nimbora-cli check DOCUMENT [--data-dir DIR] [--all]",
                                 "nimbora-cli render DOCUMENT -o OUTPUT [--data-dir DIR]",
                                 "nimbora-cli copy SOURCE DEST", "nimbora-cli --help | --version",
                                 "nimbora-cli analyse DOCUMENT [--data-dir DIR] [-o OUTPUT]",
                                 "nimbora-cli check-map DOCUMENT [--data-dir DIR] [--json]"})
            QVERIFY2(help.out.contains(QLatin1String(line)), line);
        const CliRun version = Run({"--version"});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QStringLiteral("nimbora-cli 2.1.1\n"));
    }

    void unusableArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("unknown command") << QStringList{"paint", "x.nbf"};
        QTest::newRow("copy without dest") << QStringList{"copy", "x.nbf"};
        QTest::newRow("copy with extra") << QStringList{"copy", "a", "b", "c"};
        QTest::newRow("help with extra") << QStringList{"--help", "x"};
    }
    void unusableArguments()
    {
        QFETCH(QStringList, args);
        const CliRun r = Run(args);
        QCOMPARE(r.status, 2);
        QVERIFY(!r.err.isEmpty());
        QVERIFY(r.out.isEmpty());
    }

    void copyWritesDocumentAndPicture()
    {
        // WriteBitmap returns the bytes it wrote, which the copy's picture is compared with later.
        const QByteArray picture = WriteBitmap(Path("work.bmp"), 0xff2040ff);
        WeatherDocument doc;
        doc.ClearFields();
        doc.memo = QStringLiteral("メモ\n二行");
        doc.stations[3].fields[StMainPressure] = QStringLiteral("1013");
        // SaveDocument returns an empty string on success and stores the picture as src.BMP beside
        // the document.
        QCOMPARE(SaveDocument(doc, Path("src.nbf"), Path("work.bmp")), QString());

        const CliRun r = Run({"copy", Path("src.nbf"), Path("copy.nbf")});
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        // The copy's picture is named after DEST: copy.nbf gets copy.BMP.
        QCOMPARE(ReadBytes(Path("copy.BMP")), picture);
        WeatherDocument back;
        QCOMPARE(ReadDocumentData(back, Path("copy.nbf")).outcome, ReadResult::Read);
        QCOMPARE(back.PicturePath, Path("copy.BMP"));
        QCOMPARE(back.memo, doc.memo);
        QCOMPARE(back.stations, doc.stations);
    }

    // Over a save of DEST that never finished: the document it was writing is kept
    // aside, standard error says where, and the copy succeeds.
    void copyKeepsAnUnfinishedSaveAside()
    {
        const QString sample = SourceDir() + "/data/examples/winter.nbf";
        QVERIFY(QDir().mkpath(Path("kept")));
        QCOMPARE(Run({"copy", sample, Path("kept/w.nbf")}).status, 0);
        // A .pending file beside DEST represents an interrupted save.
        QVERIFY(QFile::copy(Path("kept/w.nbf"), Path("kept/w.nbf.pending")));
        const CliRun r = Run({"copy", sample, Path("kept/w.nbf")});
        QCOMPARE(r.status, 0);
        // Exactly one file matching w-*.nbf must hold the kept document, and standard error must
        // name it.
        const QStringList kept = QDir(Path("kept")).entryList({"w-*.nbf"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QVERIFY2(r.err.startsWith(QLatin1String("nimbora-cli: ")) && r.err.contains(kept.constFirst()),
                 qPrintable(r.err));
        QVERIFY(!QFileInfo::exists(Path("kept/w.nbf.pending")));
    }

    void copyWithoutCompanionFails()
    {
        WriteBitmap(Path("work2.bmp"), 0xff000000);
        WeatherDocument doc;
        doc.ClearFields();
        QCOMPARE(SaveDocument(doc, Path("lonely.nbf"), Path("work2.bmp")), QString());
        // Removing the companion makes the source unusable for copy.
        QVERIFY(QFile::remove(Path("lonely.BMP")));
        const CliRun r = Run({"copy", Path("lonely.nbf"), Path("never.nbf")});
        QCOMPARE(r.status, 2);
        QVERIFY(r.err.contains(QLatin1String("companion picture")));
        // On failure, nothing is written at DEST.
        QVERIFY(!QFileInfo::exists(Path("never.nbf")));

        const CliRun missing = Run({"copy", Path("absent.nbf"), Path("never.nbf")});
        QCOMPARE(missing.status, 2);
        QVERIFY(!QFileInfo::exists(Path("never.nbf")));
    }

    // A name ending in ".BMP" would overwrite the copy's own picture.
    void copyRefusesPictureName()
    {
        const QString sample = SourceDir() + "/data/examples/winter.nbf";
        QVERIFY(QDir().mkpath(Path("out")));
        const CliRun r = Run({"copy", sample, Path("out/report.BMP")});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(QStringLiteral("「report.BMP」には保存できません")), qPrintable(r.err));
        // The refusal happens before anything is written, so the folder stays empty.
        QCOMPARE(QDir(Path("out")).entryList(QDir::Files), QStringList());
    }

    // A disk that fills up while copying: the old pair stays byte for byte, the
    // reason goes to standard error, the exit status is 2.
    void copyOnAFullDisk_data()
    {
        QTest::addColumn<bool>("small");
        QTest::addColumn<qint64>("limit");
        // The sample's picture (54 KB) is written at once; a small pair (a 13 KB
        // document, a 90-byte picture) stays in the write buffers until the end.
        QTest::newRow("sample, nothing fits") << false << qint64(0);
        QTest::newRow("sample, 4 KB") << false << qint64(4096);
        // 27000 bytes falls in the middle of the sample's 54 KB picture.
        QTest::newRow("sample, middle of the picture") << false << qint64(27000);
        QTest::newRow("small pair, nothing fits") << true << qint64(0);
        QTest::newRow("small pair, 4 KB") << true << qint64(4096);
    }
    void copyOnAFullDisk()
    {
        QFETCH(bool, small);
        QFETCH(qint64, limit);
        QString sample = SourceDir() + "/data/examples/winter.nbf";
        if (small) {
            WeatherDocument doc;
            QCOMPARE(ReadDocumentData(doc, sample).outcome, ReadResult::Read);
            WriteBitmap(Path("tiny.bmp"), 0xff0000ff);
            sample = Path("small.nbf");
            QCOMPARE(SaveDocument(doc, sample, Path("tiny.bmp")), QString());
            // Confirms that the small pair really is small, as the rows above assume.
            QVERIFY(ReadBytes(sample).size() < 16000);
        }
        QTemporaryDir dir;
        const QString dest = dir.filePath("dest.nbf");
        WeatherDocument old;
        old.ClearFields();
        WriteBitmap(dir.filePath("work.bmp"), 0xff203040);
        // The old pair at DEST that must come through the failed copy unchanged.
        QCOMPARE(SaveDocument(old, dest, dir.filePath("work.bmp")), QString());
        const QByteArray docBefore = ReadBytes(dest);
        const QByteArray picBefore = ReadBytes(dir.filePath("dest.BMP"));

        const CliRun r = RunProgram({"copy", sample, dest}, limit);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(QStringLiteral("書き込めません")), qPrintable(r.err));
        QCOMPARE(ReadBytes(dest), docBefore);
        QCOMPARE(ReadBytes(dir.filePath("dest.BMP")), picBefore);
        // The three files are dest.nbf, dest.BMP and work.bmp.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3); // no temporary file left

        // With room enough the same copy succeeds.
        QCOMPARE(RunProgram({"copy", sample, dest}).status, 0);
        // The copied picture matches the source's companion byte for byte.
        QCOMPARE(ReadBytes(dir.filePath("dest.BMP")), ReadBytes(FormPicturePath(sample)));
    }

    // A folder whose name cp932 cannot carry: the copy records the bare picture name.
    void copyIntoFolderOutsideCp932()
    {
        const QString sample = SourceDir() + "/data/examples/winter.nbf";
        // "ü" is not in cp932.
        const QString folder = Path(QStringLiteral("jürgen"));
        QVERIFY(QDir().mkpath(folder));
        const CliRun r = Run({"copy", sample, folder + "/w.nbf"});
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        WeatherDocument back;
        QCOMPARE(ReadDocumentData(back, folder + "/w.nbf").outcome, ReadResult::Read);
        // Only the bare picture name is recorded, not the full path.
        QCOMPARE(back.PicturePath, QStringLiteral("w.BMP"));
        // FindCompanionPicture resolves the bare name against the document's own folder.
        QCOMPARE(FindCompanionPicture(back.PicturePath, folder + "/w.nbf"), folder + "/w.BMP");
    }
};

QTEST_GUILESS_MAIN(TestCliCopy)
#include "test_cli_copy.moc"
