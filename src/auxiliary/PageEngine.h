#pragma once

#include <QString>

class BrowserPage;
class BrowserPageListener;
class QWidget;

// Starts the browser's page engine (Qt WebEngine) for a window, or says why it cannot.
// Where the engine cannot run it ends the whole program instead of reporting an error (as
// root with its sandbox on, without its helper process or its data), so everything it needs
// is checked before anything creates it. The sandbox is never turned off here: only the user
// turns it off, with the engine's own switch.
namespace PageEngine {

enum class Refusal {
    None,
    RootWithSandbox,  // root (or mixed user ids), where the sandbox cannot run
    NoUserNamespaces, // the system does not let the sandbox make its namespaces
    NoModule,         // the program's page module is missing or does not load
    NoHelper,         // the engine's helper program QtWebEngineProcess is missing
    NoResources,      // the engine's data (qtwebengine_resources.pak) is missing
    NoGraphics,       // no OpenGL on a display where the engine's pictures need it
};

// What decides whether the engine can start, as found on this system.
struct Conditions
{
    bool sandboxTurnedOff = false; // QTWEBENGINE_DISABLE_SANDBOX, or --no-sandbox in QTWEBENGINE_CHROMIUM_FLAGS
    bool runsAsRoot = false;
    bool userNamespaces = true;
    bool moduleFound = true;
    bool helperFound = true;
    bool resourcesFound = true;
};

Conditions Gather();
// The first condition that keeps the engine from starting.
Refusal Check(const Conditions &conditions);

struct Start
{
    BrowserPage *page = nullptr; // owned by the caller; nullptr when refused
    Refusal refusal = Refusal::None;
    QString detail; // a path or a loader's error, for the message
};
// Checks, prepares OpenGL and the engine's diagnostics, loads the module and makes the view
// as a child of parent.
Start StartPage(QWidget *parent, BrowserPageListener &listener);

// The page module's file, empty when it is not where the program looks for it.
QString ModulePath();

} // namespace PageEngine
