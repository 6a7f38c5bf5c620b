#pragma once

#include <QString>

struct AppContext;
class MainWindow;

// The File menu's New, Open, Close, Save and Save As: they move the document between
// memory and its file, and open, refresh or close the windows that show it. Failures are
// shown to the user with the reason; the document and its path then stay as they were.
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

    // The child windows that show the document, in the order New and Close close them.
    static const QStringList &ClosingOrder();

private:
    bool CloseDocumentWindows();
    void RefreshDocumentWindows();
    void ShowError(const QString &text);
    void ShowNotice(const QString &text); // nothing when empty

    AppContext &m_ctx;
    MainWindow &m_main;
};
