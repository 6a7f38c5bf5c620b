#include "mapwin/MapPicture.h"

#include "document/AtomicFile.h"
#include "document/BoundedRead.h"
#include "document/CompanionPicture.h"
#include "document/Workspace.h"
#include "plot/RasterCanvas.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

PlotFiles MapPicture::Files() const
{
    return {m_ws.folders.DataFile(QStringLiteral("JAPANMAP.DAT")),
            m_ws.folders.DataFile(QStringLiteral("OBSV_PT2.DAT"))};
}

MapPicture::FileStamp MapPicture::StampOfWorkFile() const
{
    const QString path = m_ws.folders.WorkPicturePath();
    const QFileInfo info(path);
    FileStamp stamp{info.exists(), info.size(), info.lastModified(), 0};
#ifdef Q_OS_UNIX
    // Every atomic write makes a new file: its node number tells two writes apart even
    // within one tick of the modification time.
    struct stat status;
    if (stamp.exists && ::stat(QFile::encodeName(path).constData(), &status) == 0)
        stamp.node = quint64(status.st_ino);
#endif
    return stamp;
}

QString MapPicture::Load()
{
    const QString path = m_ws.folders.WorkPicturePath();
    QImage &image = m_canvas.Image();
    const FileStamp stamp = StampOfWorkFile();
    m_foundNewFile = !(stamp == m_known);
    m_hasPlot = false; // the canvas gets the bare picture
    if (!m_unwritten.isNull()) {
        if (stamp == m_unwrittenOver) {
            m_foundNewFile = false;
            image = m_unwritten;
            Write(m_unwritten); // still failing: kept for the next time
            m_canvas.TakeDirtyRect();
            return {};
        }
        m_unwritten = QImage(); // the file was replaced since: it wins
    }
    const QSize size = image.isNull() ? kCanvasPixels : image.size();
    if (stamp.node != 0 && stamp == m_known && !m_inFile.isNull() && m_inFile.size() == size) {
        // The file is the one this picture wrote or read last: its pixels are at hand.
        image = m_inFile;
        m_canvas.TakeDirtyRect();
        return {};
    }

    // Read with a limit and from regular files only: a FIFO or device in its place must
    // not hang the window, nor a huge file fill the memory.
    const BoundedRead file = ReadFileAtMost(path, kMaxPictureBytes);
    QString readError = file.error;
    QImage loaded;
    if (file.outcome == BoundedRead::TooLarge) {
        readError = QStringLiteral("larger than %1 bytes, not a picture").arg(kMaxPictureBytes);
    } else if (file.outcome == BoundedRead::Read) {
        // The content decides the format: the work file is a bitmap under a .JPG name.
        QBuffer buffer;
        buffer.setData(file.bytes);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        loaded = reader.read();
        readError = reader.errorString();
    }

    if (!loaded.isNull() && loaded.size() == size) {
        // The usual case, the picture this window stored: taken as it is.
        image = loaded.convertToFormat(QImage::Format_RGB32);
    } else {
        QImage fresh(size, QImage::Format_RGB32);
        fresh.fill(qRgb(0, 0, 0));
        if (!loaded.isNull()) {
            QPainter painter(&fresh);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, loaded.convertToFormat(QImage::Format_RGB32));
        }
        image = fresh;
    }
    m_canvas.TakeDirtyRect();
    m_known = stamp;
    m_inFile = loaded.isNull() ? QImage() : image;
    if (loaded.isNull())
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), readError);
    return {};
}

PlotResult MapPicture::Plot(qint16 mode)
{
    if (mode == 0) {
        const bool stale = m_hasPlot && !(m_plotted == m_ws.document);
        m_hasPlot = false;
        // Erasing what the changed document would draw instead would black out hand
        // drawing where nothing was plotted.
        if (stale)
            return PlotWeatherMap(m_canvas, m_plotted, Files(), 0, m_ws.values.DrawingColour);
        return PlotWeatherMap(m_canvas, m_ws.document, Files(), 0, m_ws.values.DrawingColour);
    }
    const PlotResult result = PlotWeatherMap(m_canvas, m_ws.document, Files(), mode, m_ws.values.DrawingColour);
    m_plotted = m_ws.document; // as the pass left it (it completes short pressures)
    m_hasPlot = true;
    return result;
}

QString MapPicture::Store()
{
    Plot(0);
    return Write(m_canvas.Image());
}

QString MapPicture::Write(const QImage &image)
{
    QString err = m_ws.folders.EnsureWorkFolders();
    if (err.isEmpty())
        // Not synced: a save and the recovery pair keep the drawing durably, and a start
        // never takes the work picture as it is.
        err = WriteImageAtomically(image, m_ws.folders.WorkPicturePath(), "BMP", -1, Durability::NotDurable);
    if (err.isEmpty()) {
        m_unwritten = QImage();
        m_known = StampOfWorkFile();
        m_inFile = image;
    } else if (&image != &m_unwritten) {
        m_unwritten = image.copy();
        m_unwrittenOver = StampOfWorkFile();
    }
    return err;
}
