// What the file system can do to a saved map, and what the program must make of it: on
// reading, a document, a companion picture or a pending picture that is a folder, a
// device, a FIFO, a huge sparse file or no picture at all; on saving, names taken by such
// things, a full disk, a read-only folder and a folder removed since the open. Each case
// ends quickly with a clear outcome, the old files are byte for byte what they were, and
// nothing that is not the document's own picture reaches the work picture.
#include "document/AtomicFile.h"
#include "document/CanvasSize.h"
#include "document/DocumentFile.h"
#include "document/DocumentMessages.h"
#include "document/Folders.h"
#include "document/PairCommit.h"
#include "document/WeatherDocument.h"
#include "support/FaultFiles.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestFiles.h"
#include "support/Watchdog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// What a folder holds, entry by entry, without opening anything that is not a plain file
// (a FIFO would block, a device never end).
QMap<QString, QByteArray> Snapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    const QFileInfoList list =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : list) {
        QByteArray what;
        if (info.isSymLink())
            what = "link to " + QFile::encodeName(info.symLinkTarget());
        else if (info.isDir())
            what = "folder";
        else if (!info.isFile())
            what = "special";
        else if (info.size() > 64 * 1024 * 1024)
            what = "large file of " + QByteArray::number(info.size());
        else
            what = ReadBytes(info.filePath());
        entries.insert(info.fileName(), what);
    }
    return entries;
}

// A document whose every table field and memo is told apart by tag.
WeatherDocument Document(const QString &tag)
{
    WeatherDocument doc;
    doc.ClearFields();
    doc.ReportHeader[0] = tag;
    doc.stations[0].fields[0] = tag;
    doc.memo = u"メモ "_s + tag;
    return doc;
}

bool IsBlankWorkPicture(const QByteArray &bytes)
{
    if (!IsCompleteBitmap(bytes))
        return false;
    const QImage image = QImage::fromData(bytes, "BMP");
    if (image.size() != kCanvasPixels)
        return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffffu) != 0)
                return false;
    return true;
}

// A saved pair MAP.nbf and MAP.BMP in maps/, and work folders whose work picture holds
// a picture of its own.
struct PairScene
{
    QTemporaryDir dir;
    QString maps = dir.filePath(u"maps"_s);
    QString document = maps + u"/MAP.nbf"_s;
    QString picture = maps + u"/MAP.BMP"_s;
    Folders folders{dir.filePath(u"data"_s), dir.filePath(u"work"_s)};
    WeatherDocument saved = Document(u"保存済み"_s);
    QByteArray savedPicture;
    QByteArray workBefore;

    explicit PairScene(QSize pictureSize = QSize(40, 30))
    {
        QDir().mkpath(maps);
        folders.EnsureWorkFolders();
        savedPicture =
            WriteBitmap(dir.filePath(u"drawing.bmp"_s), 0xffff0000, pictureSize.width(), pictureSize.height());
        const QString error = SaveDocumentWithPicture(saved, document, savedPicture);
        if (!error.isEmpty())
            qWarning("%s", qPrintable(error));
        workBefore = WriteBitmap(folders.WorkPicturePath(), 0xff00ff00, 20, 10);
    }

