// The in-memory copies of the data files: the same drawing as reading the file, and a
// file that changes is read again.
#include "plot/BaseMap.h"
#include "plot/DataFileCache.h"
#include "plot/RasterCanvas.h"
#include "plot/RecordingCanvas.h"
#include "plot/StationPositions.h"
#include "support/PlotFixture.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Rewrites a file with new contents and a later modification time.
void Replace(const QString &path, const QByteArray &bytes)
{
    WriteBytes(path, bytes);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
}

QStringList Cached(const QString &path)
{
    RecordingCanvas canvas;
    const auto error = DrawBaseMapCached(canvas, path);
    QStringList lines = canvas.Lines();
    if (error)
        lines << error->ToString();
    return lines;
}

QStringList Direct(const QString &path)
{
    RecordingCanvas canvas;
    const auto error = DrawBaseMap(canvas, path);
    QStringList lines = canvas.Lines();
    if (error)
        lines << error->ToString();
    return lines;
}
} // namespace

class TestDataFileCache : public QObject
{
    Q_OBJECT
private slots:
    void init() { ClearDataFileCache(); }

    void baseMapDrawsAsTheFileDoes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("two strokes") << QByteArray("10,20\n30,40\n999,0\n50,60\n70,80\n9999,0\n");
        QTest::newRow("not a number") << QByteArray("10,20\n30,x\n9999,0\n");
        QTest::newRow("ends early") << QByteArray("10,20\n30,40\n");
    }

    void baseMapDrawsAsTheFileDoes()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"JAPANMAP.DAT"_s);
        WriteBytes(path, text);
        const QStringList expected = Direct(path);
        QCOMPARE(Cached(path), expected);
        QCOMPARE(Cached(path), expected); // from memory
    }

    // On a raster canvas the kept drawing lands on exactly the pixels drawing the file
    // gives, over whatever the canvas held, at any canvas size; the changed area is told.
    void rasterCanvasGetsTheSamePixels_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("penWidth");
        QTest::newRow("reference canvas") << QSize(800, 540) << 1;
        QTest::newRow("larger canvas") << QSize(1000, 700) << 1;
        QTest::newRow("wide pen") << QSize(800, 540) << 2;
    }

    void rasterCanvasGetsTheSamePixels()
    {
        QFETCH(QSize, size);
        QFETCH(int, penWidth);
        const QString map = SourceDir() + u"/data/JAPANMAP.DAT"_s;
        QImage start(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                start.setPixel(x, y, qRgb(x % 256, y % 256, 77));
        RasterCanvas direct(start);
        direct.SetPenWidth(penWidth);
        QVERIFY(!DrawBaseMap(direct, map));
        const QRect directDirty = direct.TakeDirtyRect();
        for (int round = 0; round < 2; ++round) {
            RasterCanvas cached(start);
            cached.SetPenWidth(penWidth);
            QVERIFY(!DrawBaseMapCached(cached, map));
            QVERIFY(cached.Image() == direct.Image());
            QCOMPARE(cached.CurrentFillMode(), direct.CurrentFillMode());
            QCOMPARE(cached.TakeDirtyRect(), directDirty);
        }
    }

    void changedFilesAreReadAgain()
    {
        QTemporaryDir dir;
        const QString map = dir.filePath(u"JAPANMAP.DAT"_s);
        WriteBytes(map, "10,20\n30,40\n9999,0\n");
        QVERIFY(Cached(map).contains(u"line 10.000 20.000 30.000 40.000 008080 1"_s));
        Replace(map, "11,20\n31,40\n9999,0\n");
        QVERIFY(Cached(map).contains(u"line 11.000 20.000 31.000 40.000 008080 1"_s));
        QFile::remove(map);
        QVERIFY(!Cached(map).isEmpty()); // the missing file's error, not the old drawing
        QVERIFY(!Cached(map).first().startsWith(u"point"_s));

        const QString positions = dir.filePath(u"OBSV_PT2.DAT"_s);
        WriteBytes(positions, PlotFixture::StationFileText());
        StationPositionTable table;
        QVERIFY(!ReadStationPositionsCached(positions, table));
        QCOMPARE(table.main[0].y, PlotFixture::Main(0).y);
        QByteArray moved = PlotFixture::StationFileText();
        moved.replace("154,10\r\n", "154,11\r\n");
        Replace(positions, moved);
        QVERIFY(!ReadStationPositionsCached(positions, table));
        QCOMPARE(table.main[0].y, 11.0f);
        Replace(positions, "1,2\n999,0\n");
        const auto error = ReadStationPositionsCached(positions, table);
        QVERIFY(error);
        QCOMPARE(error->file, positions);
    }

    // A one-shot process keeps nothing: every pass reads the file, so even a change that
    // keeps the file's size and time shows at once, and the drawing is the file's.
    void withoutKeepingEveryPassReadsTheFile()
    {
        SetDataFileCaching(false);
        const auto restore = qScopeGuard([] { SetDataFileCaching(true); });
        QTemporaryDir dir;
        const QString map = dir.filePath(u"JAPANMAP.DAT"_s);
        WriteBytes(map, "10,20\n30,40\n9999,0\n");
        const QDateTime time = QFileInfo(map).lastModified();
        QCOMPARE(Cached(map), Direct(map));
        WriteBytes(map, "11,20\n31,40\n9999,0\n");
        QFile file(map);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(Cached(map).contains(u"line 11.000 20.000 31.000 40.000 008080 1"_s));

        const QString positions = dir.filePath(u"OBSV_PT2.DAT"_s);
        WriteBytes(positions, PlotFixture::StationFileText());
        StationPositionTable table;
        QVERIFY(!ReadStationPositionsCached(positions, table));
        QCOMPARE(table.main[0].y, PlotFixture::Main(0).y);
    }
};

QTEST_MAIN(TestDataFileCache)
#include "test_datafilecache.moc"
