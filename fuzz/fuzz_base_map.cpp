// Any bytes as the base map file: the reader and the drawing of the coastline,
// graticule and clip boxes on the real raster canvas. No crash, no sanitizer finding;
// a failure is a returned error naming a line of the file.
#include "plot/BaseMap.h"
#include "plot/PairReader.h"
#include "plot/RasterCanvas.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // One canvas for the whole run: clearing a fresh one would cost more than the read.
    static RasterCanvas canvas;
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    PairReader reader(QStringLiteral("JAPANMAP.DAT"), text);
    const std::optional<DataFileError> error = DrawBaseMap(canvas, reader);
    if (error && error->line < 1) {
        std::fprintf(stderr, "fuzz_base_map: an error without a line\n");
        std::abort();
    }
    return 0;
}
