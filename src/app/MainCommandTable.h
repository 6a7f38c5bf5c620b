#pragma once

#include <QKeyCombination>

#include <span>

class MainWindow;

// What the main window's menu items run, by item (object name in MainMenuItems), with the
// shortcut shown beside the access key where the item has one. The Draw menu's items are
// DrawCommands' table, carried out by the map window; the items that only fill a menu or
// keep a check mark (最近使ったファイル, キーパッドで次の欄へ) are wired by the main window itself.
struct MainCommand
{
    const char16_t *item;
    void (*run)(MainWindow &main);
    QKeyCombination key = {}; // the same on every desktop, whatever its theme offers
};

std::span<const MainCommand> MainCommands();
