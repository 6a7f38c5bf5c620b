#pragma once

#include "mapwin/MapAnalysisOverlay.h"
#include "mapwin/MapPicture.h"
#include "mapwin/MapSketcher.h"
#include "mapwin/SketchHistory.h"
#include "plot/RasterCanvas.h"
#include "services/DocumentView.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

struct AppContext;
class MapCanvasView;
class QMdiSubWindow;
class QScrollArea;

// The map window (WindowNames::MapWindow(), caption "天気図"): the weather map of the current
// document on a canvas where the user draws fronts, areas and isolines freehand, erases
// them and stamps values with the value pad. The hand drawing lives in the work picture:
// it is stored when the window stops being the active child window or closes, and loaded
// again under a fresh plot when it becomes active (see MapPicture).
//
// While open, the window serves the context's map hooks (StoreWorkPicture,
// RefreshMapWindow), the Draw menu's commands (DrawCommand) and the Analysis menu's
// (AnalysisCommand); it clears them when it goes. One map window at a time.
class MapWindow : public QWidget, public DocumentView
{
    Q_OBJECT
public:
    explicit MapWindow(AppContext &ctx, QWidget *parent = nullptr);
    ~MapWindow() override;

    // The map holds nothing of the document's own; showing the document is a refresh.
    void LoadFromDocument() override { RefreshMapWindow(); }
    void StoreIntoDocument() override {}
    // "天気図  （ファイル名：<DocumentPath>）".
    void UpdateCaption() override;

    // Loads the work picture under a fresh plot in draw mode and renews the caption and
    // the date box. A missing or unreadable picture starts a blank one (the user is told
    // once); an invalid value stops the plot with its message.
    void RefreshMapWindow();
    // The plot in erase mode, then the canvas into the work picture. Empty text on
    // success, else the reason (nothing shown). The caller draws the plotted layer again.
    QString StoreWorkPicture();

    // A command of the Draw menu, by item name ("Ondan", "EnMode", "AllEraser", ...).
    // "EnMode" reads the check mark as it was before the click and inverts it.
    void DrawCommand(const QString &item);

    // The Draw menu while no map window is open (before it was first opened): the tool
    // items and the eraser still choose the tool (CurrentTool, ThickLine, circle mode,
    // EraserChosen), which the map window uses when it opens; the erase-all asks its
    // question and makes the work picture blank, which needs no window.
    static std::function<void(const QString &)> DrawCommandWithoutWindow(AppContext &ctx);

    // A command of the Analysis menu, by item name (AnalysisCommands): the check items show
    // or hide the suggested isobars and the highs and lows as their marks say; the map
    // check marks its findings over the map and tells them in one message; the last item
    // takes the marks off. The overlay is painted by the view, never into the canvas.
    void AnalysisCommand(const QString &item);
    const MapAnalysisOverlay &AnalysisOverlay() const { return m_analysis; }

    // Opens the value pad for a right click at (x, y) map units, stamps what was
    // confirmed, then stores the picture and draws the plotted layer again.
    void OpenValuePad(float x, float y);

    // Takes back the last stroke, eraser stroke, circle, stamp or erase-all (Ctrl+Z), or
    // does it again (Ctrl+Y, Ctrl+Shift+Z). The history is dropped when another command
    // replaces the work picture (a new or opened document).
    void Undo();
    void Redo();

    // Whole magnification steps (Ctrl++, Ctrl+-, Ctrl+0); the scrolled part stays.
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();
    // Magnification zoom with the map point under viewPos (canvas widget pixels) kept
    // under the same place of the window, as far as the scrolling reaches (Ctrl+wheel).
    void ZoomAround(int zoom, QPointF viewPos);

    // The map print's paper look: black becomes white, in the picture and around it, and the
    // window shows it at once. PaperPicture is the map as the window then shows it, labels
    // and all (a covering window cannot spoil it). EndPaperLook goes back to the night look;
    // the picture itself is black again only once the map is refreshed.
    void BeginPaperLook();
    QImage PaperPicture() const;
    void EndPaperLook();

    RasterCanvas &Canvas() { return m_canvas; }
    MapCanvasView *View() const { return m_view; }
    MapSketcher &Sketcher() { return m_sketcher; }
    bool EraserMode() const { return m_sketcher.EraserMode(); }
    bool IsActiveMap() const { return m_active; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ConnectToArea();
    void OnSubWindowActivated(QMdiSubWindow *window);
    void Activated();
    void Deactivated();
    // Stores the picture (unless a map print captures the window) and draws the plotted
    // layer again; a failed store is told to the user.
    void KeepCanvas();
    void DrawPlottedLayer();
    void ShowPlotMessage(const PlotResult &result);
    void TellStoreFailure(const QString &reason);

    void OnPress(MapSketcher::Button button, float x, float y);
    void OnMove(float x, float y);
    void OnRelease(MapSketcher::Button button);
    void OnFocus(Qt::FocusReason reason);
    void SyncModes();

    // Sets the shared values of a tool item and returns the pointer it asks for; nothing
    // for the items that are not tool choices.
    static std::optional<Qt::CursorShape> ApplyToolItem(AppContext &ctx, const QString &item);
    // The pointer the chosen tool asks for (the eraser aside).
    static Qt::CursorShape PointerOfTool(const AppContext &ctx);
    // The erase-all's first step: the save question while a document is open. False when
    // the command ends there.
    static bool SaveBeforeEraseAll(AppContext &ctx, QWidget *dialogParent);
    static void EraseAllWithoutWindow(AppContext &ctx, QWidget *dialogParent);
    void ChooseEraser();
    void Redraw();
    void EraseAll();
    void SetPointer(Qt::CursorShape shape);
    void BeginStep();
    void CommitStep();
    void NoteDrawn(const QRect &dirty);
    // Tells the menus what undo, redo and the zoom can do now.
    void UpdateMapCommands();

    // The analysis assistant (MapWindowAnalysis.cpp).
    void SetUpAnalysis();
    AnalysisLayers LayersOfMenu() const;
    void ShowAnalysisLayers();
    void CheckHandIsobars();
    // The hand drawing changed: the check's marks no longer describe it.
    void DropCheckMarks();
    void FollowDocumentInAnalysis();
    void TellTooFewObservations(const PressureAnalysis &analysis);
    // The canvas as the work picture holds it: without the plotted layer.
    QImage WorkPictureNow();

    AppContext &m_ctx;
    RasterCanvas m_canvas;
    MapPicture m_picture;
    MapSketcher m_sketcher;
    SketchHistory m_history;
    QRect m_stepDirty; // pixels changed by the step in progress
    QScrollArea *m_scroll;
    MapCanvasView *m_view;
    QPointer<QMdiSubWindow> m_sub;
    MapAnalysisOverlay m_analysis;

    bool m_active = false;
    bool m_closed = false;
    bool m_refreshing = false;
    bool m_unstored = false; // hand drawing since the last load or store
    bool m_loadProblemTold = false;
};
