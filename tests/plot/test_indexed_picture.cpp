// Pictures with few colours get a colour table, the pixels unchanged; many colours stay as they are.
#include "plot/IndexedPicture.h"

#include <QTest>

class TestIndexedPicture : public QObject
{
    Q_OBJECT
private slots:
    void colours_data()
    {
        QTest::addColumn<int>("colours");
        QTest::addColumn<bool>("indexed");
        QTest::newRow("one") << 1 << true;
        QTest::newRow("a map's sixteen") << 16 << true;
        QTest::newRow("256") << 256 << true;
        QTest::newRow("257") << 257 << false;
    }
    void colours()
    {
        QFETCH(int, colours);
        QFETCH(bool, indexed);
        QImage image(40, 20, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((y * 40 + x) % colours, 7, (y * 40 + x) % colours / 2));
        const QImage result = IndexedIfFewColours(image);
        QCOMPARE(result.format() == QImage::Format_Indexed8, indexed);
        QCOMPARE(result.convertToFormat(QImage::Format_RGB32), image);
    }

    // Runs of one colour, shorter and longer than what is compared at once, ending at
    // any place of a line; the alpha byte of a pixel plays no part in its colour.
    void runs_data()
    {
        QTest::addColumn<int>("run");
        for (const int run : {1, 3, 4, 5, 8, 17, 61})
            QTest::newRow(qPrintable(QString::number(run))) << run;
    }
    void runs()
    {
        QFETCH(int, run);
        QImage image(61, 7, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int colour = ((x + y) / run) % 5;
                line[x] = qRgb(40 * colour, 128, 0) & (x % 3 == 0 ? 0x00ffffffu : 0xffffffffu);
            }
        }
        const QImage result = IndexedIfFewColours(image);
        QCOMPARE(result.format(), QImage::Format_Indexed8);
        QCOMPARE(result.colorCount(), qMin(5, (60 + 6) / run + 1));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(result.pixel(x, y), image.pixel(x, y) | 0xff000000u);
    }
};

QTEST_MAIN(TestIndexedPicture)
#include "test_indexed_picture.moc"
