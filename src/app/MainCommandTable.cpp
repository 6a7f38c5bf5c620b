#include "app/MainCommandTable.h"

#include "app/MainWindow.h"
#include "app/WindowArranger.h"
#include "services/WindowNames.h"

namespace {
// A View or Manual item: opens its window, or brings it to the front, and runs the
// window's menu command hook.
template <QString (*window)()> void Show(MainWindow &main)
{
    main.ShowWindow(window(), true);
}

template <int page> void ShowManualPage(MainWindow &main)
{
    main.ShowWindow(WindowNames::ManualPage(page), true);
}

using M = MainWindow;

// No shortcuts on the Edit items: the memo's text box keeps its own Ctrl+Z, Ctrl+X, Ctrl+C
// and Ctrl+V.
// clang-format off
const MainCommand kCommands[] = {
    {u"mnuFileNew",              [](M &m) { m.Files().New(); },    Qt::CTRL | Qt::Key_N},
    {u"mnuFileOpen",             [](M &m) { m.Files().Open(); },   Qt::CTRL | Qt::Key_O},
    {u"mnuFileClose",            [](M &m) { m.Files().Close(); }},
    {u"mnuFileSave",             [](M &m) { m.Files().Save(); },   Qt::CTRL | Qt::Key_S},
    {u"mnuFileSaveAs",           [](M &m) { m.Files().SaveAs(); }, Qt::CTRL | Qt::SHIFT | Qt::Key_S},
    {u"Print_All",               [](M &m) { m.Printing().Print(PrintWhat::All); }},
    {u"Print_Kakuti",            [](M &m) { m.Printing().Print(PrintWhat::Stations); }},
    {u"Print_Houkoku",           [](M &m) { m.Printing().Print(PrintWhat::Ships); }},
    {u"Print_Gyogyou",           [](M &m) { m.Printing().Print(PrintWhat::Fishery); }},
    {u"Print_Memo",              [](M &m) { m.Printing().Print(PrintWhat::Memo); }},
    {u"Print_Tenkizu",           [](M &m) { m.MapPrinting().Start(); }},
    {u"mnuFileExit",             [](M &m) { m.close(); }},
    {u"mnuEditUndo",             [](M &m) { m.Editing().Undo(); }},
    {u"mnuEditCut",              [](M &m) { m.Editing().Cut(); }},
    {u"mnuEditCopy",             [](M &m) { m.Editing().Copy(); }},
    {u"mnuEditPaste",            [](M &m) { m.Editing().Paste(); }},
    {u"mnuEditDelete",           [](M &m) { m.Editing().Delete(); }},
    {u"Kakuti",                  Show<WindowNames::StationSheet>},
    {u"Houkoku",                 Show<WindowNames::ShipSheet>},
    {u"Gyogyou",                 Show<WindowNames::FisherySheet>},
    {u"Tenkizu",                 Show<WindowNames::MapWindow>},
    {u"Kisyomemo",               Show<WindowNames::Memo>},
    {u"mnuViewBrowser",          Show<WindowNames::Browser>},
    {u"mnuWindowCascade",        [](M &m) { WindowArranger::Cascade(*m.MdiArea()); }},
    {u"mnuWindowTileHorizontal", [](M &m) { WindowArranger::TileHorizontally(*m.MdiArea()); }},
    {u"mnuWindowTileVertical",   [](M &m) { WindowArranger::TileVertically(*m.MdiArea()); }},
    {u"mnuWindowArrangeIcons",   [](M &m) { WindowArranger::ArrangeIcons(*m.MdiArea()); }},
    {u"Mokuji_1",                ShowManualPage<1>},
    {u"Mokuji_2",                ShowManualPage<2>},
    {u"Mokuji_3",                ShowManualPage<3>},
    {u"Mokuji_4",                ShowManualPage<4>},
    {u"Mokuji_5",                ShowManualPage<5>},
    {u"Mokuji_6",                ShowManualPage<6>},
    {u"Mokuji_7",                ShowManualPage<7>},
    {u"Mokuji_8",                ShowManualPage<8>},
    {u"Mokuji_9",                ShowManualPage<9>},
    {u"mnuHelpAbout",            Show<WindowNames::About>},
};
// clang-format on
} // namespace

std::span<const MainCommand> MainCommands()
{
    return kCommands;
}
