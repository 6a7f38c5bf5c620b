#include "cli/PlotCommands.h"

#include "cli/CliCommands.h"
#include "cli/CliOptions.h"
#include "document/AtomicFile.h"
#include "document/CompanionPicture.h"
#include "document/DocumentReader.h"
#include "document/SharedValues.h"
#include "document/WeatherDocument.h"
#include "plot/IndexedPicture.h"
#include "plot/MapGeometry.h"
#include "plot/PlotWeatherMap.h"
#include "plot/RasterCanvas.h"
#include "plot/RecordingCanvas.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <cstring>
#include <vector>

namespace {

int Usage(QTextStream &err, const QString &reason)
{
    err << "nimbora-cli: " << reason << " (see nimbora-cli --help)\n";
    return kExitUnusable;
}

int DataFileFailed(const PlotResult &r, QTextStream &err)
{
    err << "nimbora-cli: " << r.Message() << "\n";
    return kExitUnusable;
}

// The image as one PDF page the size of the map at 96 dots per inch, without margins.
QByteArray PdfBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(96);
    pdf.setPageSize(QPageSize(QSizeF(image.width() * 72.0 / 96.0, image.height() * 72.0 / 96.0), QPageSize::Point,
                              QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    // The map is one-pixel lines in exact colours: keep it lossless, not JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRect(QPoint(0, 0), image.size()), image);
    painter.end();
    return bytes;
}

// Copies an opaque picture of the formats a bitmap file is read into onto the top left
// of image (RGB32, at least as large), with the pixels the painter would give: the
// painter converts such a picture on worker threads, whose start and end cost a
// one-shot command more than the copy. False, with image untouched, for any other
// picture.
bool CopyOpaquePicture(const QImage &picture, QImage &image)
{
    const int width = picture.width();
    const int height = picture.height();
    switch (picture.format()) {
    case QImage::Format_RGB32:
        for (int y = 0; y < height; ++y) {
            const auto *in = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                out[x] = in[x] | 0xff000000u;
        }
        return true;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8: {
        const QList<QRgb> table = picture.colorTable();
        for (const QRgb colour : table) {
            if (qAlpha(colour) != 255)
                return false;
        }
        const bool msbFirst = picture.format() == QImage::Format_Mono;
        const bool bytes = picture.format() == QImage::Format_Indexed8;
        // Every index must name a colour before anything is written.
        const bool fullTable = table.size() >= (bytes ? 256 : 2);
        for (int y = 0; y < height && !fullTable; ++y) {
            const uchar *in = picture.constScanLine(y);
            for (int x = 0; x < width; ++x) {
                const int index = bytes ? in[x] : (in[x >> 3] >> (msbFirst ? 7 - (x & 7) : (x & 7))) & 1;
                if (index >= table.size())
                    return false;
            }
        }
        const QRgb *colours = table.constData();
        std::vector<QRgb> patterns;
        for (int y = 0; y < height; ++y) {
            const uchar *in = picture.constScanLine(y);
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            if (bytes) {
                for (int x = 0; x < width; ++x)
                    out[x] = colours[in[x]];
                continue;
            }
            // Eight pixels to a byte, each byte's eight colours made once.
            if (patterns.empty()) {
                patterns.resize(256 * 8);
                for (int value = 0; value < 256; ++value)
                    for (int bit = 0; bit < 8; ++bit)
                        patterns[std::size_t(value * 8 + bit)] = colours[(value >> (msbFirst ? 7 - bit : bit)) & 1];
            }
            const int whole = width / 8;
            for (int i = 0; i < whole; ++i)
                std::memcpy(out + 8 * i, &patterns[std::size_t(in[i]) * 8], 8 * sizeof(QRgb));
            for (int x = whole * 8; x < width; ++x)
                out[x] = colours[(in[x >> 3] >> (msbFirst ? 7 - (x & 7) : (x & 7))) & 1];
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace

bool ReadDocument(const QString &path, WeatherDocument &doc, QTextStream &err)
{
    const ReadResult r = ReadDocumentData(doc, path);
    switch (r.outcome) {
    case ReadResult::Read:
        return true;
    case ReadResult::VersionWarning:
        err << r.message << "\n";
        return true;
    case ReadResult::OpenFailed:
        err << "nimbora-cli: cannot read " << QDir::toNativeSeparators(path) << ": " << r.detail << "\n";
        return false;
    case ReadResult::Malformed:
    case ReadResult::PictureFailed:
        err << "nimbora-cli: " << r.detail << "\n";
        return false;
    }
    return false;
}

QString WriteImageFile(const QImage &image, const QString &output)
{
    if (QFileInfo(output).suffix().toLower() == QLatin1String("png"))
        // Light compression (zlib level 3): a sixth fewer instructions for the whole render
        // than level 4, and the file still smaller than the full-colour picture was.
        return WriteImageAtomically(IndexedIfFewColours(image), output, "PNG", 60);
    const QByteArray pdf = PdfBytes(image);
    if (pdf.isEmpty())
        return QStringLiteral("cannot make the PDF");
    return WriteFileAtomically(output, pdf);
}

PlotFiles DataFilesIn(const QString &dir)
{
    return {QDir(dir).filePath(QStringLiteral("JAPANMAP.DAT")), QDir(dir).filePath(QStringLiteral("OBSV_PT2.DAT"))};
}

QImage MapBackground(const WeatherDocument &doc, const QString &documentPath)
{
    QImage picture;
    const CompanionPicture companion = LoadCompanionPicture(doc.PicturePath, documentPath);
    if (companion.IsFound())
        picture.loadFromData(companion.bytes, "BMP");
    const QSize size = kCanvasPixels.expandedTo(picture.size());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    if (!picture.isNull() && !CopyOpaquePicture(picture, image)) {
        QPainter p(&image);
        p.drawImage(0, 0, picture);
    }
    return image;
}

int RunTrace(const QStringList &args, const QString &dataFolder, QTextStream &out, QTextStream &err)
{
    const CliOptions o = CliOptions::Parse(args, dataFolder, {.erase = true});
    if (!o.error.isEmpty())
        return Usage(err, o.error);
    WeatherDocument doc;
    if (!ReadDocument(o.document, doc, err))
        return kExitUnusable;

    // Broken data files are reported before anything is written, as then nothing is drawn.
    const PlotFiles files = DataFilesIn(o.dataDir);
    if (const auto error = CheckDataFiles(files)) {
        err << "nimbora-cli: " << error->ToString() << "\n";
        return kExitUnusable;
    }
    // Each line is written as it is drawn: a long pass is never held in memory.
    RecordingCanvas canvas([&out](const QString &line) { out << line << '\n'; });
    const PlotResult r = PlotWeatherMap(canvas, doc, files, o.erase ? 0 : 1, kDrawingColour);
    if (r.status == PlotResult::DataFileFailed)
        return DataFileFailed(r, err);
    if (r.status == PlotResult::Stopped) {
        if (!o.erase)
            out << "message " << r.Message() << '\n';
        return kExitInvalid;
    }
    return kExitOk;
}

int RunCheck(const QStringList &args, const QString &dataFolder, QTextStream &out, QTextStream &err)
{
    const CliOptions o = CliOptions::Parse(args, dataFolder, {.all = true});
    if (!o.error.isEmpty())
        return Usage(err, o.error);
    WeatherDocument doc;
    if (!ReadDocument(o.document, doc, err))
        return kExitUnusable;

    const PlotResult r = CheckWeatherMap(doc, DataFilesIn(o.dataDir), o.all);
    if (r.status == PlotResult::DataFileFailed)
        return DataFileFailed(r, err);
    if (r.status == PlotResult::Completed) {
        out << "OK\n";
        return kExitOk;
    }
    if (!o.all) {
        out << r.Message() << '\n';
    } else {
        // Tab-separated: the column headers hold spaces of their own.
        for (const PlotProblem &p : r.problems)
            out << p.sheet << '\t' << p.row << '\t' << p.column << '\t' << p.message << '\n';
    }
    return kExitInvalid;
}

int RunRender(const QStringList &args, const QString &dataFolder, QTextStream &out, QTextStream &err)
{
    Q_UNUSED(out);
    const CliOptions o = CliOptions::Parse(args, dataFolder, {.output = true});
    if (!o.error.isEmpty())
        return Usage(err, o.error);
    const QString suffix = QFileInfo(o.output).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("pdf"))
        return Usage(err, QStringLiteral("OUTPUT must end in .png or .pdf"));
    WeatherDocument doc;
    if (!ReadDocument(o.document, doc, err))
        return kExitUnusable;
    return WritePlottedMap(doc, o.document, o.dataDir, o.output, err);
}

int WritePlottedMap(WeatherDocument &doc, const QString &documentPath, const QString &dataDir, const QString &output,
                    QTextStream &err, const std::function<void(QImage &)> &paintOver)
{
    RasterCanvas canvas(MapBackground(doc, documentPath));
    const PlotResult r = PlotWeatherMap(canvas, doc, DataFilesIn(dataDir), 1, kDrawingColour);
    if (r.status == PlotResult::DataFileFailed)
        return DataFileFailed(r, err);
    QImage image = canvas.Image();
    if (paintOver)
        paintOver(image);
    if (const QString error = WriteImageFile(image, output); !error.isEmpty()) {
        err << "nimbora-cli: " << error << "\n";
        return kExitUnusable;
    }
    if (r.status == PlotResult::Stopped) {
        err << r.Message() << "\n";
        return kExitInvalid;
    }
    return kExitOk;
}
