#include "app/StartUp.h"

#include "app/MainWindow.h"
#include "app/RecoveryKeeper.h"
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
// The question about the work of a program that did not end: when it was last kept, the
// document's path or "新規", and the folder where No keeps it.
const QString kRestoreTitle = QStringLiteral("作業内容の復元");
const QString kRestoreQuestion =
    QStringLiteral("Nimbora は前回、正しく終了しませんでした。\n"
                   "%1 の時点の作業内容（%2）が残っています。復元しますか。\n\n"
                   "「いいえ」を選ぶと復元せずに、作業内容をフォルダー %3 に日付の付いた名前で残します。");
const QString kNewDocument = QStringLiteral("新規");
const QString kRecoveryUnreadable =
    QStringLiteral("前回の作業内容が残っていましたが、読み取れませんでした。\n"
                   "ファイル %1 として残し、何もない状態で起動します。");
} // namespace

StartUp::StartUp(AppContext &ctx, int splashMilliseconds) : m_ctx(ctx), m_splashMs(splashMilliseconds)
{
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &StartUp::OnSplashTimer);
}

StartUp::~StartUp()
{
    // The main window goes first: its child windows may still store into the document.
    m_main.reset();
    if (m_ctx.recovery == m_recovery.get())
        m_ctx.recovery = nullptr;
}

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
    // Only now: with the lock held, a pair there is no running program's.
    m_found = RecoveryPair::Find(m_ctx.workspace.folders);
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
    // The drawing of a program that did not end stays until the user has answered.
    if (!m_found.exists) {
        if (const QString err = ClearWorkPicture(ws.folders); !err.isEmpty())
            m_startError = kWorkFolderError + QLatin1Char('\n') + err;
    }
    ws.values.TenkizuFolder = ws.folders.TenkizuFolder();
    ws.values.DocumentPath = ws.folders.DefaultDocumentPath();
    ws.values.DrawingColour = kDrawingColour;
    m_ctx.CaptureGuard = false;
    m_recovery = std::make_unique<RecoveryKeeper>(m_ctx);
    m_ctx.recovery = m_recovery.get();
    if (!m_found.exists)
        m_recovery->Clean({});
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
    if (!AnswerRecovery() && !m_documentToOpen.isEmpty())
        m_main->Files().OpenFile(QFileInfo(m_documentToOpen).absoluteFilePath());
}

bool StartUp::AnswerRecovery()
{
    if (!m_found.exists)
        return false;
    const Folders &folders = m_ctx.workspace.folders;
    if (m_found.readable) {
        const QString what = m_found.origin.isEmpty() ? kNewDocument : QDir::toNativeSeparators(m_found.origin);
        const QString text = kRestoreQuestion.arg(m_found.written.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")), what,
                                                  QDir::toNativeSeparators(folders.TenkizuFolder()));
        if (m_ctx.prompts.AskYesNoCancel(m_main.get(), text, kRestoreTitle) == Prompts::Answer::Yes &&
            m_main->Files().OpenRecovered(RecoveryPair::DocumentPath(folders), m_found.origin))
            return true;
        // No, or the box closed: kept aside all the same, so that a wrong click loses nothing.
    }
    QString kept;
    const QString keepError = RecoveryPair::KeepAside(folders, &kept);
    QString message = keepError;
    if (keepError.isEmpty() && !m_found.readable)
        message = kRecoveryUnreadable.arg(QDir::toNativeSeparators(kept));
    if (const QString err = ClearWorkPicture(folders); !err.isEmpty())
        message += (message.isEmpty() ? QString() : QStringLiteral("\n")) + kWorkFolderError + QLatin1Char('\n') + err;
    if (!message.isEmpty())
        m_ctx.prompts.ShowMessage(m_main.get(), message, PromptTexts::kErrorTitle, Prompts::Icon::Exclamation);
    // A pair that could not be kept aside stays until the next write replaces it.
    if (keepError.isEmpty())
        m_recovery->Clean({});
    return false;
}
