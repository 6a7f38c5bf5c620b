#pragma once

#include "services/MenuState.h"
#include "services/WindowRegistry.h"

#include <QString>
#include <functional>

struct Workspace;
class QMainWindow;
class Prompts;
class RecoveryHook;

// What the windows of one running program share: the workspace (document, shared
// values, folders), the prompts, the window factories and the map window's hooks.
// Created once in main(); tests create their own.
struct AppContext
{
    AppContext(Workspace &ws, Prompts &p) : workspace(ws), prompts(p) {}
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    Workspace &workspace;
    Prompts &prompts;
    WindowRegistry windows;

    // The menus' enabled and checked state. The main window points this at its menu bar
    // while it exists; before that (and in tests of a window on its own) the detached
    // state below records what the windows set.
    DetachedMenuState detachedMenus;
    MenuState *menus = &detachedMenus;

    // True while the map print captures the map window; storing the map picture is
    // suppressed meanwhile. Cleared at start-up.
    bool CaptureGuard = false;

    // Set by the map window while it is open, empty otherwise (nothing to store or refresh). StoreWorkPicture
    // returns an empty text on success, else the reason; the map shows its plotted data again afterwards.
    std::function<QString()> StoreWorkPicture;
    std::function<void()> RefreshMapWindow;
    // Carries out a Draw menu command by item name ("Ondan", "EnMode", "AllEraser", ...):
    // the map window's while it is open, else one that only chooses the tool (set by
    // RegisterAppWindows). For "EnMode" the check mark must be as it was before the click;
    // the command inverts it.
    std::function<void(const QString &item)> DrawCommand;
    // Carries out an Analysis menu command by item name ("mnuAnalysisIsobars", ...): set by
    // the map window while it is open, empty otherwise (the menu is off then). A check
    // item's mark has already changed when it is called; the command follows the mark.
    std::function<void(const QString &item)> AnalysisCommand;
    // The eraser is the chosen tool (Draw > "消去(&E)"); any other tool item ends it. Kept
    // like the tool itself, so that a map window opened later starts with the eraser.
    bool EraserChosen = false;

    // Set by the main window: copies every open document window (DocumentView) into the
    // document and renews its caption, as saving does before it writes. Empty in tests
    // without a main window.
    std::function<void()> BringDocumentUpToDate;

    // Set in main() where the program has its listening aid (the 音声 menu and its bar, in a
    // library of its own that tests without audio do not link); the main window calls it
    // once its menus exist. Empty in tests without it.
    std::function<void(QMainWindow &window)> AttachListeningAid;

    // Keeps the recovery pair while the program runs (set at start-up; none in tests
    // without one). Told when the work is saved, opened, given up and at a normal end.
    RecoveryHook *recovery = nullptr;
};
