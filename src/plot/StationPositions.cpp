#include "plot/StationPositions.h"

#include "plot/PairReader.h"

namespace {
constexpr double kMarker = 999.0;

// Reads one section into slots; returns the error, if any.
std::optional<DataFileError> ReadSection(PairReader &reader, std::array<ObservationPoint, 57> &points,
                                         const QString &which)
{
    for (int j = 0;; ++j) {
        const std::optional<PairReader::Pair> pair = reader.Next();
        if (!pair)
            return reader.Error();
        if (pair->x == kMarker) {
            if (j < StationPositionTable::kRows)
                return reader.MakeError(DataFileError::Kind::UnexpectedEnd, pair->line,
                                        QStringLiteral("%1の位置が %2 件必要なところ %3 件しかありません")
                                            .arg(which)
                                            .arg(StationPositionTable::kRows)
                                            .arg(j));
            return std::nullopt;
        }
        if (j >= StationPositionTable::kSlots - 1)
            return reader.MakeError(DataFileError::Kind::OutOfRange, pair->line,
                                    QStringLiteral("%1の位置が 56 件を超えても区切り 999 がありません").arg(which));
        points[static_cast<std::size_t>(j)] = {static_cast<float>(pair->x), static_cast<float>(pair->y)};
    }
}
} // namespace

std::optional<DataFileError> StationPositionTable::Read(const QString &path, StationPositionTable &table)
{
    PairReader reader(path);
    if (!reader.IsOpen())
        return reader.Error();
    return Read(reader, table);
}

std::optional<DataFileError> StationPositionTable::Read(PairReader &reader, StationPositionTable &table)
{
    StationPositionTable read;
    // The user reads these in the error message.
    if (auto error = ReadSection(reader, read.main, QStringLiteral("観測地")))
        return error;
    if (auto error = ReadSection(reader, read.auxiliary, QStringLiteral("補助観測地")))
        return error;
    table = read;
    return std::nullopt;
}
