// The map window's Draw menu commands and the value pad.
#include "mapwin/ui/MapWindow.h"

#include "app/AppContext.h"
#include "app/SavePrompt.h"
#include "document/WorkPicture.h"
#include "document/Workspace.h"
#include "mapwin/ValueStamp.h"
#include "mapwin/ui/EraserCursor.h"
#include "mapwin/ui/MapCanvasView.h"
#include "mapwin/ui/ValuePad.h"

#include <QScreen>

namespace {
const QString kCircleMode = QStringLiteral("EnMode");

// The tool items and their tool codes.
struct ToolItem
{
    const char16_t *item;
    qint16 code;
};
constexpr ToolItem kToolItems[] = {
    {u"Ondan", ToolWarmFront},        {u"Kanrei", ToolColdFront}, {u"Heisoku", ToolOccludedFront},
    {u"Teitai", ToolStationaryFront}, {u"Uiki", ToolRainArea},    {u"Muiki", ToolFogArea},
    {u"Temperature", ToolIsotherm},
};
} // namespace

void MapWindow::DrawCommand(const QString &item)
{
    for (const ToolItem &tool : kToolItems) {
        if (item == QStringView(tool.item)) {
            ChooseTool(tool.code);
            return;
        }
    }
    if (item == u"Saisen")
        ChooseIsobar(0);
    else if (item == u"Futosen")
        ChooseIsobar(1);
    else if (item == kCircleMode)
        ToggleCircleMode();
    else if (item == u"Eraser")
        ChooseEraser();
    else if (item == u"Redraw")
        Redraw();
    else if (item == u"AllEraser")
        EraseAll();
}

void MapWindow::SetPointer(Qt::CursorShape shape)
{
    m_sketcher.SetEraserMode(false);
    m_view->setCursor(shape);
}

void MapWindow::ChooseTool(qint16 code)
{
    SetPointer(Qt::ArrowCursor);
    m_ctx.workspace.values.CurrentTool = code;
}

void MapWindow::ChooseIsobar(qint16 thick)
{
    SetPointer(m_ctx.menus->IsChecked(kCircleMode) ? Qt::CrossCursor : Qt::ArrowCursor);
    m_ctx.workspace.values.CurrentTool = ToolIsobar;
    m_ctx.workspace.values.ThickLine = thick;
}

void MapWindow::ToggleCircleMode()
{
    const bool wasOn = m_ctx.menus->IsChecked(kCircleMode);
    if (wasOn) {
        SetPointer(Qt::ArrowCursor);
    } else {
        m_ctx.workspace.values.CurrentTool = ToolIsobar;
        SetPointer(Qt::CrossCursor);
    }
    m_ctx.menus->SetChecked(kCircleMode, !wasOn);
}

void MapWindow::ChooseEraser()
{
    // Read each time, so that a replaced cursor file shows at once. Without one the
    // pointer is the cross-hair; erasing works all the same.
    const std::optional<QCursor> cursor =
        LoadEraserCursor(m_ctx.workspace.folders.DataFile(QStringLiteral("MISC13.ICO")));
    m_view->setCursor(cursor ? *cursor : QCursor(Qt::CrossCursor));
    m_sketcher.SetEraserMode(true);
}

void MapWindow::Redraw()
{
    const QString err = StoreWorkPicture();
    if (!err.isEmpty()) {
        // Reloading the old picture would lose what was drawn since it was stored.
        DrawPlottedLayer();
        TellStoreFailure(err);
        return;
    }
    RefreshMapWindow();
}

void MapWindow::EraseAll()
{
    Workspace &ws = m_ctx.workspace;
    if (!ws.values.DocumentClosed) {
        SavePrompt saving(m_ctx, this, {});
        if (saving.SaveWithDialog() == SavePrompt::Outcome::Stop) {
            // Saving stored the picture and took the plotted layer off; put it back.
            DrawPlottedLayer();
            return;
        }
    }
    // The command ends quietly when the picture cannot be made blank: the map then still
    // shows the drawing, which is still in the work picture.
    BeginStep();
    if (!ClearWorkPicture(ws.folders).isEmpty()) {
        m_history.Abandon();
        DrawPlottedLayer();
        return;
    }
    m_picture.AdoptWorkFile(); // our own change: the history stays
    RefreshMapWindow();
    m_stepDirty = m_canvas.Image().rect();
    CommitStep();
}

void MapWindow::OpenValuePad(float x, float y)
{
    BeginStep();
    ValuePad pad(this);
    // The pad stands at the left of the map, low for a click in the upper part of the map
    // and at the top otherwise, at the map's magnification.
    const qreal dpi = screen() ? screen()->logicalDotsPerInchY() : 96.0;
    const int top = int(ValuePad::TopTwips(y) * dpi / 1440.0) * m_view->Zoom();
    pad.move(m_view->mapToGlobal(QPoint(0, top)));

    if (pad.exec() == QDialog::Accepted) {
        StampValue(m_canvas, x, y, pad.Text(), m_ctx.workspace.values.CurrentTool);
        NoteDrawn(m_canvas.TakeDirtyRect());
    }
    CommitStep();
    const QString err = StoreWorkPicture();
    DrawPlottedLayer();
    if (!err.isEmpty())
        TellStoreFailure(err);
}
