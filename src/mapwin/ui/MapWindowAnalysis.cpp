// The map window's analysis assistant: the Analysis menu's commands and the overlay.
#include "mapwin/ui/MapWindow.h"

#include "document/Workspace.h"
#include "mapwin/AnalysisCommands.h"
#include "mapwin/MapAnalysisTexts.h"
#include "mapwin/MapCheckReport.h"
#include "mapwin/ui/MapCanvasView.h"
#include "plot/DataFileCache.h"
#include "plot/StationPositions.h"
#include "services/AppContext.h"
#include "services/PromptTexts.h"
#include "services/Prompts.h"

void MapWindow::SetUpAnalysis()
{
    // The check items keep their marks while the window is closed: a map opened again
    // shows what they say.
    m_analysis.SetLayers(LayersOfMenu());
    m_view->SetOverlay([this](QPainter &painter, const QTransform &mapToWidget) {
        if (!m_analysis.IsEmpty())
            m_analysis.Paint(painter, mapToWidget);
    });
    m_ctx.AnalysisCommand = [this](const QString &item) { AnalysisCommand(item); };
}

AnalysisLayers MapWindow::LayersOfMenu() const
{
    return {.isobars = m_ctx.menus->IsChecked(QString::fromUtf16(AnalysisCommands::kIsobars)),
            .extrema = m_ctx.menus->IsChecked(QString::fromUtf16(AnalysisCommands::kCentres))};
}

void MapWindow::AnalysisCommand(const QString &item)
{
    const AnalysisCommands::Item *command = AnalysisCommands::Find(item);
    if (!command)
        return;
    switch (command->kind) {
    case AnalysisCommands::Kind::Isobars:
    case AnalysisCommands::Kind::Centres:
        ShowAnalysisLayers();
        break;
    case AnalysisCommands::Kind::CheckMap:
        CheckHandIsobars();
        break;
    case AnalysisCommands::Kind::ClearMarks:
        DropCheckMarks();
        break;
    }
}

void MapWindow::ShowAnalysisLayers()
{
    const bool wasShown = m_analysis.ShowsAnalysis();
    m_analysis.SetLayers(LayersOfMenu());
    m_view->update();
    // Said when the overlay is asked for, not at every later look at the map.
    if (!wasShown && m_analysis.ShowsAnalysis() && !m_analysis.Analysis().IsUsable())
        TellTooFewObservations(m_analysis.Analysis());
}

void MapWindow::FollowDocumentInAnalysis()
{
    if (!m_analysis.Follow(m_ctx.workspace.document))
        return;
    m_view->update();
    // The overlay asked for cannot follow a document with too few pressures: said once
    // for each such document, as the plot tells of an invalid value.
    const PressureAnalysis *analysis = m_analysis.Current();
    if (m_analysis.ShowsAnalysis() && analysis && !analysis->IsUsable())
        TellTooFewObservations(*analysis);
}

void MapWindow::DropCheckMarks()
{
    if (m_analysis.ClearMarks())
        m_view->update();
}

void MapWindow::TellTooFewObservations(const PressureAnalysis &analysis)
{
    m_ctx.prompts.ShowMessage(this, TooFewObservationsReport(analysis.observations),
                              MapAnalysisTexts::kAnalysisTitle, Prompts::Icon::Exclamation);
}

QImage MapWindow::WorkPictureNow()
{
    // The plotted layer off and on again, as a store and the next load would leave it.
    m_sketcher.CancelRubberBand();
    m_picture.Plot(0);
    QImage work = m_canvas.Image().copy();
    m_picture.Plot(1);
    m_view->RepaintCanvas(m_canvas.TakeDirtyRect());
    return work;
}

void MapWindow::CheckHandIsobars()
{
    FollowDocumentInAnalysis();
    DropCheckMarks();
    const PressureAnalysis &analysis = m_analysis.Analysis();
    if (!analysis.IsUsable()) {
        TellTooFewObservations(analysis);
        return;
    }
    StationPositionTable positions;
    if (const auto error = ReadStationPositionsCached(m_picture.Files().stationPositions, positions)) {
        m_ctx.prompts.ShowMessage(this, error->ToString(), PromptTexts::kErrorTitle, Prompts::Icon::Exclamation);
        return;
    }
    MapCheck check = CheckMap(analysis, positions, WorkPictureNow());
    const QString report = MapCheckReport(check, analysis.observations);
    if (!check.IsClean()) {
        m_analysis.SetMarks(std::move(check));
        m_view->update();
    }
    m_ctx.prompts.ShowMessage(this, report, MapAnalysisTexts::kCheckTitle, Prompts::Icon::Information);
}