    QStringList WorkFolderFiles() const
    {
        return QDir(folders.TenkizuFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// A small file system of its own (a tmpfs of the given size) mounted on folder, in a mount
// namespace of this test program alone, so that nothing outlives it. Needs the right to
// mount; Why() says what failed when it cannot be had.
class SmallFileSystem
{
public:
    SmallFileSystem(const QString &folder, int kilobytes)
    {
        if (unshare(CLONE_NEWNS) != 0) {
            m_why = u"no mount namespace of its own (%1)"_s.arg(qt_error_string(errno));
            return;
        }
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                  QByteArray("size=" + QByteArray::number(kilobytes) + "k").constData()) != 0) {
            m_why = u"no tmpfs can be mounted (%1)"_s.arg(qt_error_string(errno));
            return;
        }
        m_folder = folder;
    }
    ~SmallFileSystem()
    {
        if (!m_folder.isEmpty())
            umount(QFile::encodeName(m_folder).constData());
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool IsMounted() const { return !m_folder.isEmpty(); }
    const QString &Why() const { return m_why; }

private:
    QString m_folder;
    QString m_why;
};

// Fills the file system of folder up to all but about free bytes, with one file.
bool FillLeaving(const QString &filler, qint64 free)
{
    QFile file(filler);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray block(4096, 'x');
    while (file.write(block) == block.size() && file.flush()) {
    }
    file.close();
    return file.resize(std::max<qint64>(0, QFileInfo(filler).size() - free));
}

} // namespace

class TestFaultMatrix : public QObject
{
    Q_OBJECT

private slots:
    void readFaults_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("workPicture"); // "untouched", "blank" or "saved"
        for (const QString &kind : kReadFaults) {
            // The document itself: nothing read, nothing changed.
            QTest::addRow("document is %s", qPrintable(kind))
                << u"document"_s << kind << int(IsSpecial(kind) ? ReadResult::OpenFailed : ReadResult::Malformed)
                << (IsSpecial(kind) ? DocumentMessages::kOpenError : DocumentMessages::kVersionError) << u"untouched"_s;
            // Its only picture: the data is read, the drawing starts blank.
            QTest::addRow("picture is %s", qPrintable(kind)) << u"picture"_s << kind << int(ReadResult::PictureFailed)
                                                             << DocumentMessages::kPictureError << u"blank"_s;
            // A recorded picture, a pending picture of a finished save, the pending
            // document of an unfinished one: passed over for the picture beside the document.
            QTest::addRow("recorded picture is %s", qPrintable(kind))
                << u"recorded"_s << kind << int(ReadResult::Read) << QString() << u"saved"_s;
            QTest::addRow("pending picture is %s", qPrintable(kind))
                << u"pending picture"_s << kind << int(ReadResult::Read) << QString() << u"saved"_s;
            QTest::addRow("pending document is %s", qPrintable(kind))
                << u"pending document"_s << kind << int(ReadResult::Read) << QString() << u"saved"_s;
        }
    }
    void readFaults()
    {
        QFETCH(QString, target);
        QFETCH(QString, kind);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        QFETCH(QString, workPicture);
        PairScene s;
        QString faulty;
        if (target == u"document"_s) {
            faulty = s.document;
        } else if (target == u"picture"_s) {
            faulty = s.picture;
        } else if (target == u"recorded"_s) {
            faulty = s.maps + u"/OTHER.BMP"_s;
            WriteBytes(s.document, FormatDocument(s.saved, u"OTHER.BMP"_s, nullptr));
        } else if (target == u"pending picture"_s) {
            faulty = PendingPicturePath(s.document);
        } else {
            faulty = PendingDocumentPath(s.document);
            // The picture of that unfinished save: not the document's.
            WriteBitmap(PendingPicturePath(s.document), 0xff0000ff, 40, 30);
        }
        QVERIFY(MakeFault(faulty, kind));
        const auto before = Snapshot(s.maps);

        WeatherDocument doc = Document(u"開いていた"_s);
        const WeatherDocument unchanged = doc;
        QElapsedTimer timer;
        timer.start();
        ReadResult r;
        {
            const Watchdog dog(10, QString::fromLatin1(QTest::currentDataTag()),
                               kind == u"fifo"_s ? faulty : QString());
            r = ReadDocument(doc, s.document, s.folders);
            QVERIFY2(!dog.Fired(), "the read blocked");
        }
        QVERIFY2(timer.elapsed() < 5000, qPrintable(u"took %1 ms"_s.arg(timer.elapsed())));
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(r.message, message);
        if (outcome == ReadResult::OpenFailed || outcome == ReadResult::Malformed) {
            QCOMPARE(doc, unchanged);
        } else {
            QCOMPARE(doc.ReportHeader[0], s.saved.ReportHeader[0]);
            QCOMPARE(doc.memo, s.saved.memo);
        }

        const QByteArray work = ReadBytes(s.folders.WorkPicturePath());
        if (workPicture == u"untouched"_s)
            QCOMPARE(work, s.workBefore);
        else if (workPicture == u"blank"_s)
            QVERIFY(IsBlankWorkPicture(work));
        else
            QCOMPARE(work, s.savedPicture);
        QCOMPARE(s.WorkFolderFiles(), QStringList{u"NBFWORK.JPG"_s});
        QCOMPARE(Snapshot(s.maps), before);
    }

