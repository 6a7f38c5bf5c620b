#include "app/StartUp.h"

#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "document/SharedValues.h"
#include "document/WorkFolderLock.h"
#include "document/WorkPicture.h"
#include "document/Workspace.h"
#include "services/AppContext.h"
#include "services/PromptTexts.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Shown when the work picture cannot be made blank (the work folder is not writable).
const QString kWorkFolderError = QStringLiteral("作業用フォルダーに書き込めません。");
// Shown when another running program uses the same work folder.
const QString kAlreadyRunning =
    QStringLiteral("Nimbora はすでに起動しています。\n"
                   "同じ作業用フォルダー（%1）を二つのプログラムで使うと、作業中の天気図を互いに上書きしてしまうため、"
                   "このプログラムは終了します。起動している Nimbora をお使いください。");
} // namespace

StartUp::StartUp(AppContext &ctx, int splashMilliseconds) : m_ctx(ctx), m_splashMs(splashMilliseconds)
{
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &StartUp::OnSplashTimer);
}

StartUp::~StartUp() = default;

int StartUp::SplashMillisecondsFromEnvironment()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("NIMBORA_SPLASH_MS", &ok);
    return ok && ms >= 0 ? ms : kSplashMilliseconds;
}

bool StartUp::Begin()
{
    if (!TakeWorkFolderLock())
        return false;
    m_splash = std::make_unique<SplashWindow>(); // its labels show the product and the version
    PrepareWorkState();
    m_splash->show();
    m_timer.start(m_splashMs);
    return true;
}

bool StartUp::TakeWorkFolderLock()
{
    auto lock = std::make_unique<WorkFolderLock>(m_ctx.workspace.folders);
    // A lock that cannot be made at all (a read-only folder) does not stop the start:
    // the work folder's own error follows.
    if (lock->TryLock() != WorkFolderLock::Outcome::HeldByOther) {
        m_lock = std::move(lock);
        return true;
    }
    m_ctx.prompts.ShowMessage(nullptr,
                              kAlreadyRunning.arg(QDir::toNativeSeparators(m_ctx.workspace.folders.WorkRoot())),
                              PromptTexts::kErrorTitle, Prompts::Icon::Exclamation);
    return false;
}

void StartUp::PrepareWorkState()
{
    Workspace &ws = m_ctx.workspace;
    if (const QString err = ClearWorkPicture(ws.folders); !err.isEmpty())
        m_startError = kWorkFolderError + QLatin1Char('\n') + err;
    ws.values.TenkizuFolder = ws.folders.TenkizuFolder();
    ws.values.DocumentPath = ws.folders.DefaultDocumentPath();
    ws.values.DrawingColour = kDrawingColour;
    m_ctx.CaptureGuard = false;
}

void StartUp::OnSplashTimer()
{
    m_splash->repaint();
    m_main = std::make_unique<MainWindow>(m_ctx);
    m_main->LoadMainWindow();
    // The main window is shown before the splash goes, so that the program always has a
    // window open and does not take the splash's closing for its end.
    m_main->show();
    m_splash->Unload();
    emit mainWindowShown();
    if (!m_startError.isEmpty()) {
        m_ctx.prompts.ShowMessage(m_main.get(), m_startError, PromptTexts::kErrorTitle, Prompts::Icon::Exclamation);
        m_startError.clear();
    }
    if (!m_documentToOpen.isEmpty())
        m_main->Files().OpenFile(QFileInfo(m_documentToOpen).absoluteFilePath());
}
