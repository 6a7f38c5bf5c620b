#pragma once

#include <span>

// The main window's menu tree, top to bottom. Captions carry their access key after
// "&", except the map window's undo, redo and zoom items, which show their keys instead.
// Half-width katakana (ﾌｧｲﾙ, ｺﾋﾟｰ, ｳｨﾝﾄﾞｳ, ｱｲｺﾝ, ﾏﾆｭｱﾙ, ﾊﾞｰｼﾞｮﾝ) and the full-width
// digits of the manual contents are part of the captions.
struct MainMenuItem
{
    enum Kind { Menu, Command, Check, Separator };
    int level;               // 0: a menu of the menu bar; 1: its item; 2: an item of a submenu
    Kind kind;               // Menu is a menu of the bar or a submenu
    const char16_t *name;    // object name
    const char16_t *caption; // nullptr for a separator
};

std::span<const MainMenuItem> MainMenuItems();