    // Names of the pair taken by things that are not files: a save is refused before
    // anything is written, or, where the thing is only a leftover of an earlier save
    // (the pending names) or a link to a file elsewhere, the save goes ahead without
    // writing through it.
    void saveOverNonFiles_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal"); // empty: the save succeeds
        for (const QString &target : {u"document"_s, u"picture"_s}) {
            for (const QString &kind : {u"folder"_s, u"fifo"_s, u"null device"_s})
                QTest::addRow("%s is %s", qPrintable(target), qPrintable(kind))
                    << target << kind << u"には保存できません"_s;
            QTest::addRow("%s is a link to a file elsewhere", qPrintable(target)) << target << u"link"_s << QString();
        }
        QTest::addRow("pending document is a folder") << u"pending document"_s << u"folder"_s << u"削除できません"_s;
        QTest::addRow("pending picture is a folder") << u"pending picture"_s << u"folder"_s << u"削除できません"_s;
        for (const QString &target : {u"pending document"_s, u"pending picture"_s}) {
            QTest::addRow("%s is a fifo", qPrintable(target)) << target << u"fifo"_s << QString();
            QTest::addRow("%s is a link to a file elsewhere", qPrintable(target)) << target << u"link"_s << QString();
        }
        QTest::addRow("pending document is a link to a device")
            << u"pending document"_s << u"null device"_s << QString();
    }
    void saveOverNonFiles()
    {
        QFETCH(QString, target);
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        PairScene s;
        const QString faulty = target == u"document"_s           ? s.document
                               : target == u"picture"_s          ? s.picture
                               : target == u"pending document"_s ? PendingDocumentPath(s.document)
                                                                 : PendingPicturePath(s.document);
        const QString victim = s.dir.filePath(u"victim.txt"_s);
        WriteBytes(victim, "someone else's file");
        if (kind == u"link"_s) {
            QFile::remove(faulty);
            QVERIFY(QFile::link(victim, faulty));
        } else {
            QVERIFY(MakeFault(faulty, kind));
        }
        const auto before = Snapshot(s.maps);

        WeatherDocument doc = Document(u"新しい"_s);
        const QByteArray newPicture = WriteBitmap(s.dir.filePath(u"new.bmp"_s), 0xff123456, 40, 30);
        QString error;
        {
            const Watchdog dog(10, QString::fromLatin1(QTest::currentDataTag()));
            error = SaveDocumentWithPicture(doc, s.document, newPicture);
        }
        QCOMPARE(ReadBytes(victim), QByteArray("someone else's file"));
        if (!refusal.isEmpty()) {
            QVERIFY2(error.contains(refusal), qPrintable(error));
            QCOMPARE(Snapshot(s.maps), before);
            QCOMPARE(doc.PicturePath, QString());
            return;
        }
        QCOMPARE(error, QString());
        WeatherDocument read;
        QCOMPARE(int(ReadDocument(read, s.document, s.folders).outcome), int(ReadResult::Read));
        QCOMPARE(read.memo, doc.memo);
        QCOMPARE(ReadBytes(s.folders.WorkPicturePath()), newPicture);
        QCOMPARE(QDir(s.maps).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{u"MAP.BMP"_s, u"MAP.nbf"_s}));
        QVERIFY(QFileInfo(s.document).isFile() && !QFileInfo(s.document).isSymLink());
        QVERIFY(QFileInfo(s.picture).isFile() && !QFileInfo(s.picture).isSymLink());
    }

    // The disk fills up at every size either file can reach: a save either writes the
    // whole new pair or says so and leaves the old pair as it was, readable.
    void fullDiskAtEverySize()
    {
        PairScene s(kCanvasPixels);
        const QByteArray oldDocument = ReadBytes(s.document);
        WeatherDocument doc = Document(u"ディスクいっぱい"_s);
        doc.memo += QString(3000, u'雲');
        const QString work = s.dir.filePath(u"new.bmp"_s);
        const QByteArray newPicture = WriteBitmap(work, 0xff123456, kCanvasPixels.width(), kCanvasPixels.height());
        const qint64 documentSize = FormatDocument(doc, s.document, nullptr).size();
        QList<qint64> limits = {0, 1, 512, 4096, documentSize - 1, documentSize, documentSize + 1};
        for (qint64 at = 8192; at < newPicture.size(); at += newPicture.size() / 16)
            limits << at;
        limits << newPicture.size() - 1;

        for (const qint64 limit : std::as_const(limits)) {
            const auto before = Snapshot(s.maps);
            QString error;
            {
                FileSizeLimit full(limit);
                error = SaveDocument(doc, s.document, work);
            }
            QVERIFY2(error.contains(u"書き込めません"_s), qPrintable(u"%1 bytes: %2"_s.arg(limit).arg(error)));
            QCOMPARE(Snapshot(s.maps), before);
            WeatherDocument read;
            QCOMPARE(int(ReadDocument(read, s.document, s.folders).outcome), int(ReadResult::Read));
            QCOMPARE(read.memo, s.saved.memo);
            QCOMPARE(ReadBytes(s.folders.WorkPicturePath()), s.savedPicture);
        }
        QCOMPARE(ReadBytes(s.document), oldDocument);
        {
            FileSizeLimit roomEnough(newPicture.size());
            QCOMPARE(SaveDocument(doc, s.document, work), QString());
        }
        QCOMPARE(ReadBytes(s.picture), newPicture);
    }

    // A real file system that runs out of space (no space left rather than a size limit)
    // at every amount of free space a save can meet.
    void fileSystemRunsOutOfSpace()
    {
        QTemporaryDir dir;
        const QString disk = dir.filePath(u"disk"_s);
        QVERIFY(QDir().mkpath(disk));
        const SmallFileSystem small(disk, 1024);
        if (!small.IsMounted())
            QSKIP(qPrintable(u"no small file system here: "_s + small.Why()));
        const Folders folders(dir.filePath(u"data"_s), dir.filePath(u"work"_s));
        QCOMPARE(folders.EnsureWorkFolders(), QString());
        const QString document = disk + u"/MAP.nbf"_s;
        WeatherDocument saved = Document(u"保存済み"_s);
        const QByteArray oldPicture = WriteBitmap(dir.filePath(u"old.bmp"_s), 0xffff0000, 160, 150);
        QCOMPARE(SaveDocumentWithPicture(saved, document, oldPicture), QString());
        const auto pair = Snapshot(disk);
        WeatherDocument doc = Document(u"新しい"_s);
        const QByteArray newPicture = WriteBitmap(dir.filePath(u"new.bmp"_s), 0xff0000ff, 160, 150);
        const qint64 needed = FormatDocument(doc, document, nullptr).size() + newPicture.size();

        int refused = 0;
        const QString filler = disk + u"/filler"_s;
        for (qint64 free = 0; free < needed + 64 * 1024; free += 8 * 1024) {
            QVERIFY(FillLeaving(filler, free));
            WeatherDocument attempt = doc;
            const QString error = SaveDocumentWithPicture(attempt, document, newPicture);
            QFile::remove(filler);
            WeatherDocument read;
            QCOMPARE(int(ReadDocument(read, document, folders).outcome), int(ReadResult::Read));
            if (!error.isEmpty()) {
                ++refused;
                QVERIFY2(error.contains(u"書き込めません"_s), qPrintable(error));
                QCOMPARE(Snapshot(disk), pair);
                QCOMPARE(read.memo, saved.memo);
                QCOMPARE(ReadBytes(folders.WorkPicturePath()), oldPicture);
            } else {
                QCOMPARE(read.memo, doc.memo);
                QCOMPARE(ReadBytes(folders.WorkPicturePath()), newPicture);
                QCOMPARE(QDir(disk).entryList(QDir::Files), (QStringList{u"MAP.BMP"_s, u"MAP.nbf"_s}));
                break;
            }
        }
        QVERIFY(refused > 0);
        QCOMPARE(ReadBytes(disk + u"/MAP.BMP"_s), newPicture); // the last, with room enough, went through
    }

    void readOnlyFolder()
    {
        PairScene s;
        const auto before = Snapshot(s.maps);
        WeatherDocument doc = Document(u"新しい"_s);
        QString error;
        {
            const ReadOnlyFolder readOnly(s.maps);
            if (!readOnly.Works())
                QSKIP(qPrintable(u"no read-only folder can be made: "_s + readOnly.Why()));
            error = SaveDocumentWithPicture(doc, s.document, s.savedPicture);
            // Still read as it was.
            WeatherDocument read;
            QCOMPARE(int(ReadDocument(read, s.document, s.folders).outcome), int(ReadResult::Read));
            QCOMPARE(read.memo, s.saved.memo);
        }
        QVERIFY2(error.contains(u"書き込めません"_s), qPrintable(error));
        QVERIFY2(error.contains(u"MAP.nbf"_s), qPrintable(error));
        QCOMPARE(Snapshot(s.maps), before);
        QCOMPARE(doc.PicturePath, QString());
    }

    // The folder was removed (or its disk taken away) after the document was opened:
    // the save says so and makes nothing up; a save elsewhere still works.
    void vanishedFolder()
    {
        PairScene s;
        WeatherDocument doc;
        QCOMPARE(int(ReadDocument(doc, s.document, s.folders).outcome), int(ReadResult::Read));
        const QString pathBefore = doc.PicturePath;
        QVERIFY(QDir(s.maps).removeRecursively());
        doc.memo = u"あとから書いた"_s;
        const QString error = SaveDocument(doc, s.document, s.folders.WorkPicturePath());
        QVERIFY2(error.contains(u"書き込めません"_s), qPrintable(error));
        QVERIFY(!QFileInfo::exists(s.maps));
        QCOMPARE(doc.PicturePath, pathBefore);
        QCOMPARE(doc.memo, u"あとから書いた"_s);

        const QString elsewhere = s.dir.filePath(u"RESCUE.nbf"_s);
        QCOMPARE(SaveDocument(doc, elsewhere, s.folders.WorkPicturePath()), QString());
        WeatherDocument read;
        QCOMPARE(int(ReadDocument(read, elsewhere, s.folders).outcome), int(ReadResult::Read));
        QCOMPARE(read.memo, u"あとから書いた"_s);
        QCOMPARE(ReadBytes(s.folders.WorkPicturePath()), s.savedPicture);
    }

    // The work picture the save takes its drawing from is not a file: refused without
    // waiting, the old pair kept.
    void workPictureNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : {u"folder"_s, u"fifo"_s, u"zero device"_s, u"sparse 4 GB"_s})
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void workPictureNotAFile()
    {
        QFETCH(QString, kind);
        PairScene s;
        const QString work = s.dir.filePath(u"work.bmp"_s);
        QVERIFY(MakeFault(work, kind));
        const auto before = Snapshot(s.maps);
        WeatherDocument doc = Document(u"新しい"_s);
        QString error;
        {
            const Watchdog dog(10, QString::fromLatin1(QTest::currentDataTag()), kind == u"fifo"_s ? work : QString());
            error = SaveDocument(doc, s.document, work);
            QVERIFY2(!dog.Fired(), "the save blocked");
        }
        QVERIFY2(error.contains(u"地図の作業画像"_s), qPrintable(error));
        QCOMPARE(Snapshot(s.maps), before);
    }

    // Every file the program writes goes through one atomic writer, durable or not. It
    // must never put its file in place of a folder, a FIFO or a device, also when reached
    // through a link (that is how the work picture once replaced /dev/zero as root); a
    // link to a regular file is written through and stays a link, and a replaced file
    // keeps its permissions. Devices are not used here: a writer that went wrong would
    // replace them.
    void atomicWriteReplacesOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("viaLink");
        QTest::addColumn<Durability>("durability");
        for (const auto &[durability, how] :
             {std::pair{Durability::Durable, "durable"}, std::pair{Durability::NotDurable, "not durable"}}) {
            for (const QString &kind : {u"folder"_s, u"fifo"_s, u"text"_s}) {
                QTest::addRow("%s, %s", how, qPrintable(kind)) << kind << false << durability;
                QTest::addRow("%s, link to a %s", how, qPrintable(kind)) << kind << true << durability;
            }
        }
    }
    void atomicWriteReplacesOnlyRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, viaLink);
        QFETCH(Durability, durability);
        QTemporaryDir dir;
        const QString thing = dir.filePath(u"thing"_s);
        QVERIFY(MakeFault(thing, kind));
        const QString name = viaLink ? dir.filePath(u"NBFWORK.JPG"_s) : thing;
        if (viaLink)
            QVERIFY(QFile::link(thing, name));
        const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        if (kind == u"text"_s)
            QVERIFY(QFile::setPermissions(thing, permissions));
        // The type of what is there, taken now: QFileInfo would look only when asked.
        const auto typeOf = [](const QString &path) {
            struct stat status
            {};
            return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0u;
        };
        const auto before = typeOf(thing);

        QString error;
        {
            const Watchdog dog(10, QString::fromLatin1(QTest::currentDataTag()), kind == u"fifo"_s ? thing : QString());
            error = WriteFileAtomically(name, "new bytes", QString(), durability);
        }
        QCOMPARE(QFileInfo(name).isSymLink(), viaLink);
        if (kind == u"text"_s) {
            QCOMPARE(error, QString());
            QCOMPARE(ReadBytes(thing), QByteArray("new bytes"));
            QCOMPARE(QFile::permissions(thing) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), permissions);
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
                     viaLink ? 2 : 1);
            return;
        }
        QVERIFY2(error.contains(u"通常のファイルではありません"_s), qPrintable(error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(name)), qPrintable(error));
        QCOMPARE(typeOf(thing), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
                 viaLink ? 2 : 1); // no temporary file left behind
    }

    // A full disk at every size the file can reach: either writer says so, and leaves the
    // old file as it was and no temporary file beside it.
    void atomicWriteOnAFullDisk_data()
    {
        QTest::addColumn<Durability>("durability");
        QTest::newRow("durable") << Durability::Durable;
        QTest::newRow("not durable") << Durability::NotDurable;
    }
    void atomicWriteOnAFullDisk()
    {
        QFETCH(Durability, durability);
        QTemporaryDir dir;
        const QString name = dir.filePath(u"NBFWORK.JPG"_s);
        const QByteArray old = WriteBitmap(name, 0xff336699, 80, 54);
        const QByteArray bytes(64 * 1024, 'x');
        for (const qint64 limit : {qint64(0), qint64(1), qint64(4096), bytes.size() - 1}) {
            QString error;
            {
                FileSizeLimit full(limit);
                error = WriteFileAtomically(name, bytes, QString(), durability);
            }
            QVERIFY2(error.contains(u"書き込めません"_s), qPrintable(u"%1 bytes: %2"_s.arg(limit).arg(error)));
            QVERIFY2(error.contains(QDir::toNativeSeparators(name)), qPrintable(error));
            QCOMPARE(ReadBytes(name), old);
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                     QStringList{u"NBFWORK.JPG"_s});
        }
        QCOMPARE(WriteFileAtomically(name, bytes, QString(), durability), QString());
        QCOMPARE(ReadBytes(name), bytes);
    }
};

QTEST_GUILESS_MAIN(TestFaultMatrix)
#include "test_fault_matrix.moc"
