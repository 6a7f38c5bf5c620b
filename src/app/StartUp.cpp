#include "app/StartUp.h"

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "app/PromptTexts.h"
#include "app/SplashWindow.h"
#include "document/SharedValues.h"
#include "document/WorkPicture.h"
#include "document/Workspace.h"

#include <QFileInfo>

namespace {
// Shown when the work picture cannot be made blank (the work folder is not writable).
const QString kWorkFolderError = QStringLiteral("作業用フォルダーに書き込めません。");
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

void StartUp::Begin()
{
    m_splash = std::make_unique<SplashWindow>(); // its labels show the product and the version
    PrepareWorkState();
    m_splash->show();
    m_timer.start(m_splashMs);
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
