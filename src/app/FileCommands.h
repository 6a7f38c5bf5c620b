#pragma once

#include <QString>

struct AppContext;
class MainWindow;

// The File menu's New, Open, Close, Save and Save As and its recently used documents: they
// move the document between memory and its file, and open, refresh or close the windows
// that show it. Failures are shown to the user with the reason; the document and its path
// then stay as they were. Every document opened or saved goes to the front of the recently
// used list.
class FileCommands
{
public:
    FileCommands(AppContext &ctx, MainWindow &main);

    void New();
    void Open();
    void Close();
    void Save();
    void SaveAs();

    // Opens path as Open does, without the save question and the open dialog (a document
    // named on the command line). Returns whether the document was read.
    bool OpenFile(const QString &path);

    // Opens the recovery document at recoveryPath as the unsaved work of origin (the path
    // of its document; empty for one never saved): the captions name origin, and nothing
    // is written there until the user saves. Not listed among the recent documents.
    bool OpenRecovered(const QString &recoveryPath, const QString &origin);

    // Opens path, an entry of the recently used list, as Open does (the save question
    // first, when Open asks it). A document that is no longer there is named as such and
    // taken off the list.
    void OpenRecent(const QString &path);

    // The child windows that show the document, in the order New and Close close them.
    static const QStringList &ClosingOrder();

private:
    // Open's save question, asked when a document is open; false when the command stops.
    bool AskSaveBeforeOpen();
    bool CloseDocumentWindows();
    void RefreshDocumentWindows();
    void ShowError(const QString &text);
    // The work is saved or opened as path, or given up (path empty): no recovery pair now.
    void WorkInFile(const QString &path);

    AppContext &m_ctx;
    MainWindow &m_main;
};
