/*
 * Asks whether to save the current work and carries out the save. SaveWithDialog and
 * ConfirmSaveOnExit ask the same Yes/No/Cancel question and show the same save dialog, and differ
 * only in what a cancel or a failure leads to. Both save through SaveAs, which checks the name,
 * points DocumentPath at the new file, stores the map picture and calls WriteTo. WriteTo writes
 * the file and, on success, updates the recent list and the recovery keeper.
 */
#include "services/SavePrompt.h"

#include "document/DocumentFile.h"
#include "document/DocumentMessages.h"
#include "document/Workspace.h"
#include "services/AppContext.h"
#include "services/PromptTexts.h"
#include "services/RecoveryHook.h"
#include "services/RecentDocuments.h"
#include "services/SaveName.h"

SavePrompt::SavePrompt(AppContext &ctx, QWidget *dialogParent, BringBackWindow bringBack)
    : m_ctx(ctx), m_parent(dialogParent), m_bringBack(std::move(bringBack))
{}

FileDialogRequest SavePrompt::SaveDialogRequest(const Folders &folders)
{
    return {FileDialogRequest::Save, folders.DocumentFolder(), PromptTexts::kDocumentFilters, PromptTexts::kSavePreset,
            QStringLiteral("nbf")};
}

QString SavePrompt::SaveAs(const QString &chosen)
{
    if (QString refusal = SaveName::Refusal(chosen); !refusal.isEmpty())
        return refusal;
    const QString path = SaveName::DocumentPath(chosen);
    Workspace &ws = m_ctx.workspace;
    const QString previousPath = ws.values.DocumentPath;
    // DocumentPath is switched before the picture is stored and the document is written;
    // previousPath lets a failure in either step undo the switch.
    ws.values.DocumentPath = path;
    QString err;
    // StoreWorkPicture may be empty; then the picture step is skipped and counts as a success.
    if (m_ctx.StoreWorkPicture)
        err = m_ctx.StoreWorkPicture();
    // The document is written only when the picture was stored; a picture error is returned as the
    // reason and nothing is written.
    if (err.isEmpty())
        err = WriteTo(path);
    if (!err.isEmpty()) {
        // Nothing was written there: the document stays where it was, and the captions say so.
        ws.values.DocumentPath = previousPath;
        if (m_ctx.BringDocumentUpToDate)
            m_ctx.BringDocumentUpToDate();
    }
    return err;
}

QString SavePrompt::WriteTo(const QString &path)
{
    Workspace &ws = m_ctx.workspace;
    if (m_ctx.BringDocumentUpToDate)
        m_ctx.BringDocumentUpToDate();
    QString notice;
    const QString err = SaveDocument(ws.document, path, ws.folders.WorkPicturePath(), &notice);
    // The notice is shown whether or not the write succeeded.
    if (!notice.isEmpty())
        m_ctx.prompts.ShowMessage(m_parent, notice, DocumentMessages::kKeptSaveTitle, Prompts::Icon::Information);
    if (err.isEmpty()) {
        // Only a successful write adds the path to the recent list and tells the recovery keeper
        // that the work now lives in that file.
        RecentDocuments::Add(path);
        if (m_ctx.recovery)
            m_ctx.recovery->Clean(path);
    }
    return err;
}

SavePrompt::Outcome SavePrompt::SaveWithDialog()
{
    Prompts &prompts = m_ctx.prompts;
    switch (prompts.AskYesNoCancel(m_parent, PromptTexts::kSaveQuestion, PromptTexts::kSaveQuestionTitle)) {
    case Prompts::Answer::Cancel:
        return Outcome::Stop;
    case Prompts::Answer::No:
        return Outcome::GoOn;
    case Prompts::Answer::Yes:
        break;
    }
    const QString path = prompts.AskFileName(m_parent, SaveDialogRequest(m_ctx.workspace.folders));
    if (path.isEmpty())
        return Outcome::Stop;
    if (const QString err = SaveAs(path); !err.isEmpty()) {
        prompts.ShowMessage(m_parent, err, PromptTexts::kErrorTitle, Prompts::Icon::Exclamation);
        return Outcome::Stop;
    }
    return Outcome::GoOn;
}

void SavePrompt::ConfirmSaveOnExit(bool &cancel)
{
    Prompts &prompts = m_ctx.prompts;
    // Read before any box is shown, so the window brought back after a failed save is the one that
    // was active when the exit began.
    const QString remembered = m_ctx.workspace.values.ActiveWindowCode;
    switch (prompts.AskYesNoCancel(m_parent, PromptTexts::kSaveQuestion, PromptTexts::kSaveQuestionTitle)) {
    case Prompts::Answer::Cancel:
        cancel = true;
        return;
    case Prompts::Answer::No:
        return;
    case Prompts::Answer::Yes:
        break;
    }
    // The user asked to save: leaving without a saved file would lose the work, so a
    // cancelled dialog keeps the program running, and so does a failed save.
    const QString path = prompts.AskFileName(m_parent, SaveDialogRequest(m_ctx.workspace.folders));
    if (path.isEmpty()) {
        cancel = true;
        return;
    }
    if (const QString err = SaveAs(path); !err.isEmpty()) {
        prompts.ShowMessage(m_parent, err, PromptTexts::kErrorTitle, Prompts::Icon::Exclamation);
        // m_bringBack may be empty; then no window is brought back, but the exit is still
        // cancelled.
        if (m_bringBack)
            m_bringBack(remembered);
        cancel = true;
    }
}
