/*
 * Implements the print command, which turns a document into a PDF and writes it to the output
 * path. The pages are drawn into an in-memory buffer first and copied to the output only after
 * they are complete. In map mode the document is plotted over its companion picture, whitened,
 * labelled as the window shows it and fitted to one A4 landscape page. Every other --what value
 * lays the document out as text pages. Each failure reports through Fail and returns
 * kExitUnusable.
 */
#include "cli/PrintCommand.h"

#include "cli/CliCommands.h"
#include "cli/CliOptions.h"
#include "cli/PlotCommands.h"
#include "document/DocumentFile.h"
#include "document/SharedValues.h"
#include "document/WeatherDocument.h"
#include "mapwin/MapWindowLabels.h"
#include "plot/MapWhitening.h"
#include "plot/PrintLayout.h"
#include "plot/PrintPainter.h"
#include "plot/RasterCanvas.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace {
// Gives the PrintWhat for a --what word, or false for any other word with what left unchanged;
// "map" is not in the table, so the caller tests it first.
bool WhatOf(const QString &name, PrintWhat &what)
{
    static const QHash<QString, PrintWhat> names = {
        {QStringLiteral("all"), PrintWhat::All},     {QStringLiteral("stations"), PrintWhat::Stations},
        {QStringLiteral("ships"), PrintWhat::Ships}, {QStringLiteral("fishery"), PrintWhat::Fishery},
        {QStringLiteral("memo"), PrintWhat::Memo},
    };
    const auto it = names.constFind(name);
    if (it == names.constEnd())
        return false;
    what = it.value();
    return true;
}

// Every message starts with the tool's name and ends with a newline, and the status it returns
// makes each caller exit as unusable.
int Fail(QTextStream &err, const QString &reason)
{
    err << "nimbora-cli: " << reason << "\n";
    return kExitUnusable;
}
} // namespace

int RunPrint(const QStringList &args, const QString &dataFolder, QTextStream &out, QTextStream &err)
{
    Q_UNUSED(out);
    CliOptions o = CliOptions::Parse(args, dataFolder, {.output = true, .what = true});
    // The extension is checked only after a clean parse, so a parse error is reported first; the
    // comparison ignores case, so "OUT.PDF" is accepted.
    if (o.error.isEmpty() && QFileInfo(o.output).suffix().toLower() != QLatin1String("pdf"))
        o.error = QStringLiteral("OUTPUT must end in .pdf");
    if (!o.error.isEmpty())
        return Fail(err, o.error + QStringLiteral(" (see nimbora-cli --help)"));
    PrintWhat what = PrintWhat::All;
    const bool map = o.what == QLatin1String("map");
    if (!map && !WhatOf(o.what, what))
        return Fail(err, QStringLiteral("--what must be all, stations, ships, fishery, memo or map"));

    WeatherDocument doc;
    const ReadResult r = ReadDocumentData(doc, o.document);
    // The detail is preferred over the message when the read result has one.
    if (!r.GoOn())
        return Fail(err, QStringLiteral("cannot read %1: %2")
                             .arg(QDir::toNativeSeparators(o.document), r.detail.isEmpty() ? r.message : r.detail));
    // A version warning is reported, and the document is still printed.
    if (r.outcome == ReadResult::VersionWarning)
        err << r.message << "\n";

    QString stopped; // an invalid value stopped the plot: the map is printed as far as it went
    // The pages go to memory first: a PDF that cannot be written whole is not written at all.
    QBuffer pages;
    pages.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block, so it is destroyed before pages.data() is copied to
        // the file.
        QPdfWriter pdf(&pages);
        pdf.setTitle(QFileInfo(o.document).fileName());
        pdf.setCreator(QStringLiteral("Nimbora"));
        if (map) {
            // The map as the print command prints it: the window on white, fitted to a
            // landscape page.
            RasterCanvas canvas(MapBackground(doc, o.document));
            const PlotResult plotted = PlotWeatherMap(canvas, doc, DataFilesIn(o.dataDir), 1, kDrawingColour);
            // A data file that fails ends the command with no output, while a plot stopped by an
            // invalid value still prints what was drawn.
            if (plotted.status == PlotResult::DataFileFailed)
                return Fail(err, plotted.Message());
            if (plotted.status == PlotResult::Stopped)
                stopped = plotted.Message();
            QImage whitened = canvas.Image();
            WhitenMap(whitened);
            // The window's fixed labels are part of what the map print captures.
            const QImage picture = MapWindowLabels::PaperPicture(whitened, MapWindowLabels::DateOf(doc));
            // The page is A4 landscape with 10 mm margins on every side.
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                          QPageLayout::Millimeter));
            if (const QString error = PrintPainter::PaintFittedPicture(pdf, picture); !error.isEmpty())
                return Fail(err, error);
        } else {
            pdf.setPageLayout(PrintPainter::TextPageLayout());
            if (const QString error = PrintPainter::PaintLines(pdf, PrintLayout::Job(doc, what)); !error.isEmpty())
                return Fail(err, error);
        }
    }
    QSaveFile file(o.output);
    // The byte count is compared with the buffer size and the file is flushed before commit, so a
    // short write fails the command.
    if (!file.open(QIODevice::WriteOnly) || file.write(pages.data()) != pages.data().size() || !file.flush() ||
        !file.commit())
        return Fail(err,
                    QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(o.output), file.errorString()));
    return kExitOk;
}
