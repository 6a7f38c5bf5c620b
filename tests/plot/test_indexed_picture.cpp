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
};

QTEST_MAIN(TestIndexedPicture)
#include "test_indexed_picture.moc"
