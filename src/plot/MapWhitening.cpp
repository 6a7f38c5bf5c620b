#include "plot/MapWhitening.h"

#include <QImage>

// The map print whitens the whole canvas while the user waits: let the compiler use wide
// registers for this one loop, whatever the build's optimisation level.
#if defined(__GNUC__) && !defined(__clang__)
#define NIMBORA_VECTORISE __attribute__((optimize("O3")))
#else
#define NIMBORA_VECTORISE
#endif

NIMBORA_VECTORISE void WhitenMap(QImage &image)
{
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_RGB32);
    constexpr QRgb kWhite = 0xffffffffu;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const int width = image.width();
        // Without a branch, so the compiler can do several pixels at once.
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            line[x] = (pixel & 0x00ffffffu) == 0 ? kWhite : pixel;
        }
    }
}
