#include "app/AppWindows.h"

#include "app/AppContext.h"
#include "mapwin/ui/MapWindow.h"

void RegisterAppWindows(AppContext &ctx)
{
    // The map window; its activation refreshes it, so the View command needs nothing more.
    ctx.windows.Register(QStringLiteral("Form6"),
                         {WindowRegistry::Kind::Child, [&ctx] { return new MapWindow(ctx); }, {}});
    // The Draw menu is enabled at start-up, before the map window was ever opened.
    ctx.DrawCommand = MapWindow::DrawCommandWithoutWindow(ctx);
}
