// The map print: the map put on white, the dialog, the timed print of every copy, and the
// map window black again afterwards with nothing white in the work picture.
#include "MapWindowFixture.h"

#include "cli/CliCommands.h"
#include "document/DocumentWriter.h"
#include "mapwin/MapWindowLabels.h"
#include "plot/MapWhitening.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {
struct PrintScene : MapWindowFixture
{
    QList<QImage> jobs;
    QList<QPageLayout::Orientation> orientations;

    explicit PrintScene(bool mapOpen)
    {
        if (!mapOpen) {
            LeaveMap();
            main.CloseChildWindow(u"Form6"_s);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            map = nullptr;
        }
        main.MapPrinting().SetJobSender([this](QPrinter &, const QImage &picture) {
            jobs << picture;
            return QString();
        });
    }
    ~PrintScene()
    {
        f.prompts.answers = {Prompts::Answer::No};
        main.close();
    }
    MapWindow *Map() const { return qobject_cast<MapWindow *>(main.ChildWindow(u"Form6"_s)); }
    static int Count(const QImage &image, QRgb colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }
};
} // namespace

class TestMapPrint : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }

    void whiteningTurnsOnlyBlackWhite()
    {
        QImage image(3, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(0, 0, 0));
        image.setPixel(1, 0, qRgb(255, 128, 0));
        image.setPixel(2, 0, qRgb(0, 0, 1));
        WhitenMap(image);
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(1, 0), qRgb(255, 128, 0));
        QCOMPARE(image.pixel(2, 0), qRgb(0, 0, 1));
    }

    // Open or closed before, active or not: the copies are printed white from the timer, and
    // the map comes back black (or closes) with the drawing stored, never the white.
    void printAndCancel_data()
    {
        QTest::addColumn<bool>("mapOpen");
        QTest::addColumn<int>("copies");
        QTest::newRow("active map, two copies") << true << 2;
        QTest::newRow("active map, cancelled") << true << 0;
        QTest::newRow("closed map, one copy") << false << 1;
        QTest::newRow("closed map, cancelled") << false << 0;
    }
    void printAndCancel()
    {
        QFETCH(bool, mapOpen);
        QFETCH(int, copies);
        PrintScene s(mapOpen);
        if (mapOpen) {
            s.Choose("Ondan");
            s.Stroke({{150, 100}, {170, 100}}); // a warm front in dark red
        }
        const QImage storedBefore = s.StoredPicture();
        s.f.prompts.printCopies = {copies};
        s.main.MenuAction(u"Print_Tenkizu"_s)->trigger();
        QVERIFY(s.f.prompts.unexpected.isEmpty());
        QCOMPARE(s.main.MapPrinting().MapWasActive(), mapOpen);
        QCOMPARE(s.main.MapPrinting().PrintPending(), copies > 0);
        QCOMPARE(s.f.ctx.CaptureGuard, copies > 0);
        if (copies > 0) {
            QVERIFY(s.jobs.isEmpty()); // not before the timer
            s.main.MapPrinting().OnTimer();
        }
        QCOMPARE(s.jobs.size(), copies);
        for (const QImage &job : s.jobs) {
            QVERIFY(job.width() > job.height());
            QVERIFY(PrintScene::Count(job, qRgb(255, 255, 255)) > job.width() * job.height() / 2);
            QCOMPARE(PrintScene::Count(job, qRgb(0, 0, 0)), 0); // labels on white too
        }
        QVERIFY(!s.f.ctx.CaptureGuard);
        QVERIFY(!s.main.MapPrinting().PrintPending());
        QCOMPARE(s.Map() != nullptr, mapOpen);
        if (mapOpen) {
            QCOMPARE(PrintScene::Count(s.Map()->Canvas().Image(), qRgb(255, 255, 255)), 0);
            // Leaving the map stores it: the drawing is there and no white.
            s.LeaveMap();
        }
        const QImage stored = s.StoredPicture();
        QCOMPARE(PrintScene::Count(stored, qRgb(255, 255, 255)), 0);
        if (mapOpen)
            QVERIFY(PrintScene::Count(stored, qRgb(128, 0, 0)) > 0);
        else
            QCOMPARE(stored, storedBefore);
    }

    // nimbora-cli print --what map writes the page the map print sends: the picture in the
    // PDF is the window's capture pixel for pixel, fixed labels and all.
    void cliPageIsTheWindowsPrint()
    {
        if (QStandardPaths::findExecutable(u"pdfimages"_s).isEmpty())
            QSKIP("pdfimages is missing (tools/setup-debian.sh installs poppler-utils)");
        PrintScene s(true);
        auto &header = s.f.workspace.document.ReportHeader;
        header[1] = u"2026"_s;
        header[2] = u"1"_s;
        header[3] = u"15"_s;
        header[4] = u"12"_s;
        s.Choose("Kanrei");
        s.Stroke({{60, 60}, {120, 90}}); // a cold front in dark blue
        s.f.prompts.printCopies = {1};
        s.main.MenuAction(u"Print_Tenkizu"_s)->trigger();
        s.main.MapPrinting().OnTimer();
        QCOMPARE(s.jobs.size(), 1);
        const QImage job = s.jobs.first().convertToFormat(QImage::Format_RGB32);

        // Every label stands where the table puts it, dark grey on white, in the capture.
        for (const MapLabel &label : MapWindowLabels::Layout(1, MapWindowLabels::DateOf(s.f.workspace.document))) {
            int ink = 0;
            for (int y = label.rect.top(); y <= label.rect.bottom(); ++y)
                for (int x = label.rect.left(); x <= label.rect.right(); ++x) {
                    const QRgb p = job.pixel(x, y);
                    ink += qRed(p) < 200 && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) ? 1 : 0;
                }
            QVERIFY2(ink > 5, qPrintable(label.name));
        }

        // The same document with the stored drawing as its picture, through the tool.
        QTemporaryDir dir;
        const QString document = dir.filePath(u"print.nbf"_s);
        QVERIFY(SaveDocument(s.f.workspace.document, document, s.f.workspace.folders.WorkPicturePath()).isEmpty());
        const QString pdf = dir.filePath(u"map.pdf"_s);
        QString out, err;
        QTextStream o(&out), e(&err);
        QCOMPARE(RunCli({u"print"_s, document, u"-o"_s, pdf, u"--what"_s, u"map"_s, u"--data-dir"_s,
                         s.f.workspace.folders.DataFolder()},
                        u"/nonexistent-data"_s, o, e),
                 0);
        QProcess images;
        images.start(u"pdfimages"_s, {u"-png"_s, pdf, dir.filePath(u"page"_s)});
        QVERIFY(images.waitForFinished(30000));
        const QImage page = QImage(dir.filePath(u"page-000.png"_s)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(page.size(), job.size());
        int differ = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                differ += page.pixel(x, y) != job.pixel(x, y) ? 1 : 0;
        if (differ != 0) {
            page.save(dir.filePath(u"cli.png"_s));
            job.save(dir.filePath(u"window.png"_s));
            dir.setAutoRemove(false);
        }
        QVERIFY2(differ == 0, qPrintable(u"%1 pixels differ, see %2"_s.arg(differ).arg(dir.path())));
    }
};

QTEST_MAIN(TestMapPrint)
#include "test_map_print.moc"
