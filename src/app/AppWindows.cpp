#include "app/AppWindows.h"

#include "auxiliary/AuxiliaryWindows.h"
#include "mapwin/ui/MapWindow.h"
#include "services/AppContext.h"
#include "services/WindowNames.h"
#include "sheets/FisherySheet.h"
#include "sheets/MemoWindow.h"
#include "sheets/ShipSheet.h"
#include "sheets/StationSheet.h"

void RegisterAppWindows(AppContext &ctx)
{
    // View > "各地の天気(&K)": the sheet's activation fills it.
    ctx.windows.Register(WindowNames::StationSheet(),
                         {WindowRegistry::Kind::Child, [&ctx] { return new StationSheet(ctx); }, {}});
    // View > "海洋ブイ及び船舶の報告(&H)": filled again even when it was already active.
    ctx.windows.Register(WindowNames::ShipSheet(), {WindowRegistry::Kind::Child, [&ctx] { return new ShipSheet(ctx); },
                                                    [](QWidget *window) {
                                                        if (auto *sheet = qobject_cast<ShipSheet *>(window))
                                                            sheet->ShowFromMenu();
                                                    }});
    // View > "漁業気象(&G)": filled again, every grid back on its first cell.
    ctx.windows.Register(WindowNames::FisherySheet(),
                         {WindowRegistry::Kind::Child, [&ctx] { return new FisherySheet(ctx); },
                          [](QWidget *window) {
                              if (auto *sheet = qobject_cast<FisherySheet *>(window))
                                  sheet->ShowFromMenu();
                          }});
    ctx.windows.Register(WindowNames::Memo(),
                         {WindowRegistry::Kind::Child, [&ctx] { return new MemoWindow(ctx); }, {}});
    RegisterAuxiliaryWindows(ctx);
    // The map window; its activation refreshes it, so the View command needs nothing more.
    ctx.windows.Register(WindowNames::MapWindow(),
                         {WindowRegistry::Kind::Child, [&ctx] { return new MapWindow(ctx); }, {}});
    // The Draw menu is enabled at start-up, before the map window was ever opened.
    ctx.DrawCommand = MapWindow::DrawCommandWithoutWindow(ctx);
}
