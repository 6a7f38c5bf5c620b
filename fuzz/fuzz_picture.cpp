// Any bytes as a companion picture: the check that takes only a complete bitmap of
// sane size. Whatever it accepts must decode to a picture of at most the largest side.
#include "document/CompanionPicture.h"

#include <QImage>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (!IsCompleteBitmap(bytes))
        return 0;
    const QImage image = QImage::fromData(bytes, "BMP");
    if (image.isNull() || image.width() > kMaxPictureSide || image.height() > kMaxPictureSide) {
        std::fprintf(stderr, "fuzz_picture: an accepted picture does not decode to a sane size\n");
        std::abort();
    }
    return 0;
}
