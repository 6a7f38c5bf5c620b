#include "app/FileCommands.h"

#include "app/MainWindow.h"
#include "app/RecoveryKeeper.h"
#include "document/DocumentFile.h"
#include "document/NewDocument.h"
#include "document/Workspace.h"
#include "services/AppContext.h"
#include "services/DocumentView.h"
#include "services/PromptTexts.h"
#include "services/RecentDocuments.h"
#include "services/SaveName.h"
#include "services/WindowNames.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>

FileCommands::FileCommands(AppContext &ctx, MainWindow &main) : m_ctx(ctx), m_main(main)
{}

const QStringList &FileCommands::ClosingOrder()
{
    static const QStringList order = {
        WindowNames::StationSheet(), WindowNames::ShipSheet(), WindowNames::FisherySheet(), WindowNames::MapWindow(),
        WindowNames::Memo(),         WindowNames::Browser(),   WindowNames::BlankPicture()};
    return order;
}

void FileCommands::ShowError(const QString &text)
{
    m_ctx.prompts.ShowMessage(&m_main, text, PromptTexts::kErrorTitle, Prompts::Icon::Exclamation);
}

bool FileCommands::CloseDocumentWindows()
{
    for (const QString &name : ClosingOrder()) {
        if (!m_main.CloseChildWindow(name))
            return false;
    }
    return true;
}

void FileCommands::New()
{
    Workspace &ws = m_ctx.workspace;
    if (!ws.values.DocumentClosed && m_main.Saving().SaveWithDialog() == SavePrompt::Outcome::Stop)
        return;
    if (!CloseDocumentWindows())
        return;
    if (const QString err = NewDocument(ws); !err.isEmpty())
        ShowError(err); // the document is empty all the same; only the drawing could not be cleared
    m_main.ShowWindow(WindowNames::StationSheet());
    m_ctx.menus->DocumentOpened();
    ws.values.DocumentClosed = false;
    WorkInFile({});
}

bool FileCommands::AskSaveBeforeOpen()
{
    const MenuState &menus = *m_ctx.menus;
    const bool anyDocumentMenu =
        menus.IsEnabled(QStringLiteral("mnuEdit")) || menus.IsEnabled(QStringLiteral("mnuView")) ||
        menus.IsEnabled(QStringLiteral("Drawline")) || menus.IsEnabled(QStringLiteral("mnuWindow"));
    return m_ctx.workspace.values.DocumentClosed || !anyDocumentMenu ||
           m_main.Saving().SaveWithDialog() == SavePrompt::Outcome::GoOn;
}

void FileCommands::Open()
{
    Workspace &ws = m_ctx.workspace;
    if (!AskSaveBeforeOpen())
        return;

    // No name preset: the dialog offers the name chosen last.
    FileDialogRequest request;
    request.mode = FileDialogRequest::Open;
    request.folder = ws.folders.DocumentFolder();
    request.filters = PromptTexts::kDocumentFilters;
    const QString path = m_ctx.prompts.AskFileName(&m_main, request);
    if (!path.isEmpty())
        OpenFile(path);
}

bool FileCommands::OpenFile(const QString &path)
{
    Workspace &ws = m_ctx.workspace;
    const QString previousPath = ws.values.DocumentPath;
    ws.values.DocumentPath = path;
    const ReadResult result = ReadDocument(ws.document, path, ws.folders);
    switch (result.outcome) {
    case ReadResult::Read:
        break;
    case ReadResult::VersionWarning:
        ShowError(result.message);
        break;
    case ReadResult::OpenFailed:
    case ReadResult::Malformed:
        // Nothing was read: a later Save must not write over a file that is not ours.
        ws.values.DocumentPath = previousPath;
        ShowError(result.message);
        return false;
    case ReadResult::PictureFailed:
        // The data was read and replaced the document. The windows must show it now, or the
        // next switch between them would store the previous document's cells over it.
        ShowError(result.message);
        break;
    }
    RefreshDocumentWindows();
    m_ctx.menus->DocumentOpened();
    ws.values.DocumentClosed = false;
    RecentDocuments::Add(path);
    WorkInFile(path);
    return true;
}

