#include "plot/IndexedPicture.h"

#include <QList>

QImage IndexedIfFewColours(const QImage &image)
{
    const QImage source = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(source.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    QRgb last = 0;
    uchar lastIndex = 0;
    bool haveLast = false;
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb colour = in[x] | 0xff000000u;
            // Neighbouring pixels are mostly the same colour.
            if (!haveLast || colour != last) {
                qsizetype at = table.indexOf(colour);
                if (at < 0) {
                    if (table.size() == 256)
                        return image;
                    table.append(colour);
                    at = table.size() - 1;
                }
                last = colour;
                lastIndex = static_cast<uchar>(at);
                haveLast = true;
            }
            out[x] = lastIndex;
        }
    }
    indexed.setColorTable(table);
    return indexed;
}
