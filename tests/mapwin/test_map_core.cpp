// Core pieces of the map window: the value stamp, the degree labels' anchors on the
// graticule, and the eraser cursor picture.
#include "mapwin/GraticuleLabels.h"
#include "mapwin/ValueStamp.h"
#include "mapwin/ui/EraserCursor.h"
#include "plot/BaseMap.h"
#include "plot/MapPalette.h"
#include "plot/RasterCanvas.h"
#include "plot/RecordingCanvas.h"
#include "support/TestFiles.h"

#include <QImageReader>
#include <QTest>

using namespace Qt::StringLiterals;

class TestMapCore : public QObject
{
    Q_OBJECT
private slots:
    // "-1.5" at (100, 50) in light grey: four black 4 x 4 cells, each followed by the dots
    // of its large-font glyph (minus: row 4, columns 1-6; point: rows 6-7, columns 3-4).
    void stampWritesCellsAndGlyphs()
    {
        RecordingCanvas canvas;
        StampValue(canvas, 100, 50, u"-1.5"_s, 7);
        const QStringList lines = canvas.Lines();
        QStringList boxes;
        for (const QString &line : lines)
            if (line.startsWith(u"box"_s))
                boxes << line;
        QCOMPARE(boxes, (QStringList{u"box 100.000 50.000 104.000 54.000 000000"_s,
                                     u"box 104.000 50.000 108.000 54.000 000000"_s,
                                     u"box 108.000 50.000 112.000 54.000 000000"_s,
                                     u"box 112.000 50.000 116.000 54.000 000000"_s}));
        // The minus: six dots on row 4 right after the first box.
        QCOMPARE(lines.at(1),
                 u"point %1 %2 c0c0c0"_s.arg(100.0f + 6.0f / 2.3f, 0, 'f', 3).arg(50.0f + 4.0f / 2.4f, 0, 'f', 3));
        const qsizetype secondBox = lines.indexOf(boxes.at(1));
        QCOMPARE(secondBox, 7);
        // The point: four dots in the third cell.
        QCOMPARE(lines.indexOf(boxes.at(3)) - lines.indexOf(boxes.at(2)) - 1, 4);
        QCOMPARE(lines.at(lines.indexOf(boxes.at(2)) + 1),
                 u"point %1 %2 c0c0c0"_s.arg(108.0f + 4.0f / 2.3f, 0, 'f', 3).arg(50.0f + 6.0f / 2.4f, 0, 'f', 3));
    }

    void stampColourFollowsTheTool_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("colour");
        QTest::newRow("stationary front: magenta") << 13 << u"ff00ff"_s;
        QTest::newRow("warm front") << 4 << u"800000"_s;
        QTest::newRow("isotherm") << 12 << u"ff0000"_s;
    }

    void stampColourFollowsTheTool()
    {
        QFETCH(int, tool);
        QFETCH(QString, colour);
        RecordingCanvas canvas;
        StampValue(canvas, 10, 10, u"8"_s, tool);
        QVERIFY(canvas.Lines().at(1).endsWith(colour));
    }

    void stampWithoutToolDrawsNothing()
    {
        for (int tool : {0, -1, 16}) {
            RecordingCanvas canvas;
            StampValue(canvas, 10, 10, u"1012"_s, tool);
            QVERIFY(canvas.Lines().isEmpty());
        }
    }

    // Every degree label's anchor is a pixel of its graticule line on the installed base
    // map, so the line runs into the label.
    void labelsMeetTheGraticule()
    {
        RasterCanvas canvas;
        DrawParallels(canvas);
        DrawMeridians(canvas);
        ClipToMapFrame(canvas);
        const QImage &image = canvas.Image();
        const QRgb grey = MapPaletteColour(PalDarkGrey);
        const auto nearLine = [&](QPoint p) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (image.valid(p + QPoint(dx, dy)) && image.pixel(p + QPoint(dx, dy)) == grey)
                        return true;
            return false;
        };
        const QList<GraticuleLabel> longitudes = LongitudeLabels();
        QCOMPARE(longitudes.size(), 10);
        QCOMPARE(longitudes.first().text, u"100°"_s);
        QCOMPARE(longitudes.at(8).text, u"180°"_s);
        QCOMPARE(longitudes.last().text, u"170°"_s);
        for (const GraticuleLabel &label : longitudes)
            QVERIFY2(nearLine(label.anchor.toPoint()), qPrintable(label.text));
        const QList<GraticuleLabel> latitudes = LatitudeLabels();
        QCOMPARE(latitudes.size(), 3);
        for (const GraticuleLabel &label : latitudes)
            QVERIFY2(nearLine(label.anchor.toPoint()), qPrintable(label.text));
    }

    void eraserCursorPicture()
    {
        const QString path = SourceDir() + u"/data/MISC13.ICO"_s;
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("ico"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(qAlpha(image.pixel(5, 26)), 255); // the tip under the hot spot
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        const std::optional<QCursor> cursor = LoadEraserCursor(path);
        QVERIFY(cursor);
        QCOMPARE(cursor->hotSpot(), QPoint(5, 26));
        QVERIFY(!LoadEraserCursor(path + u".missing"_s));
    }
};

QTEST_MAIN(TestMapCore)
#include "test_map_core.moc"
