#include "cli/AnalysisCommands.h"

#include "analysis/AnalysisPainter.h"
#include "analysis/MapCheck.h"
#include "analysis/PressureAnalysis.h"
#include "cli/AnalysisJson.h"
#include "cli/CliCommands.h"
#include "cli/CliOptions.h"
#include "cli/PlotCommands.h"
#include "document/CompanionPicture.h"
#include "document/SharedValues.h"
#include "document/WeatherDocument.h"
#include "plot/MapGeometry.h"
#include "plot/StationPositions.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace {

int Usage(QTextStream &err, const QString &reason)
{
    err << "nimbora-cli: " << reason << " (see nimbora-cli --help)\n";
    return kExitUnusable;
}

int TooFew(const PressureAnalysis &analysis, QTextStream &err)
{
    err << "nimbora-cli: fewer than " << kMinimumObservations << " usable observations ("
        << analysis.observations.used.size() << "): no analysis\n";
    return kExitInvalid;
}

QString Name(const ObservationSource &s)
{
    return ObservationKindName(s.kind) + u':' + QString::number(s.entry + 1);
}

} // namespace

int RunAnalyse(const QStringList &args, const QString &dataFolder, QTextStream &out, QTextStream &err)
{
    const CliOptions o = CliOptions::Parse(args, dataFolder, {.optionalOutput = true});
    if (!o.error.isEmpty())
        return Usage(err, o.error);
    const QString suffix = QFileInfo(o.output).suffix().toLower();
    if (!o.output.isEmpty() && suffix != QLatin1String("png") && suffix != QLatin1String("pdf"))
        return Usage(err, QStringLiteral("OUTPUT must end in .png or .pdf"));
    WeatherDocument doc;
    if (!ReadDocument(o.document, doc, err))
        return kExitUnusable;

    const PressureAnalysis analysis = AnalysePressure(doc);
    if (!o.output.isEmpty()) {
        if (!analysis.IsUsable())
            return TooFew(analysis, err);
        // The map as render draws it, with the analysis painted over it.
        return WritePlottedMap(doc, o.document, o.dataDir, o.output, err, [&analysis](QImage &image) {
            QPainter painter(&image);
            PaintAnalysis(painter, analysis, QTransform::fromScale(kPixelsPerUnitX, kPixelsPerUnitY));
        });
    }
    WriteAnalysisJson(analysis, out);
    return analysis.IsUsable() ? kExitOk : TooFew(analysis, err);
}

int RunCheckMap(const QStringList &args, const QString &dataFolder, QTextStream &out, QTextStream &err)
{
    const CliOptions o = CliOptions::Parse(args, dataFolder, {.json = true});
    if (!o.error.isEmpty())
        return Usage(err, o.error);
    WeatherDocument doc;
    if (!ReadDocument(o.document, doc, err))
        return kExitUnusable;

    const CompanionPicture companion = LoadCompanionPicture(doc.PicturePath, o.document);
    QImage picture;
    if (!companion.IsFound() || !picture.loadFromData(companion.bytes, "BMP")) {
        err << "nimbora-cli: cannot read the companion picture of " << QDir::toNativeSeparators(o.document) << "\n";
        return kExitUnusable;
    }
    StationPositionTable positions;
    if (const auto error = StationPositionTable::Read(DataFilesIn(o.dataDir).stationPositions, positions)) {
        err << "nimbora-cli: " << error->ToString() << "\n";
        return kExitUnusable;
    }

    const PressureAnalysis analysis = AnalysePressure(doc);
    if (!analysis.IsUsable())
        return TooFew(analysis, err);
    const MapCheck check = CheckMap(analysis, positions, picture);
    if (o.json) {
        WriteMapCheckJson(check, out);
    } else {
        for (const PairFinding &p : check.pairs)
            out << "pair " << Name(p.a) << ' ' << Name(p.b) << " expected " << p.expected << " seen " << p.seen << '\n';
        for (const WindFinding &w : check.winds)
            out << "wind " << Name(w.source) << '\n';
        if (!check.HasIsobars())
            out << "no isobars\n";
        else if (check.IsClean())
            out << "OK\n";
    }
    return check.HasIsobars() && check.IsClean() ? kExitOk : kExitInvalid;
}
