#include "plot/DataFileCache.h"

#include "plot/BaseMap.h"
#include "plot/MapCanvas.h"
#include "plot/StationPositions.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <vector>

namespace {

struct FileStamp
{
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const FileStamp &) const = default;
};

// The stamp of an existing file, or nothing: a missing file is never kept.
std::optional<FileStamp> StampOf(const QFileInfo &info)
{
    if (!info.isFile())
        return std::nullopt;
    return FileStamp{info.size(), info.lastModified()};
}

// One canvas operation as the base map issued it.
struct Operation
{
    enum Kind { Point, Line, Box, Circle, Fill } kind;
    float a = 0, b = 0, c = 0, d = 0, e = 0;
    QRgb colour = 0;
};

// Keeps the operations of a drawing for replaying them later on another canvas. The
// base map only writes, so reading a point gives black.
class CapturingCanvas : public MapCanvas
{
public:
    std::vector<Operation> operations;

    void SetPoint(float x, float y, QRgb colour) override
    {
        operations.push_back({Operation::Point, x, y, 0, 0, 0, colour});
    }
    QRgb Point(float, float) const override { return qRgb(0, 0, 0); }
    void Line(float x1, float y1, float x2, float y2, QRgb colour) override
    {
        operations.push_back({Operation::Line, x1, y1, x2, y2, 0, colour});
    }
    void FillBox(float x1, float y1, float x2, float y2, QRgb colour) override
    {
        operations.push_back({Operation::Box, x1, y1, x2, y2, 0, colour});
    }
    void Circle(float cx, float cy, float r, QRgb colour, float aspect) override
    {
        operations.push_back({Operation::Circle, cx, cy, r, aspect, 0, colour});
    }
    void SetFillMode(FillMode mode) override
    {
        operations.push_back({Operation::Fill, mode == FillMode::Solid ? 1.0f : 0.0f, 0, 0, 0, 0, 0});
    }
    // The pen is the target canvas's at replay time.
    void SetPenWidth(int) override {}
    int PenWidth() const override { return 1; }
};

void Replay(const std::vector<Operation> &operations, MapCanvas &canvas)
{
    for (const Operation &op : operations) {
        switch (op.kind) {
        case Operation::Point:
            canvas.SetPoint(op.a, op.b, op.colour);
            break;
        case Operation::Line:
            canvas.Line(op.a, op.b, op.c, op.d, op.colour);
            break;
        case Operation::Box:
            canvas.FillBox(op.a, op.b, op.c, op.d, op.colour);
            break;
        case Operation::Circle:
            canvas.Circle(op.a, op.b, op.c, op.colour, op.d);
            break;
        case Operation::Fill:
            canvas.SetFillMode(op.a != 0.0f ? MapCanvas::FillMode::Solid : MapCanvas::FillMode::Transparent);
            break;
        }
    }
}

struct BaseMapEntry
{
    FileStamp stamp;
    std::vector<Operation> operations;
    std::optional<DataFileError> error;
};

struct PositionsEntry
{
    FileStamp stamp;
    std::shared_ptr<StationPositionTable> table;
    std::optional<DataFileError> error;
};

QHash<QString, BaseMapEntry> &BaseMaps()
{
    static QHash<QString, BaseMapEntry> entries;
    return entries;
}

QHash<QString, PositionsEntry> &PositionTables()
{
    static QHash<QString, PositionsEntry> entries;
    return entries;
}

} // namespace

std::optional<DataFileError> DrawBaseMapCached(MapCanvas &canvas, const QString &japanMapPath)
{
    const QFileInfo info(japanMapPath);
    const std::optional<FileStamp> stamp = StampOf(info);
    if (!stamp)
        return DrawBaseMap(canvas, japanMapPath);
    const QString key = info.absoluteFilePath();
    auto it = BaseMaps().find(key);
    if (it == BaseMaps().end() || it->stamp != *stamp) {
        CapturingCanvas capture;
        BaseMapEntry entry{*stamp, {}, DrawBaseMap(capture, japanMapPath)};
        entry.operations = std::move(capture.operations);
        it = BaseMaps().insert(key, std::move(entry));
    }
    Replay(it->operations, canvas);
    // The error names the path as this caller gave it.
    std::optional<DataFileError> error = it->error;
    if (error)
        error->file = japanMapPath;
    return error;
}

std::optional<DataFileError> ReadStationPositionsCached(const QString &path, StationPositionTable &table)
{
    const QFileInfo info(path);
    const std::optional<FileStamp> stamp = StampOf(info);
    if (!stamp)
        return StationPositionTable::Read(path, table);
    const QString key = info.absoluteFilePath();
    auto it = PositionTables().find(key);
    if (it == PositionTables().end() || it->stamp != *stamp) {
        auto read = std::make_shared<StationPositionTable>();
        PositionsEntry entry{*stamp, read, StationPositionTable::Read(path, *read)};
        it = PositionTables().insert(key, std::move(entry));
    }
    std::optional<DataFileError> error = it->error;
    if (error) {
        error->file = path;
        return error;
    }
    table = *it->table;
    return std::nullopt;
}

void ClearDataFileCache()
{
    BaseMaps().clear();
    PositionTables().clear();
}
