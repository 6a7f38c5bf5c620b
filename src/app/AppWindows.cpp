#include "app/AppWindows.h"

#include "app/AppContext.h"
#include "auxiliary/AuxiliaryWindows.h"

void RegisterAppWindows(AppContext &ctx)
{
    // Windows are added here as they are written, for instance:
    //   ctx.windows.Register(QStringLiteral("Form1"), {WindowRegistry::Kind::Child,
    //       [&ctx] { return new StationSheet(ctx); }, {}});
    RegisterAuxiliaryWindows(ctx);
}
