#pragma once

struct AppContext;
class MainWindow;

// Connects the Analysis menu's items (AnalysisCommands) to the map window's
// AnalysisCommand, and puts the menu off until a map window is active.
void ConnectAnalysisMenu(MainWindow &main, AppContext &ctx);