bool FileCommands::OpenRecovered(const QString &recoveryPath, const QString &origin)
{
    Workspace &ws = m_ctx.workspace;
    const ReadResult result = ReadDocument(ws.document, recoveryPath, ws.folders);
    if (!result.GoOn()) {
        ShowError(result.message);
        return false;
    }
    // Saved nowhere yet: Save writes it where it came from, and only then.
    ws.values.DocumentPath = origin.isEmpty() ? ws.folders.DefaultDocumentPath() : origin;
    RefreshDocumentWindows();
    m_ctx.menus->DocumentOpened();
    ws.values.DocumentClosed = false;
    if (m_ctx.recovery)
        m_ctx.recovery->Restored(origin);
    return true;
}

void FileCommands::OpenRecent(const QString &path)
{
    // Checked before the save question: there would be nothing to open after it.
    if (!QFileInfo(path).isFile()) {
        ShowError(QStringLiteral("「%1」が見つかりません。移動または削除されたようです。\n"
                                 "最近使ったファイルの一覧から削除しました。")
                      .arg(QDir::toNativeSeparators(path)));
        RecentDocuments::Remove(path);
        return;
    }
    if (AskSaveBeforeOpen())
        OpenFile(path);
}

void FileCommands::RefreshDocumentWindows()
{
    // Windows that are not open fill themselves from the document when they are opened.
    for (const QString &name :
         {WindowNames::ShipSheet(), WindowNames::FisherySheet(), WindowNames::MapWindow(), WindowNames::Memo()}) {
        if (auto *view = dynamic_cast<DocumentView *>(m_main.ChildWindow(name))) {
            view->LoadFromDocument();
            view->UpdateCaption();
        }
    }
    QWidget *station = m_main.ShowWindow(WindowNames::StationSheet());
    if (!station)
        return;
    if (auto *frame = qobject_cast<QMdiSubWindow *>(station->parentWidget()))
        frame->showMaximized();
    // Already the active window, it would not fill itself on activation.
    if (auto *view = dynamic_cast<DocumentView *>(station)) {
        view->LoadFromDocument();
        view->UpdateCaption();
    }
}

void FileCommands::Close()
{
    Workspace &ws = m_ctx.workspace;
    if (m_main.Saving().SaveWithDialog() == SavePrompt::Outcome::Stop)
        return;
    if (!CloseDocumentWindows())
        return;
    m_ctx.menus->DocumentClosed();
    ws.values.DocumentClosed = true;
    WorkInFile({});
}

void FileCommands::WorkInFile(const QString &path)
{
    if (m_ctx.recovery)
        m_ctx.recovery->Clean(path);
}

void FileCommands::Save()
{
    Workspace &ws = m_ctx.workspace;
    const QString remembered = ws.values.ActiveWindowCode;
    QString err;
    if (m_ctx.StoreWorkPicture)
        err = m_ctx.StoreWorkPicture();
    if (err.isEmpty())
        err = m_main.Saving().WriteTo(ws.values.DocumentPath);
    if (!err.isEmpty())
        ShowError(err);
    m_main.BringBackWindow(remembered);
}

void FileCommands::SaveAs()
{
    Workspace &ws = m_ctx.workspace;
    const QString remembered = ws.values.ActiveWindowCode;
    if (m_ctx.StoreWorkPicture) {
        if (const QString err = m_ctx.StoreWorkPicture(); !err.isEmpty()) {
            ShowError(err);
            m_main.BringBackWindow(remembered);
            return;
        }
    }
    const QString chosen = m_ctx.prompts.AskFileName(&m_main, SavePrompt::SaveDialogRequest(ws.folders));
    if (const QString refusal = SaveName::Refusal(chosen); !refusal.isEmpty()) {
        ShowError(refusal);
    } else if (!chosen.isEmpty()) {
        const QString path = SaveName::DocumentPath(chosen);
        const QString previousPath = ws.values.DocumentPath;
        ws.values.DocumentPath = path;
        if (const QString err = m_main.Saving().WriteTo(path); !err.isEmpty()) {
            // The document stays where it was; the captions say so again.
            ws.values.DocumentPath = previousPath;
            if (m_ctx.BringDocumentUpToDate)
                m_ctx.BringDocumentUpToDate();
            ShowError(err);
        }
    }
    m_main.BringBackWindow(remembered);
}
