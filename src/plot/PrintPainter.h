#pragma once

#include "plot/PrintLayout.h"

#include <QString>

class QImage;
class QPageLayout;
class QPagedPaintDevice;

// Paints print-outs on a paged device (a printer, a PDF writer): text lines from the top
// margin down, a new page when a line does not fit, and pictures fitted to the page.
namespace PrintPainter {
// The font family of the print-outs: a Japanese gothic, as on the screen.
QString FontFamily();

// The page of the text print-outs: A4 landscape, where the widest table (the station
// sheet, 150 columns at 9 points) fits, with 15 mm margins.
QPageLayout TextPageLayout();

// Paints lines onto device, which must not be painted on yet; the device's page layout gives
// the margins. Returns an empty text, or why the device could not be painted on.
QString PaintLines(QPagedPaintDevice &device, const PrintLines &lines);

// Paints picture as large as it fits on one page, keeping its proportions, at the top left
// of the printable area. Returns an empty text, or why the device could not be painted on.
QString PaintFittedPicture(QPagedPaintDevice &device, const QImage &picture);
} // namespace PrintPainter
