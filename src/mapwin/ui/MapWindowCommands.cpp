// The map window's Draw menu commands and the value pad.
#include "mapwin/ui/MapWindow.h"

#include "document/WorkPicture.h"
#include "document/Workspace.h"
#include "mapwin/DrawCommands.h"
#include "mapwin/ValueStamp.h"
#include "mapwin/ui/EraserCursor.h"
#include "mapwin/ui/MapCanvasView.h"
#include "mapwin/ui/ValuePad.h"
#include "services/AppContext.h"
#include "services/SavePrompt.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace {
const QString kCircleMode = QString::fromUtf16(DrawCommands::kCircleMode);
} // namespace

std::optional<Qt::CursorShape> MapWindow::ApplyToolItem(AppContext &ctx, const QString &item)
{
    const DrawCommands::Item *command = DrawCommands::Find(item);
    if (!command)
        return std::nullopt;
    SharedValues &values = ctx.workspace.values;
    std::optional<Qt::CursorShape> pointer;
    switch (command->kind) {
    case DrawCommands::Kind::Tool:
        values.CurrentTool = command->code;
        pointer = Qt::ArrowCursor;
        break;
    case DrawCommands::Kind::Isobar:
        values.CurrentTool = ToolIsobar;
        values.ThickLine = command->code;
        pointer = ctx.menus->IsChecked(kCircleMode) ? Qt::CrossCursor : Qt::ArrowCursor;
        break;
    case DrawCommands::Kind::CircleMode: {
        // Switching circle mode off keeps the isobar tool.
        const bool wasOn = ctx.menus->IsChecked(kCircleMode);
        if (!wasOn)
            values.CurrentTool = ToolIsobar;
        ctx.menus->SetChecked(kCircleMode, !wasOn);
        pointer = wasOn ? Qt::ArrowCursor : Qt::CrossCursor;
        break;
    }
    default:
        break;
    }
    if (pointer)
        ctx.EraserChosen = false;
    return pointer;
}

Qt::CursorShape MapWindow::PointerOfTool(const AppContext &ctx)
{
    const bool circle = ctx.menus->IsChecked(kCircleMode) && ctx.workspace.values.CurrentTool == ToolIsobar;
    return circle ? Qt::CrossCursor : Qt::ArrowCursor;
}

std::function<void(const QString &)> MapWindow::DrawCommandWithoutWindow(AppContext &ctx)
{
    return [&ctx](const QString &item) {
        if (ApplyToolItem(ctx, item))
            return;
        const DrawCommands::Item *command = DrawCommands::Find(item);
        if (!command)
            return;
        if (command->kind == DrawCommands::Kind::Eraser) {
            ctx.EraserChosen = true; // the map window opens with it
        } else if (command->kind == DrawCommands::Kind::EraseAll) {
            // The message boxes belong to the window whose menu was used.
            EraseAllWithoutWindow(ctx, QApplication::activeWindow());
        }
        // "Redraw" has no map to draw: opening the map window draws it afresh anyway. The
        // undo, redo and zoom items are disabled while no map window is open.
    };
}

void MapWindow::DrawCommand(const QString &item)
{
    const DrawCommands::Item *command = DrawCommands::Find(item);
    if (!command)
        return;
    switch (command->kind) {
    case DrawCommands::Kind::Tool:
    case DrawCommands::Kind::Isobar:
    case DrawCommands::Kind::CircleMode:
        if (const std::optional<Qt::CursorShape> pointer = ApplyToolItem(m_ctx, item))
            SetPointer(*pointer);
        break;
    case DrawCommands::Kind::Eraser:
        ChooseEraser();
        break;
    case DrawCommands::Kind::EraseAll:
        EraseAll();
        break;
    case DrawCommands::Kind::Redraw:
        Redraw();
        break;
    case DrawCommands::Kind::Undo:
        Undo();
        break;
    case DrawCommands::Kind::Redo:
        Redo();
        break;
    case DrawCommands::Kind::ZoomIn:
        ZoomIn();
        break;
    case DrawCommands::Kind::ZoomOut:
        ZoomOut();
        break;
    case DrawCommands::Kind::ZoomReset:
        ZoomReset();
        break;
    }
}

void MapWindow::SetPointer(Qt::CursorShape shape)
{
    m_sketcher.SetEraserMode(false);
    m_view->setCursor(shape);
}

void MapWindow::ChooseEraser()
{
    // Read each time, so that a replaced cursor file shows at once. Without one the
    // pointer is the cross-hair; erasing works all the same.
    const std::optional<QCursor> cursor =
        LoadEraserCursor(m_ctx.workspace.folders.DataFile(QStringLiteral("MISC13.ICO")));
    m_view->setCursor(cursor ? *cursor : QCursor(Qt::CrossCursor));
    m_sketcher.SetEraserMode(true);
    m_ctx.EraserChosen = true;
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

bool MapWindow::SaveBeforeEraseAll(AppContext &ctx, QWidget *dialogParent)
{
    if (ctx.workspace.values.DocumentClosed)
        return true;
    SavePrompt saving(ctx, dialogParent, {});
    return saving.SaveWithDialog() == SavePrompt::Outcome::GoOn;
}

void MapWindow::EraseAllWithoutWindow(AppContext &ctx, QWidget *dialogParent)
{
    // The command ends quietly when the picture cannot be made blank.
    if (SaveBeforeEraseAll(ctx, dialogParent))
        ClearWorkPicture(ctx.workspace.folders);
}

void MapWindow::EraseAll()
{
    if (!SaveBeforeEraseAll(m_ctx, this)) {
        // Saving stored the picture and took the plotted layer off; put it back.
        DrawPlottedLayer();
        return;
    }
    // The command ends quietly when the picture cannot be made blank: the map then still
    // shows the drawing, which is still in the work picture.
    BeginStep();
    if (!ClearWorkPicture(m_ctx.workspace.folders).isEmpty()) {
        m_history.Abandon();
        DrawPlottedLayer();
        return;
    }
    m_picture.AdoptWorkFile(); // our own change: the history stays
    DropCheckMarks();
    RefreshMapWindow();
    m_stepDirty = m_canvas.Image().rect();
    CommitStep();
}

void MapWindow::OpenValuePad(float x, float y)
{
    BeginStep();
    ValuePad pad(this);
    // The pad stands at the left of the map, low for a click in the upper part of the map
    // and at the top otherwise, at the map's magnification; measured from the visible
    // part of the map when it is scrolled, and kept on the screen.
    const qreal dpi = screen() ? screen()->logicalDotsPerInchY() : 96.0;
    const int top = int(ValuePad::TopTwips(y) * dpi / 1440.0) * m_view->Zoom();
    const QPoint canvasOrigin = m_view->mapToGlobal(QPoint(0, 0));
    const QPoint visibleOrigin = m_scroll->viewport()->mapToGlobal(QPoint(0, 0));
    QRect placed(
        QPoint(std::max(canvasOrigin.x(), visibleOrigin.x()), std::max(canvasOrigin.y(), visibleOrigin.y()) + top),
        pad.frameGeometry().size());
    if (const QScreen *shown = screen()) {
        const QRect available = shown->availableGeometry();
        placed.moveRight(std::min(placed.right(), available.right()));
        placed.moveBottom(std::min(placed.bottom(), available.bottom()));
        placed.moveTopLeft(QPoint(std::max(placed.left(), available.left()), std::max(placed.top(), available.top())));
    }
    pad.move(placed.topLeft());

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
