#include "mapwin/MapPicture.h"

#include "document/Workspace.h"
#include "mapwin/PictureFile.h"
#include "plot/RasterCanvas.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>

PlotFiles MapPicture::Files() const
{
    return {m_ws.folders.DataFile(QStringLiteral("JAPANMAP.DAT")),
            m_ws.folders.DataFile(QStringLiteral("OBSV_PT2.DAT"))};
}

QString MapPicture::Load()
{
    const QString path = m_ws.folders.WorkPicturePath();
    QImage &image = m_canvas.Image();
    const QSize size = image.isNull() ? kCanvasPixels : image.size();

    // The content decides the format: the work file is a bitmap under a .JPG name.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage loaded = reader.read();

    QImage fresh(size, QImage::Format_RGB32);
    fresh.fill(qRgb(0, 0, 0));
    if (!loaded.isNull()) {
        loaded = loaded.convertToFormat(QImage::Format_RGB32);
        QPainter painter(&fresh);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, loaded);
    }
    image = fresh;
    m_canvas.TakeDirtyRect();
    if (loaded.isNull())
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reader.errorString());
    return {};
}

PlotResult MapPicture::Plot(qint16 mode)
{
    return PlotWeatherMap(m_canvas, m_ws.document, Files(), mode, m_ws.values.DrawingColour);
}

QString MapPicture::Store()
{
    Plot(0);
    if (const QString err = m_ws.folders.EnsureWorkFolders(); !err.isEmpty())
        return err;
    return WriteBitmapAtomically(m_canvas.Image(), m_ws.folders.WorkPicturePath());
}
