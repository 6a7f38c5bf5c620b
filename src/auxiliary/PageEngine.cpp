#include "auxiliary/PageEngine.h"

#include "auxiliary/BrowserPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

QT_BEGIN_NAMESPACE
// Qt's own (exported, not in a public header): the context every OpenGL context of the
// program shares with. The page engine hands its pictures to the window through it.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {

QString ExistingFile(const QStringList &candidates, bool executable)
{
    for (const QString &candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.isFile() && (!executable || info.isExecutable()))
            return candidate;
    }
    return {};
}

// Where the engine looks for its helper program, in its order: the variable alone when set.
QStringList HelperCandidates()
{
    const QString fromEnvironment = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (!fromEnvironment.isEmpty())
        return {fromEnvironment};
    const QString name = QStringLiteral("/QtWebEngineProcess");
    return {QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + name,
            QCoreApplication::applicationDirPath() + name};
}

bool ResourcesFound()
{
    const QString file = QStringLiteral("/qtwebengine_resources.pak");
    const QString fromEnvironment = qEnvironmentVariable("QTWEBENGINE_RESOURCES_PATH");
    if (!fromEnvironment.isEmpty())
        return !ExistingFile({fromEnvironment + file}, false).isEmpty();
    const QString data = QLibraryInfo::path(QLibraryInfo::DataPath);
    return !ExistingFile(
                {data + QStringLiteral("/resources") + file, data + file, QCoreApplication::applicationDirPath() + file},
                false)
                .isEmpty();
}

bool SandboxTurnedOff()
{
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return true;
    const QStringList flags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(u' ', Qt::SkipEmptyParts);
    return flags.contains(u"--no-sandbox");
}

// The engine's sandbox refuses root, and a process whose real, effective and saved ids differ.
bool RunsAsRoot()
{
    uid_t realUser = 0, effectiveUser = 0, savedUser = 0;
    gid_t realGroup = 0, effectiveGroup = 0, savedGroup = 0;
    if (getresuid(&realUser, &effectiveUser, &savedUser) != 0 ||
        getresgid(&realGroup, &effectiveGroup, &savedGroup) != 0)
        return true;
    const bool mixed = realUser != effectiveUser || realUser != savedUser || realGroup != effectiveGroup ||
                       realGroup != savedGroup;
    return mixed || realUser == 0;
}

// The sandbox of an ordinary user runs in a user namespace of its own; where the system does
// not allow one the engine ends the program. A child process tries what the sandbox does.
bool CanMakeUserNamespace()
{
    char map[40];
    const int mapLength = std::snprintf(map, sizeof map, "0 %u 1\n", unsigned(getuid()));
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // Only calls that are safe in the child of a threaded process.
        if (unshare(CLONE_NEWUSER) != 0)
            _exit(1);
        const int groups = open("/proc/self/setgroups", O_WRONLY | O_CLOEXEC);
        if (groups >= 0) {
            const bool denied = write(groups, "deny", 4) == 4;
            close(groups);
            if (!denied)
                _exit(1);
        }
        const int users = open("/proc/self/uid_map", O_WRONLY | O_CLOEXEC);
        if (users < 0)
            _exit(1);
        const bool mapped = write(users, map, size_t(mapLength)) == mapLength;
        close(users);
        _exit(mapped ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ReleaseShareContext()
{
    QOpenGLContext *context = QOpenGLContext::globalShareContext();
    qt_gl_set_global_share_context(nullptr);
    delete context;
}

// The engine hands its pictures to the window through a context shared with every other;
// a program that links the engine makes it at start-up, which loads the software OpenGL
// compiler into every program, browser or not. Here it is made when the engine starts. On
// the desktop's display servers the pictures need OpenGL; elsewhere (the offscreen platform)
// the engine draws without it.
bool PrepareOpenGl()
{
    if (QOpenGLContext::globalShareContext())
        return true;
    const QString platform = QGuiApplication::platformName();
    if (platform != u"xcb" && !platform.startsWith(u"wayland"))
        return true;
    auto *context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create()) {
        delete context;
        return false;
    }
    qt_gl_set_global_share_context(context);
    qAddPostRoutine(ReleaseShareContext);
    return true;
}

// The engine writes a block of diagnostics at every start, and the pages' script messages,
// to standard error; users are not asked to read them. Whoever sets the logging rules or the
// engine's log level sees what they asked for.
void QuietDiagnostics()
{
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES") && !qEnvironmentVariableIsSet("QT_LOGGING_CONF"))
        QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\njs=false"));
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--log-level") && !flags.contains("--enable-logging"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --log-level=3").trimmed());
}

// Beside the program in the build tree; in the library folder when installed.
QStringList ModuleCandidates()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral("/" NIMBORA_WEBPAGE_MODULE);
    return {folder + name, QDir::cleanPath(folder + QStringLiteral("/" NIMBORA_MODULE_DIR_FROM_BIN) + name)};
}

} // namespace

namespace PageEngine {

QString ModulePath()
{
    return ExistingFile(ModuleCandidates(), false);
}

Conditions Gather()
{
    Conditions conditions;
    conditions.sandboxTurnedOff = SandboxTurnedOff();
    conditions.runsAsRoot = RunsAsRoot();
    if (!conditions.sandboxTurnedOff && !conditions.runsAsRoot)
        conditions.userNamespaces = CanMakeUserNamespace();
    conditions.moduleFound = !ModulePath().isEmpty();
    conditions.helperFound = !ExistingFile(HelperCandidates(), true).isEmpty();
    conditions.resourcesFound = ResourcesFound();
    return conditions;
}

Refusal Check(const Conditions &conditions)
{
    if (!conditions.sandboxTurnedOff && conditions.runsAsRoot)
        return Refusal::RootWithSandbox;
    if (!conditions.sandboxTurnedOff && !conditions.userNamespaces)
        return Refusal::NoUserNamespaces;
    if (!conditions.moduleFound)
        return Refusal::NoModule;
    if (!conditions.helperFound)
        return Refusal::NoHelper;
    if (!conditions.resourcesFound)
        return Refusal::NoResources;
    return Refusal::None;
}

Start StartPage(QWidget *parent, BrowserPageListener &listener)
{
    Start start;
    start.refusal = Check(Gather());
    if (start.refusal == Refusal::NoModule)
        start.detail = ModuleCandidates().join(u", ");
    else if (start.refusal == Refusal::NoHelper)
        start.detail = HelperCandidates().join(u", ");
    if (start.refusal != Refusal::None)
        return start;
    if (!PrepareOpenGl()) {
        start.refusal = Refusal::NoGraphics;
        return start;
    }
    QuietDiagnostics();
    // Loaded once and kept for the rest of the program: the engine cannot be unloaded.
    static QLibrary module;
    if (!module.isLoaded()) {
        module.setFileName(ModulePath());
        if (!module.load()) {
            start.refusal = Refusal::NoModule;
            start.detail = module.errorString();
            return start;
        }
    }
    const auto create = reinterpret_cast<CreateWebPageFunction>(module.resolve(kCreateWebPageSymbol));
    if (!create) {
        start.refusal = Refusal::NoModule;
        start.detail = module.errorString();
        return start;
    }
    start.page = create(parent, &listener);
    return start;
}

} // namespace PageEngine
