#include "analysis/AnalysisPainter.h"
#include "analysis/MapCheck.h"
#include "analysis/PressureAnalysis.h"
#include "document/DocumentFile.h"
#include "document/WeatherDocument.h"
#include "plot/MapGeometry.h"
#include "support/TestFiles.h"

#include <QPainter>
#include <QTest>

// The overlay painted over a map: in its own colour, inside the map frame, off the Mt. Fuji box.
namespace {

QImage Paint(const PressureAnalysis &analysis, double zoom, const AnalysisLayers &layers = {})
{
    QImage image(QSize(int(800 * zoom), int(540 * zoom)), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    PaintAnalysis(painter, analysis, QTransform::fromScale(kPixelsPerUnitX * zoom, kPixelsPerUnitY * zoom), layers);
    return image;
}

// Pixels that are not black in the rectangle (device pixels).
int Lit(const QImage &image, const QRect &rect)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += (image.pixel(x, y) & 0xffffffu) != 0 ? 1 : 0;
    return n;
}

int Exactly(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

} // namespace

class TestAnalysisPainter : public QObject
{
    Q_OBJECT
    PressureAnalysis m_analysis;

private slots:
    void initTestCase()
    {
        WeatherDocument doc;
        QCOMPARE(ReadDocumentData(doc, SourceDir() + "/data/examples/winter.nbf").outcome, ReadResult::Read);
        m_analysis = AnalysePressure(doc);
        QVERIFY(m_analysis.IsUsable());
    }

    void clippedToTheMap_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }
    void clippedToTheMap()
    {
        QFETCH(double, zoom);
        // The sample's analysis with lines and a mark through the Mt. Fuji box and beyond
        // the frame's right and bottom edges.
        PressureAnalysis analysis = m_analysis;
        for (const QPolygonF &line : {QPolygonF({{250, 200}, {400, 200}}), QPolygonF({{330, 150}, {330, 300}}),
                                      QPolygonF({{200, 100}, {400, 100}})}) {
            Isobar isobar;
            isobar.hPa = 1012;
            isobar.thick = true;
            isobar.map = line;
            isobar.bounds = line.boundingRect();
            analysis.isobars.push_back(isobar);
        }
        PressureCentreMark mark;
        mark.map = QPointF(325, 195);
        analysis.extrema.push_back(mark);
        const QImage image = Paint(analysis, zoom);
        QVERIFY(Exactly(image, kAnalysisColour) > 1000 * zoom);
        auto pixels = [&](double x, double y) {
            return QPoint(int(std::ceil(x * kPixelsPerUnitX * zoom)), int(std::ceil(y * kPixelsPerUnitY * zoom)));
        };
        // Nothing right of or below the frame, nothing in the Mt. Fuji box.
        const QPoint corner = pixels(double(kFrameRight), double(kFrameBottom));
        QCOMPARE(Lit(image, QRect(QPoint(corner.x() + 1, 0), QPoint(image.width() - 1, image.height() - 1))), 0);
        QCOMPARE(Lit(image, QRect(QPoint(0, corner.y() + 1), QPoint(image.width() - 1, image.height() - 1))), 0);
        QCOMPARE(Lit(image, QRect(pixels(307.5, 174.0), corner)), 0);
    }

    void layers()
    {
        // Isobars alone, marks alone, and nothing: each layer paints only itself.
        const QImage all = Paint(m_analysis, 1.0);
        const QImage isobars = Paint(m_analysis, 1.0, {.isobars = true, .extrema = false});
        const QImage marks = Paint(m_analysis, 1.0, {.isobars = false, .extrema = true});
        const QImage none = Paint(m_analysis, 1.0, {.isobars = false, .extrema = false});
        QCOMPARE(Lit(none, none.rect()), 0);
        QVERIFY(Lit(isobars, isobars.rect()) > 5000);
        QVERIFY(Lit(marks, marks.rect()) > 50);
        QVERIFY(Lit(marks, marks.rect()) < 2000);
        // The L of the deep low sits at its place.
        for (const PressureCentreMark &m : m_analysis.extrema) {
            const QPoint at(int(m.map.x() * kPixelsPerUnitX), int(m.map.y() * kPixelsPerUnitY));
            if (QRect(0, 0, 700, 400).contains(at))
                QVERIFY(Lit(marks, QRect(at - QPoint(8, 8), at + QPoint(8, 8))) > 10);
        }
        QVERIFY(Lit(all, all.rect()) >= Lit(isobars, isobars.rect()));
    }

    // No label covers another (the sample has crowded places): of two isobars labelled at
    // the same place, one keeps its label; the centres' marks come first.
    void labelsDoNotOverlap()
    {
        PressureAnalysis analysis = m_analysis;
        const QTransform toPixels = QTransform::fromScale(kPixelsPerUnitX, kPixelsPerUnitY);
        const std::size_t alone = AnalysisLabelBoxes(analysis, toPixels).size();
        QVERIFY(alone > analysis.extrema.size() * 2);
        for (const Isobar &isobar : m_analysis.isobars) {
            if (!isobar.labelled)
                continue;
            analysis.isobars.push_back(isobar);
        }
        const std::vector<QRectF> boxes = AnalysisLabelBoxes(analysis, toPixels);
        QCOMPARE(boxes.size(), alone);
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                QVERIFY(!boxes[a].intersects(boxes[b]));
        // A label on a centre's mark gives way to the mark.
        if (!m_analysis.extrema.empty()) {
            PressureAnalysis onMark = m_analysis;
            Isobar isobar;
            isobar.hPa = 1000;
            isobar.labelled = true;
            const QPointF at = m_analysis.extrema.front().map;
            isobar.label = QLineF(at - QPointF(6, 0), at + QPointF(6, 0));
            onMark.isobars.insert(onMark.isobars.begin(), isobar);
            QCOMPARE(AnalysisLabelBoxes(onMark, toPixels).size(), AnalysisLabelBoxes(m_analysis, toPixels).size());
        }
    }

    void findings()
    {
        MapCheck check;
        PairFinding pair;
        pair.segment = QLineF(100, 100, 150, 120);
        check.pairs.push_back(pair);
        WindFinding wind;
        wind.map = QPointF(200, 60);
        check.winds.push_back(wind);
        QImage image(800, 540, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        PaintMapCheck(painter, check, QTransform::fromScale(kPixelsPerUnitX, kPixelsPerUnitY));
        painter.end();
        QVERIFY(Exactly(image, kFindingColour) > 50);
        // The segment's middle and the ring round the station.
        const QPoint middle(int(125 * kPixelsPerUnitX), int(110 * kPixelsPerUnitY));
        QVERIFY(Lit(image, QRect(middle - QPoint(2, 2), middle + QPoint(2, 2))) > 0);
        const QPoint station(int(200 * kPixelsPerUnitX), int(60 * kPixelsPerUnitY));
        QCOMPARE(Lit(image, QRect(station - QPoint(3, 3), station + QPoint(3, 3))), 0); // inside the ring
        QVERIFY(Lit(image, QRect(station - QPoint(11, 11), station + QPoint(11, 11))) > 20);
    }
};

QTEST_MAIN(TestAnalysisPainter)
#include "test_analysis_painter.moc"
