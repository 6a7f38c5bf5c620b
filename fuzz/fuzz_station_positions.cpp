// Any bytes as the station position file: either a full table or an error naming a
// line of the file, and a failed read leaves the table as it was.
#include "plot/PairReader.h"
#include "plot/StationPositions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "fuzz_station_positions: %s\n", what);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    PairReader reader(QStringLiteral("OBSV_PT2.DAT"), text);
    StationPositionTable table;
    table.main[0] = {-1.0f, -1.0f};
    const std::optional<DataFileError> error = StationPositionTable::Read(reader, table);
    if (error) {
        if (error->line < 1)
            Fail("an error without a line");
        if (table.main[0].x != -1.0f)
            Fail("a failed read changed the table");
    }
    return 0;
}
