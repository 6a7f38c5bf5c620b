#include "app/AppContext.h"
#include "app/AppInfo.h"
#include "app/AppWindows.h"
#include "app/JapaneseUi.h"
#include "app/QtPrompts.h"
#include "app/StartUp.h"
#include "document/Workspace.h"

#include "document/Version.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    // The browser window's page engine shares its OpenGL contexts; this must be said
    // before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The settings store and the per-user work folder are found under these names.
    QApplication::setOrganizationName(ProductName());
    QApplication::setApplicationName(ProductName());
    QApplication::setApplicationVersion(VersionText());
    JapaneseUi::SetUp(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Nimbora: weather maps from the radio weather bulletin"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("document"), QStringLiteral("A .nbf document to open after start-up."),
                                 QStringLiteral("[document]"));
    parser.process(app);

    Workspace workspace(Folders::ForApplication());
    QtPrompts prompts;
    AppContext ctx(workspace, prompts);
    RegisterAppWindows(ctx);

    StartUp startUp(ctx, StartUp::SplashMillisecondsFromEnvironment());
    if (!parser.positionalArguments().isEmpty())
        startUp.SetDocumentToOpen(parser.positionalArguments().constFirst());
    startUp.Begin();
    return QApplication::exec();
}
