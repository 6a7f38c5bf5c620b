#pragma once

#include "services/Prompts.h"

#include <QString>
#include <functional>

struct AppContext;
class Folders;

// The question "save the current file?" with the save dialog, as the file commands
// and the exit ask it. Saving sets DocumentPath to the chosen file, stores the map
// picture, writes the document with its companion picture and lists it among the
// recently used documents.
class SavePrompt
{
public:
    // Shows the window of an ActiveWindowCode ("1", "2", "3", "6", "D"; "" shows none).
    using BringBackWindow = std::function<void(const QString &windowCode)>;

    SavePrompt(AppContext &ctx, QWidget *dialogParent, BringBackWindow bringBack);

    enum class Outcome { GoOn, Stop };

    // For New, Open and Close: Cancel stops the command; No goes on unsaved; Yes asks for a
    // file and saves; a cancelled dialog or a failed save (shown to the user) stops it.
    Outcome SaveWithDialog();

    // For the main window's close request. Sets cancel to keep the program running:
    // on Cancel, when the save dialog is cancelled after Yes, and when saving fails (the
    // reason is shown and the window that was active is brought back). No lets it close.
    void ConfirmSaveOnExit(bool &cancel);

    // The save dialog: start folder DATA, the document filters, the name box preset to
    // "*.nbf", ".nbf" added to a bare name.
    static FileDialogRequest SaveDialogRequest(const Folders &folders);

    // The write that every save ends with, the map picture already stored: brings the
    // document up to date, writes it with its picture to path (telling the user when an
    // unfinished earlier save there was kept aside), and on success lists path among the
    // recently used documents and drops the recovery pair. Empty text on success, else the
    // reason, not shown.
    QString WriteTo(const QString &path);

private:
    // Saves under the name chosen in the save dialog (".nbf" added to a bare name; a name
    // with a wildcard refused). Empty text on success, else the reason; DocumentPath
    // becomes the saved path only on success. Where an unfinished earlier save of that
    // path was kept aside is shown here.
    QString SaveAs(const QString &chosen);

    AppContext &m_ctx;
    QWidget *m_parent;
    BringBackWindow m_bringBack;
};
