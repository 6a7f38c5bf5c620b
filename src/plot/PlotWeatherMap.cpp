#include "plot/PlotWeatherMap.h"

#include "document/WeatherDocument.h"
#include "plot/DataFileCache.h"
#include "plot/NullCanvas.h"
#include "plot/PressureSystemLayer.h"
#include "plot/SeriesLayer.h"
#include "plot/StationLayer.h"
#include "plot/StationPositions.h"

QString PlotResult::Message() const
{
    if (dataError)
        return dataError->ToString();
    if (!problems.isEmpty())
        return problems.first().message;
    return {};
}

namespace {

PlotResult RunPass(PlotContext &ctx, const PlotFiles &files, bool drawBaseMap)
{
    PlotResult result;
    if (drawBaseMap) {
        if (auto error = DrawBaseMapCached(ctx.canvas, files.japanMap)) {
            result.status = PlotResult::DataFileFailed;
            result.dataError = error;
            return result;
        }
    }
    StationPositionTable positions;
    if (auto error = ReadStationPositionsCached(files.stationPositions, positions)) {
        result.status = PlotResult::DataFileFailed;
        result.dataError = error;
        return result;
    }

    // Layers bottom to top; each stops the pass at an invalid value.
    const bool completed = PlotMainStations(ctx, positions) && PlotAuxiliaryStations(ctx, positions) &&
                           PlotShips(ctx) && PlotPressureSystems(ctx) && PlotSeries(ctx) &&
                           PlotMountFuji(ctx, positions);
    Q_UNUSED(completed);
    result.problems = ctx.problems;
    result.status = ctx.problems.isEmpty() ? PlotResult::Completed : PlotResult::Stopped;
    return result;
}

} // namespace

PlotResult PlotWeatherMap(MapCanvas &canvas, WeatherDocument &doc, const PlotFiles &files, qint16 mode,
                          QRgb drawingColour)
{
    PlotContext ctx(canvas, doc, mode != 0, drawingColour, false);
    return RunPass(ctx, files, true);
}

std::optional<DataFileError> CheckDataFiles(const PlotFiles &files)
{
    NullCanvas canvas;
    if (auto error = DrawBaseMapCached(canvas, files.japanMap))
        return error;
    StationPositionTable positions;
    return ReadStationPositionsCached(files.stationPositions, positions);
}

PlotResult CheckWeatherMap(const WeatherDocument &doc, const PlotFiles &files, bool all)
{
    NullCanvas canvas;
    WeatherDocument copy = doc; // the pass completes pressures; a check changes nothing
    PlotContext ctx(canvas, copy, true, qRgb(0, 0, 0), all);
    // The base map is read too, so that a broken map file is reported as the pass would.
    return RunPass(ctx, files, true);
}
