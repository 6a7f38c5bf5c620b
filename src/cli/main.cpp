#include "cli/CliCommands.h"
#include "plot/DataFileCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char *argv[])
{
    // Printing, and an analysis drawn into a picture, lay out text, which needs the font
    // system of a GUI application; no display is used. Every other command stays a plain
    // core application, which starts faster.
    bool text = argc > 1 && std::strcmp(argv[1], "print") == 0;
    if (argc > 1 && std::strcmp(argv[1], "analyse") == 0) {
        for (int i = 2; i < argc; ++i)
            text = text || std::strcmp(argv[i], "-o") == 0;
    }
    std::unique_ptr<QCoreApplication> app;
    if (text) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
        // The only pictures read are bitmaps and the only ones written PNG, both built
        // into Qt: looking through the image format plugins would only load them.
        QCoreApplication::setLibraryPaths({});
    }
    // One plot per process: nothing is drawn again, so nothing is worth keeping.
    SetDataFileCaching(false);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QString data = QCoreApplication::applicationDirPath() + QStringLiteral("/data");
    if (!QFileInfo(data).isDir())
        data = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/nimbora"));

    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const int status = RunCli(args, data, out, err);
    out.flush();
    err.flush();
    return status;
}
