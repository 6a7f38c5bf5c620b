#include "mapwin/ui/EraserCursor.h"

#include <QImageReader>
#include <QPixmap>

namespace {
// The tip of the eraser in the 32 x 32 picture drawn by tools/cursor/eraser_cursor.py (its
// pixel map marks the spot).
constexpr int kHotSpotX = 5;
constexpr int kHotSpotY = 26;
} // namespace

std::optional<QCursor> LoadEraserCursor(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // A picture of another size keeps the tip at the same place relative to its size.
    const int x = kHotSpotX * image.width() / 32;
    const int y = kHotSpotY * image.height() / 32;
    return QCursor(QPixmap::fromImage(image), x, y);
}
