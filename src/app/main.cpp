#include "app/AppWindows.h"
#include "app/ApplicationIdentity.h"
#include "app/JapaneseUi.h"
#include "app/QtPrompts.h"
#include "app/StartUp.h"
#include "audio/ListeningAid.h"
#include "document/Workspace.h"
#include "services/AppContext.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    // --help and --version print and end: a core application serves them, so that they
    // work where there is no display (a terminal over ssh, a package check).
    if (AsksOnlyForText(argc, argv)) {
        QCoreApplication app(argc, argv);
        SetApplicationNames();
        QCommandLineParser parser;
        DefineCommandLine(parser);
        parser.process(app); // prints and exits
        return 0;
    }

    QApplication app(argc, argv);
    SetApplicationNames();
    SetDesktopIdentity();
    JapaneseUi::SetUp(app);

    QCommandLineParser parser;
    DefineCommandLine(parser);
    parser.process(app);

    Workspace workspace(Folders::ForApplication());
    QtPrompts prompts;
    AppContext ctx(workspace, prompts);
    RegisterAppWindows(ctx);
    ctx.AttachListeningAid = [&ctx](QMainWindow &window) { ListeningAid::Attach(ctx, window); };

    StartUp startUp(ctx, StartUp::SplashMillisecondsFromEnvironment());
    if (!parser.positionalArguments().isEmpty())
        startUp.SetDocumentToOpen(parser.positionalArguments().constFirst());
    // A second program on the same work folder ends after telling the user.
    if (!startUp.Begin())
        return 1;
    return QApplication::exec();
}
