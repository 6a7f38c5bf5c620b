// File > Save and File > Open in the real main window with the map window open, when the
// file system fails them: the user is told why in Japanese under the error title, the map
// on disk stays byte for byte as it was, nothing waits forever, and what was drawn is still
// there to be saved once the fault is gone.
#include "mapwin/MapWindowFixture.h"

#include "document/DocumentFile.h"
#include "document/DocumentMessages.h"
#include "services/PromptTexts.h"
#include "support/ReadOnlyFolder.h"
#include "support/Watchdog.h"

#include <QElapsedTimer>

#include <memory>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kWarmFront = qRgb(128, 0, 0);

// The bytes of every file in folder, by name.
QMap<QString, QByteArray> FilesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        files.insert(info.fileName(), ReadBytes(info.filePath()));
    return files;
}

// The map window over a document saved as maps/MAP.nbf, then changed and drawn on.
struct SavedScene
{
    MapWindowFixture m;
    QString maps = m.f.dir.path() + u"/maps"_s;
    QString document = maps + u"/MAP.nbf"_s;

    SavedScene()
    {
        QDir().mkpath(maps);
        m.f.workspace.values.DocumentPath = document;
        m.f.workspace.document.ReportHeader[0] = u"最初"_s;
        m.Choose("mnuFileSave");
        m.f.workspace.document.ReportHeader[0] = u"描き足した"_s;
        m.Choose("Ondan");
        m.Stroke({{150, 100}, {170, 100}});
    }
    ~SavedScene()
    {
        m.f.prompts.answers = {Prompts::Answer::No};
        m.main.close();
    }

    // The last message shown, when it is an error message with the exclamation icon.
    QString ErrorShown() const
    {
        if (m.f.prompts.shown.isEmpty())
            return {};
        const ScriptedPrompts::Shown &last = m.f.prompts.shown.last();
        if (last.kind != u"message"_s || last.title != PromptTexts::kErrorTitle ||
            last.icon != Prompts::Icon::Exclamation)
            return {};
        return last.text;
    }
};

} // namespace

