/*
 * Hosts the map view in a scroll area inside an MDI sub-window and ties it to the shared
 * AppContext. It installs the store, refresh and draw callbacks there and clears them on
 * destruction. Entering the window reloads the work picture and plots the document over it.
 * Leaving or closing stores the picture, then draws the plotted layer back. Each left-button
 * stroke from the view is bracketed as one history step. Undo and Redo run plot pass 0 before the
 * history restores pixels and plot pass 1 after.
 */
#include "mapwin/ui/MapWindow.h"

#include "document/SheetVocabulary.h"
#include "document/Workspace.h"
#include "mapwin/DrawCommands.h"
#include "mapwin/MapWindowLabels.h"
#include "mapwin/MapWindowTexts.h"
#include "mapwin/ui/MapCanvasView.h"
#include "plot/MapWhitening.h"
#include "services/AppContext.h"
#include "services/PromptTexts.h"
#include "services/Prompts.h"
#include "services/WindowNames.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {} // namespace

MapWindow::MapWindow(AppContext &ctx, QWidget *parent)
    : QWidget(parent), m_ctx(ctx), m_canvas(kCanvasPixels), m_picture(m_canvas, ctx.workspace),
      m_sketcher(m_canvas, ctx.workspace.values), m_history([this](RasterCanvas &canvas) {
          // The erase pass plots the document in mode 0 with the picture's files and the current
          // drawing colour, so history patches are taken without the plotted layer.
          PlotWeatherMap(canvas, m_ctx.workspace.document, m_picture.Files(), 0, m_ctx.workspace.values.DrawingColour);
      }),
      m_scroll(new QScrollArea(this)), m_view(new MapCanvasView(m_canvas))
{
    setObjectName(WindowNames::MapWindow());
    setWindowTitle(SheetVocabulary::kMapWindow);
    setAttribute(Qt::WA_DeleteOnClose);

    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    m_scroll->setObjectName(QStringLiteral("MapScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setPalette(black);
    m_scroll->setBackgroundRole(QPalette::Window);
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scroll->setWidget(m_view);
    // The scroll area does not stretch the view; its size comes from sizeHint at each zoom change.
    m_scroll->setWidgetResizable(false);
    m_scroll->setFocusProxy(m_view);
    // Focus given to the window or the scroll area goes to the view, whose focus events can
    // trigger a reload.
    setFocusProxy(m_view);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    connect(m_view, &MapCanvasView::pressed, this, &MapWindow::OnPress);
    connect(m_view, &MapCanvasView::moved, this, &MapWindow::OnMove);
    connect(m_view, &MapCanvasView::released, this, &MapWindow::OnRelease);
    connect(m_view, &MapCanvasView::focusArrived, this, &MapWindow::OnFocus);
    connect(m_view, &MapCanvasView::zoomChanged, this, &MapWindow::UpdateMapCommands);
    connect(m_view, &MapCanvasView::wheelZoom, this,
            [this](int steps, QPointF viewPos) { ZoomAround(m_view->Zoom() + steps, viewPos); });
    // The tool chosen from the Draw menu, also before the window was open.
    if (m_ctx.EraserChosen)
        ChooseEraser();
    else
        SetPointer(PointerOfTool(m_ctx));

    // The file commands store the picture and go on: the map, which may be in sight behind
    // the active window, must not stay without its plotted data.
    m_ctx.StoreWorkPicture = [this] {
        const QString err = StoreWorkPicture();
        DrawPlottedLayer();
        return err;
    };
    m_ctx.RefreshMapWindow = [this] { RefreshMapWindow(); };
    m_ctx.DrawCommand = [this](const QString &item) { DrawCommand(item); };
    SetUpAnalysis();
    UpdateMapCommands();
}

MapWindow::~MapWindow()
{
    m_ctx.StoreWorkPicture = nullptr;
    m_ctx.RefreshMapWindow = nullptr;
    // Draw commands keep working without the window, through the callback from
    // DrawCommandWithoutWindow.
    m_ctx.DrawCommand = DrawCommandWithoutWindow(m_ctx);
    m_ctx.AnalysisCommand = nullptr;
    m_ctx.menus->MapCommandsChanged({});
}

void MapWindow::UpdateCaption()
{
    setWindowTitle(DocumentCaption(SheetVocabulary::kMapWindow, m_ctx.workspace.values.DocumentPath));
}

void MapWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ConnectToArea();
}

void MapWindow::ConnectToArea()
{
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    // Showing the window again under the same sub-window connects nothing a second time.
    if (!sub || sub == m_sub)
        return;
    m_sub = sub;
    // The map window opens maximised.
    sub->setWindowState(sub->windowState() | Qt::WindowMaximized);
    // The area's activation signal follows the active child window only; the window
    // state of a child also changes when the whole program loses activation (a message
    // box, another program), which must not store and reload the map.
    if (QMdiArea *area = sub->mdiArea()) {
        connect(area, &QMdiArea::subWindowActivated, this, &MapWindow::OnSubWindowActivated);
        // If the sub-window is already active, its activation signal has already passed, so
        // Activated runs here.
        if (area->activeSubWindow() == sub)
            Activated();
    }
}

void MapWindow::OnSubWindowActivated(QMdiSubWindow *window)
{
    // After close, activation changes among other windows must not store or reload this map.
    if (m_closed)
        return;
    if (window && window == m_sub)
        Activated();
    else
        Deactivated();
}

void MapWindow::Activated()
{
    // Activated and Deactivated check m_active, so repeated signals for the same state do nothing.
    if (m_active)
        return;
    m_active = true;
    RefreshMapWindow();
    m_ctx.menus->MapWindowActive(true);
    m_ctx.workspace.values.ActiveWindowCode = WindowNames::MapWindowCode();
}

void MapWindow::Deactivated()
{
    if (!m_active)
        return;
    m_active = false;
    KeepCanvas();
    m_ctx.menus->MapWindowActive(false);
    // Another window may already have put its own code there.
    if (m_ctx.workspace.values.ActiveWindowCode == WindowNames::MapWindowCode())
        m_ctx.workspace.values.ActiveWindowCode.clear();
}

void MapWindow::closeEvent(QCloseEvent *event)
{
    // closeEvent may arrive more than once, and the canvas is kept only on the first.
    if (!m_closed) {
        m_closed = true;
        m_active = false;
        KeepCanvas();
        m_ctx.menus->MapWindowActive(false);
        m_ctx.menus->MapCommandsChanged({});
        if (m_ctx.workspace.values.ActiveWindowCode == WindowNames::MapWindowCode())
            m_ctx.workspace.values.ActiveWindowCode.clear();
    }
    event->accept(); // closing is never refused
}

void MapWindow::KeepCanvas()
{
    // While the map print captures the window, its whitened image must not reach the
    // work picture.
    if (m_ctx.CaptureGuard)
        return;
    const QString err = StoreWorkPicture();
    DrawPlottedLayer();
    if (!err.isEmpty())
        TellStoreFailure(err);
}

QString MapWindow::StoreWorkPicture()
{
    m_sketcher.CancelRubberBand();
    const QString err = m_picture.Store();
    // On failure m_unstored stays set, so OnFocus keeps refusing to reload and the drawing is not
    // thrown away.
    if (err.isEmpty())
        m_unstored = false;
    m_view->RepaintCanvas(m_canvas.TakeDirtyRect());
    return err;
}

void MapWindow::DrawPlottedLayer()
{
    m_picture.Plot(1); // what it would tell was told when the map was refreshed
    m_view->RepaintCanvas(m_canvas.TakeDirtyRect());
}

void MapWindow::RefreshMapWindow()
{
    // The guard stops re-entry, for example when a message box shown below returns focus and
    // OnFocus would refresh again.
    if (m_refreshing)
        return;
    m_refreshing = true;
    m_sketcher.CancelRubberBand();
    const QString loadError = m_picture.Load();
    // Only a newly found picture file clears the history and check marks; reloading the same file
    // keeps undo.
    if (m_picture.FoundNewFile()) {
        m_history.Clear();
        DropCheckMarks();
    }
    const PlotResult plotted = m_picture.Plot(1);
    // The canvas now equals the loaded picture plus plotted data, so nothing counts as unstored.
    m_unstored = false;
    UpdateCaption();
    m_view->SetDate(MapWindowLabels::DateOf(m_ctx.workspace.document));
    m_view->RepaintCanvas();
    FollowDocumentInAnalysis();

    if (loadError.isEmpty()) {
        m_loadProblemTold = false;
    } else if (!m_loadProblemTold) {
        m_loadProblemTold = true;
        m_ctx.prompts.ShowMessage(this, MapWindowTexts::kPictureUnreadable + QLatin1Char('\n') + loadError,
                                  PromptTexts::kErrorTitle, Prompts::Icon::Exclamation);
    }
    ShowPlotMessage(plotted);
    m_refreshing = false;
    UpdateMapCommands();
}

void MapWindow::ShowPlotMessage(const PlotResult &result)
{
    if (result.status == PlotResult::Completed)
        return;
    // An invalid value is an error of the data entered; a data file that cannot be read
    // is a file error.
    const Prompts::Icon icon =
        result.status == PlotResult::Stopped ? Prompts::Icon::Critical : Prompts::Icon::Exclamation;
    m_ctx.prompts.ShowMessage(this, result.Message(), PromptTexts::kErrorTitle, icon);
}

void MapWindow::TellStoreFailure(const QString &reason)
{
    m_ctx.prompts.ShowMessage(this, MapWindowTexts::kPictureNotStored + QLatin1Char('\n') + reason,
                              PromptTexts::kErrorTitle, Prompts::Icon::Exclamation);
}

void MapWindow::SyncModes()
{
    m_sketcher.SetCircleMode(m_ctx.menus->IsChecked(QString::fromUtf16(DrawCommands::kCircleMode)));
}

void MapWindow::OnPress(MapSketcher::Button button, float x, float y)
{
    // Circle mode is read from the menu check mark at each event, so a change takes effect at
    // once.
    SyncModes();
    if (button == MapSketcher::Button::Left)
        BeginStep();
    m_sketcher.Press(button, x, y);
    if (button == MapSketcher::Button::Right)
        OpenValuePad(x, y);
}

void MapWindow::OnMove(float x, float y)
{
    // Tracked moves with no stroke or rubber band in progress are dropped.
    if (!m_sketcher.Busy())
        return;
    SyncModes();
    m_sketcher.Move(x, y);
    NoteDrawn(m_canvas.TakeDirtyRect());
}

void MapWindow::OnRelease(MapSketcher::Button button)
{
    SyncModes();
    m_sketcher.Release(button);
    NoteDrawn(m_canvas.TakeDirtyRect());
    // CommitStep follows the release, so the step includes whatever the release drew.
    if (button == MapSketcher::Button::Left)
        CommitStep();
}

void MapWindow::NoteDrawn(const QRect &dirty)
{
    if (dirty.isEmpty())
        return;
    m_unstored = true;
    // The dirty rectangles of one step are united; (0,0, 2x2) and (5,5, 2x2) give (0,0, 7x7).
    m_stepDirty |= dirty;
    DropCheckMarks();
    m_view->RepaintCanvas(dirty);
}

void MapWindow::BeginStep()
{
    // Clears any union left by a step that never committed.
    m_stepDirty = QRect();
    m_history.Begin(m_canvas.Image());
}

void MapWindow::CommitStep()
{
    m_history.Commit(m_canvas.Image(), m_stepDirty);
    m_stepDirty = QRect();
    UpdateMapCommands();
}

void MapWindow::UpdateMapCommands()
{
    const int zoom = m_view->Zoom();
    // Each flag follows the current state; at zoom 4, zoom in is off and zoom out and reset are
    // on.
    m_ctx.menus->MapCommandsChanged({.undo = m_history.CanUndo(),
                                     .redo = m_history.CanRedo(),
                                     .zoomIn = zoom<MapCanvasView::kMaxZoom, .zoomOut = zoom> 1,
                                     .zoomReset = zoom != 1});
}

void MapWindow::Undo()
{
    // Refused while a stroke is in progress, because its step is not yet committed.
    if (m_sketcher.Busy() || !m_history.CanUndo())
        return;
    m_picture.Plot(0);
    m_history.Undo(m_canvas);
    m_picture.Plot(1);
    DropCheckMarks();
    // The dirty rectangle from these passes is dropped, because the whole view is repainted below.
    m_canvas.TakeDirtyRect();
    // The restored pixels differ from the stored file until the next store.
    m_unstored = true;
    m_view->RepaintCanvas();
    UpdateMapCommands();
}

void MapWindow::Redo()
{
    if (m_sketcher.Busy() || !m_history.CanRedo())
        return;
    m_picture.Plot(0);
    m_history.Redo(m_canvas);
    m_picture.Plot(1);
    DropCheckMarks();
    m_canvas.TakeDirtyRect();
    m_unstored = true;
    m_view->RepaintCanvas();
    UpdateMapCommands();
}

void MapWindow::ZoomIn()
{
    m_view->SetZoom(m_view->Zoom() + 1);
}

void MapWindow::ZoomOut()
{
    m_view->SetZoom(m_view->Zoom() - 1);
}

void MapWindow::ZoomReset()
{
    m_view->SetZoom(1);
}

void MapWindow::ZoomAround(int zoom, QPointF viewPos)
{
    const int before = m_view->Zoom();
    zoom = std::clamp(zoom, 1, MapCanvasView::kMaxZoom);
    if (zoom == before)
        return;
    // The pointer's place in the viewport is the view's offset (zero or negative when scrolled)
    // plus its place in the view.
    const QPointF inWindow = viewPos + QPointF(m_view->pos());
    const QPointF imagePos = viewPos / before;
    m_view->SetZoom(zoom);
    // Whole widget pixels, rounded down: the image pixel under the pointer stays the same.
    m_scroll->horizontalScrollBar()->setValue(int(std::floor(imagePos.x() * zoom - inWindow.x())));
    // With the pointer at view x 300 and offset -100 at zoom 2, it sits at image x 150 and window
    // x 200; at zoom 3 the bar is set to 450 - 200 = 250.
    m_scroll->verticalScrollBar()->setValue(int(std::floor(imagePos.y() * zoom - inWindow.y())));
}

void MapWindow::OnFocus(Qt::FocusReason reason)
{
    // Back from a message box, the value pad or another program: the canvas is as it was.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // Reloading now would throw away what was drawn since the last store; the picture is
    // stored when the window is left and reloaded when it is entered again.
    if (m_unstored || m_refreshing || !m_active)
        return;
    RefreshMapWindow();
}

void MapWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const bool shift = event->modifiers() & Qt::ShiftModifier;
        switch (event->key()) {
        case Qt::Key_Z:
            shift ? Redo() : Undo();
            return;
        case Qt::Key_Y:
            Redo();
            return;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            ZoomIn();
            return;
        case Qt::Key_Minus:
            ZoomOut();
            return;
        case Qt::Key_0:
            ZoomReset();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

void MapWindow::BeginPaperLook()
{
    // The canvas pixels themselves are whitened, and the CaptureGuard set during the print keeps
    // KeepCanvas from storing them.
    WhitenMap(m_canvas.Image());
    m_canvas.MarkChanged(m_canvas.Image().rect());
    m_view->SetPaperLook(true);
    // repaint paints at once rather than later, so a grab made right after shows the paper look.
    m_view->repaint();
}

QImage MapWindow::PaperPicture() const
{
    // grab renders the view with its child labels, so the decorations appear in the picture.
    return m_view->grab().toImage();
}

void MapWindow::EndPaperLook()
{
    m_view->SetPaperLook(false);
}
