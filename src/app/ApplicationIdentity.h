#pragma once

#include <QIcon>

class QCommandLineParser;

// How the program names itself to Qt and to the desktop.

// Organisation, application name and version: the settings store and the per-user work
// folders are found under these names, and --version prints them. Needs only a
// QCoreApplication.
void SetApplicationNames();

// Ties the windows to the desktop entry nimbora.desktop (Wayland's app id; the task
// switcher's name and icon come from there) and gives every window the program's icon
// (X11 shows that one). Needs a QGuiApplication.
void SetDesktopIdentity();

// The program's icon in the hicolor sizes, built into the program.
QIcon ApplicationIcon();

// The name of the desktop entry without ".desktop".
QString DesktopFileName();

// The command line: --help, --version and an optional document to open after start-up.
void DefineCommandLine(QCommandLineParser &parser);

// True when the arguments ask only for --help or --version: these print and end before any
// window exists, so they need no display.
bool AsksOnlyForText(int argc, const char *const *argv);