class TestSaveFaults : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }

    void saveFails_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("full disk") << u"full disk"_s << u"に書き込めません。"_s;
        QTest::newRow("read-only folder") << u"read-only folder"_s << u"MAP.nbf に書き込めません。"_s;
        QTest::newRow("folder removed since the open") << u"vanished folder"_s << u"に書き込めません。"_s;
        QTest::newRow("a folder took the picture's name") << u"picture name taken"_s << u"には保存できません。"_s;
    }
    void saveFails()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        SavedScene s;
        const auto before = FilesIn(s.maps);
        QCOMPARE(before.size(), 2);
        const QByteArray workBefore = ReadBytes(s.m.f.workspace.folders.WorkPicturePath());
        {
            std::unique_ptr<FileSizeLimit> full;
            std::unique_ptr<ReadOnlyFolder> readOnly;
            if (fault == u"full disk"_s) {
                full = std::make_unique<FileSizeLimit>(4096);
            } else if (fault == u"read-only folder"_s) {
                readOnly = std::make_unique<ReadOnlyFolder>(s.maps);
                if (!readOnly->Works())
                    QSKIP(qPrintable(u"no read-only folder can be made: "_s + readOnly->Why()));
            } else if (fault == u"vanished folder"_s) {
                QVERIFY(QDir(s.maps).removeRecursively());
            } else {
                QVERIFY(QFile::remove(s.maps + u"/MAP.BMP"_s));
                QVERIFY(QDir().mkpath(s.maps + u"/MAP.BMP"_s));
            }
            s.m.Choose("mnuFileSave");
        }
        const QString shown = s.ErrorShown();
        QVERIFY2(shown.contains(message), qPrintable(shown));
        QVERIFY(s.m.f.prompts.unexpected.isEmpty());
        QCOMPARE(s.m.f.workspace.values.DocumentPath, s.document);
        QCOMPARE(s.m.f.workspace.document.ReportHeader[0], u"描き足した"_s);

        // The old pair is untouched; the drawing is still in the map.
        if (fault == u"picture name taken"_s) {
            QCOMPARE(ReadBytes(s.document), before.value(u"MAP.nbf"_s));
            QVERIFY(QFileInfo(s.maps + u"/MAP.BMP"_s).isDir());
            QVERIFY(QDir(s.maps + u"/MAP.BMP"_s).removeRecursively());
        } else if (fault == u"vanished folder"_s) {
            QVERIFY(!QFileInfo::exists(s.maps));
            QVERIFY(QDir().mkpath(s.maps));
        } else {
            QCOMPARE(FilesIn(s.maps), before);
        }
        if (fault == u"full disk"_s) // the map could not be stored either: the old one stays
            QCOMPARE(ReadBytes(s.m.f.workspace.folders.WorkPicturePath()), workBefore);
        QVERIFY(CountColour(s.m.map->Canvas().Image(), kWarmFront) > 0);

        // With the fault gone, the same Save writes everything.
        const qsizetype messages = s.m.f.prompts.shown.size();
        s.m.Choose("mnuFileSave");
        QCOMPARE(s.m.f.prompts.shown.size(), messages);
        WeatherDocument read;
        const Folders elsewhere(s.m.f.dir.path() + u"/data"_s, s.m.f.dir.path() + u"/check"_s);
        QCOMPARE(int(ReadDocument(read, s.document, elsewhere).outcome), int(ReadResult::Read));
        QCOMPARE(read.ReportHeader[0], u"描き足した"_s);
        QVERIFY(CountColour(QImage(elsewhere.WorkPicturePath(), "BMP"), kWarmFront) > 0);
    }

    // Opening what is no document file of ours: the message, and the document, its path,
    // the map and its work picture as they were; nothing waits for a FIFO.
    void openFails_data()
    {
        QTest::addColumn<QString>("target"); // "document" or "picture"
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        for (const QString &kind : {u"fifo"_s, u"folder"_s, u"zero device"_s}) {
            QTest::addRow("document is %s", qPrintable(kind)) << u"document"_s << kind << DocumentMessages::kOpenError;
            QTest::addRow("picture is %s", qPrintable(kind)) << u"picture"_s << kind << DocumentMessages::kPictureError;
        }
        QTest::addRow("picture is sparse 4 GB") << u"picture"_s << u"sparse"_s << DocumentMessages::kPictureError;
    }
    void openFails()
    {
        QFETCH(QString, target);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        SavedScene s;
        // Another saved document, with a picture of its own.
        const QString other = s.maps + u"/OTHER.nbf"_s;
        WeatherDocument otherDocument;
        QCOMPARE(int(ReadDocumentData(otherDocument, s.document).outcome), int(ReadResult::Read));
        QCOMPARE(SaveDocumentWithPicture(otherDocument, other, ReadBytes(s.maps + u"/MAP.BMP"_s)), QString());
        const QString faulty = target == u"document"_s ? other : s.maps + u"/OTHER.BMP"_s;
        QFile::remove(faulty);
        if (kind == u"fifo"_s) {
            QCOMPARE(mkfifo(QFile::encodeName(faulty).constData(), 0644), 0);
        } else if (kind == u"folder"_s) {
            QVERIFY(QDir().mkpath(faulty));
        } else if (kind == u"zero device"_s) {
            QVERIFY(QFile::link(u"/dev/zero"_s, faulty));
        } else {
            QFile sparse(faulty);
            QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(4LL * 1024 * 1024 * 1024));
        }
        const QByteArray workBefore = ReadBytes(s.m.f.workspace.folders.WorkPicturePath());

        s.m.f.prompts.answers = {Prompts::Answer::No}; // the save question before Open
        s.m.f.prompts.fileNames = {other};
        QElapsedTimer timer;
        timer.start();
        {
            const Watchdog dog(10, QString::fromLatin1(QTest::currentDataTag()),
                               kind == u"fifo"_s ? faulty : QString());
            s.m.Choose("mnuFileOpen");
            QVERIFY2(!dog.Fired(), "the open blocked");
        }
        QVERIFY2(timer.elapsed() < 5000, qPrintable(u"took %1 ms"_s.arg(timer.elapsed())));
        QCOMPARE(s.ErrorShown(), message);
        QVERIFY(s.m.f.prompts.unexpected.isEmpty());
        if (target == u"document"_s) {
            QCOMPARE(s.m.f.workspace.values.DocumentPath, s.document);
            QCOMPARE(s.m.f.workspace.document.ReportHeader[0], u"描き足した"_s);
            QCOMPARE(ReadBytes(s.m.f.workspace.folders.WorkPicturePath()), workBefore);
        } else {
            // The data is the other document's; its drawing starts blank, without the
            // drawing shown before and without whatever stood under the picture's name.
            QCOMPARE(s.m.f.workspace.values.DocumentPath, other);
            QCOMPARE(s.m.f.workspace.document.ReportHeader[0], u"最初"_s);
            const QImage work(s.m.f.workspace.folders.WorkPicturePath(), "BMP");
            QCOMPARE(work.size(), kCanvasPixels);
            // The map window stores it again over its base map: black but for that map.
            QCOMPARE(CountColour(work, kWarmFront), 0);
            QVERIFY(CountColour(work, qRgb(0, 0, 0)) > kCanvasPixels.width() * kCanvasPixels.height() * 95 / 100);
        }
    }
};

QTEST_MAIN(TestSaveFaults)
#include "test_save_faults.moc"
