#include "app/AppWindows.h"

#include "app/AppContext.h"
#include "sheets/MemoWindow.h"

void RegisterAppWindows(AppContext &ctx)
{
    ctx.windows.Register(QStringLiteral("frmDocument"),
                         {WindowRegistry::Kind::Child, [&ctx] { return new MemoWindow(ctx); }, {}});
}
