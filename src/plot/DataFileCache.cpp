#include "plot/DataFileCache.h"

#include "plot/BaseMap.h"
#include "plot/MapCanvas.h"
#include "plot/RasterCanvas.h"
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

// The base map as pixels of a raster canvas of one size: every pixel its operations
// write, with the colour it ends with. Replaying these is what drawing the operations
// does to any canvas of that size with a 1-pixel pen, since they never read the canvas.
struct BaseMapPixels
{
    QSize size;
    std::vector<qsizetype> offsets; // y * width + x
    std::vector<QRgb> colours;
    QRect bounds;
};

BaseMapPixels Rasterize(const std::vector<Operation> &operations, QSize size)
{
    // Drawn over two backgrounds that no operation uses: a pixel that differs from its
    // background in either was written.
    const QRgb first = qRgb(1, 2, 3);
    const QRgb second = qRgb(3, 2, 1);
    RasterCanvas a(size);
    a.Image().fill(first);
    RasterCanvas b(size);
    b.Image().fill(second);
    Replay(operations, a);
    Replay(operations, b);
    BaseMapPixels pixels{size, {}, {}, {}};
    for (int y = 0; y < size.height(); ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.Image().constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.Image().constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (rowA[x] != first || rowB[x] != second) {
                pixels.offsets.push_back(qsizetype(y) * size.width() + x);
                pixels.colours.push_back(rowA[x]);
                pixels.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return pixels;
}

struct BaseMapEntry
{
    FileStamp stamp;
    std::vector<Operation> operations;
    std::optional<DataFileError> error;
    std::optional<BaseMapPixels> pixels; // for the last raster canvas size drawn on
};

// Draws the entry onto canvas: as pixels on a plain raster canvas, else operation by operation.
void DrawEntry(BaseMapEntry &entry, MapCanvas &canvas)
{
    auto *raster = dynamic_cast<RasterCanvas *>(&canvas);
    if (!raster || raster->PenWidth() != 1 || raster->XorMode() || raster->Dotted() ||
        raster->Image().format() != QImage::Format_RGB32 ||
        raster->Image().bytesPerLine() != qsizetype(raster->Image().width()) * 4) {
        Replay(entry.operations, canvas);
        return;
    }
    QImage &image = raster->Image();
    if (!entry.pixels || entry.pixels->size != image.size())
        entry.pixels = Rasterize(entry.operations, image.size());
    auto *bits = reinterpret_cast<QRgb *>(image.bits());
    const std::vector<qsizetype> &offsets = entry.pixels->offsets;
    const std::vector<QRgb> &colours = entry.pixels->colours;
    for (std::size_t i = 0; i < offsets.size(); ++i)
        bits[offsets[i]] = colours[i];
    raster->MarkChanged(entry.pixels->bounds);
    // The fill mode the operations leave behind.
    for (auto op = entry.operations.rbegin(); op != entry.operations.rend(); ++op) {
        if (op->kind == Operation::Fill) {
            raster->SetFillMode(op->a != 0.0f ? MapCanvas::FillMode::Solid : MapCanvas::FillMode::Transparent);
            break;
        }
    }
}

struct PositionsEntry
{
    FileStamp stamp;
    std::shared_ptr<StationPositionTable> table;
    std::optional<DataFileError> error;
};

bool g_caching = true;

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
    if (!g_caching)
        return DrawBaseMap(canvas, japanMapPath);
    const QFileInfo info(japanMapPath);
    const std::optional<FileStamp> stamp = StampOf(info);
    if (!stamp)
        return DrawBaseMap(canvas, japanMapPath);
    const QString key = info.absoluteFilePath();
    auto it = BaseMaps().find(key);
    if (it == BaseMaps().end() || it->stamp != *stamp) {
        CapturingCanvas capture;
        BaseMapEntry entry{*stamp, {}, DrawBaseMap(capture, japanMapPath), std::nullopt};
        entry.operations = std::move(capture.operations);
        it = BaseMaps().insert(key, std::move(entry));
    }
    DrawEntry(*it, canvas);
    // The error names the path as this caller gave it.
    std::optional<DataFileError> error = it->error;
    if (error)
        error->file = japanMapPath;
    return error;
}

std::optional<DataFileError> ReadStationPositionsCached(const QString &path, StationPositionTable &table)
{
    if (!g_caching)
        return StationPositionTable::Read(path, table);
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

void SetDataFileCaching(bool on)
{
    g_caching = on;
    if (!on)
        ClearDataFileCache();
}
