#include "app/ApplicationIdentity.h"

#include "app/AppInfo.h"
#include "document/Version.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStringList>
#include <cstring>

void SetApplicationNames()
{
    QCoreApplication::setOrganizationName(ProductName());
    QCoreApplication::setApplicationName(ProductName());
    QCoreApplication::setApplicationVersion(VersionText());
}

void SetDesktopIdentity()
{
    // The display name is deliberately left to default to the application name: set
    // explicitly, Qt appends it to every window title on X11, and the main window's title
    // is "Nimbora Ver.2.1.1" exactly.
    QGuiApplication::setDesktopFileName(DesktopFileName());
    QGuiApplication::setWindowIcon(ApplicationIcon());
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/nimbora.png").arg(size), QSize(size, size));
    return icon;
}

QString DesktopFileName()
{
    return QStringLiteral("nimbora");
}

void DefineCommandLine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Nimbora: weather maps from the radio weather bulletin taken down by hand."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("document"), QStringLiteral("A .nbf document to open after start-up."),
                                 QStringLiteral("[document]"));
}

bool AsksOnlyForText(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--") == 0)
            return false; // what follows is a document name
        for (const char *option : {"-h", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(arg, option) == 0)
                return true;
        }
    }
    return false;
}
