#include "app/AnalysisMenu.h"

#include "app/MainWindow.h"
#include "mapwin/AnalysisCommands.h"
#include "services/AppContext.h"

#include <QAction>

void ConnectAnalysisMenu(MainWindow &main, AppContext &ctx)
{
    for (const AnalysisCommands::Item &item : AnalysisCommands::kItems) {
        const QString name = QString::fromUtf16(item.name);
        QAction *action = main.MenuAction(name);
        if (!action)
            continue;
        // A check item's mark has changed already: it is what the map window shows.
        QObject::connect(action, &QAction::triggered, &main, [&ctx, name] {
            if (ctx.AnalysisCommand)
                ctx.AnalysisCommand(name);
        });
    }
    ctx.menus->NoMapWindow();
}
