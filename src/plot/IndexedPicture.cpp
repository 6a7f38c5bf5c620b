#include "plot/IndexedPicture.h"

#include <QList>
#include <array>
#include <cstring>

QImage IndexedIfFewColours(const QImage &image)
{
    const QImage source = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(source.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    QRgb last = 0;
    uchar lastIndex = 0;
    bool haveLast = false;
    // Opaque colours only, so 0 marks an empty slot.
    std::array<QRgb, 64> seen{};
    std::array<uchar, 64> seenIndex{};
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        const int width = source.width();
        int x = 0;
        while (x < width) {
            const QRgb colour = in[x] | 0xff000000u;
            if (!haveLast || colour != last) {
                // A map has a handful of colours and changes colour every few pixels: a
                // small hash of the ones seen spares a search of the table at each change.
                const std::size_t slot = (colour * 0x9e3779b1u) >> 26;
                qsizetype at = 0;
                if (seen[slot] == colour) {
                    at = seenIndex[slot];
                } else {
                    at = table.indexOf(colour);
                    if (at < 0) {
                        if (table.size() == 256)
                            return image;
                        table.append(colour);
                        at = table.size() - 1;
                    }
                    seen[slot] = colour;
                    seenIndex[slot] = static_cast<uchar>(at);
                }
                last = colour;
                lastIndex = static_cast<uchar>(at);
                haveLast = true;
            }
            // Neighbouring pixels are mostly the same colour: find the run, then fill it.
            int end = x + 1;
            // Four at a time while the run lasts, without a branch per pixel.
            while (end + 4 <= width &&
                   (((in[end] ^ last) | (in[end + 1] ^ last) | (in[end + 2] ^ last) | (in[end + 3] ^ last)) &
                    0x00ffffffu) == 0)
                end += 4;
            while (end < width && (in[end] | 0xff000000u) == last)
                ++end;
            std::memset(out + x, lastIndex, std::size_t(end - x));
            x = end;
        }
    }
    indexed.setColorTable(table);
    return indexed;
}
