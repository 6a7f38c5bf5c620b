#include "app/AppContext.h"
#include "app/AppInfo.h"
#include "app/AppWindows.h"
#include "app/JapaneseUi.h"
#include "app/QtPrompts.h"
#include "app/StartUp.h"
#include "document/Workspace.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The browser window's page engine shares its OpenGL contexts; this must be said
    // before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The settings store and the per-user work folder are found under these names.
    QApplication::setOrganizationName(ProductName());
    QApplication::setApplicationName(ProductName());
    JapaneseUi::SetUp(app);

    Workspace workspace(Folders::ForApplication());
    QtPrompts prompts;
    AppContext ctx(workspace, prompts);
    RegisterAppWindows(ctx);

    StartUp startUp(ctx, StartUp::SplashMillisecondsFromEnvironment());
    startUp.Begin();
    return QApplication::exec();
}
