#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

// What a file dialog is asked to show.
struct FileDialogRequest
{
    enum Mode { Open, Save };
    Mode mode = Save;
    QString folder;        // start folder
    QStringList filters;   // name filters in Qt's form, e.g. "Nimbora (*.nbf)"; the first one is selected
    QString presetName;    // text put into the name box; empty: the dialog keeps what it held last
    QString defaultSuffix; // a save dialog adds it (after a dot) to a name typed without a suffix
};

// Every message box, question, file dialog and print dialog of the program goes
// through this interface. The main window owns one; tests install a scripted one.
class Prompts
{
public:
    enum class Icon { None, Information, Exclamation, Critical, Question };
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompts() = default;

    // A message with an OK button. An empty title shows no title text.
    virtual void ShowMessage(QWidget *parent, const QString &text, const QString &title, Icon icon) = 0;

    // A question with a question icon and the buttons Yes, No and Cancel; Yes is the
    // default. Closing the box counts as Cancel.
    virtual Answer AskYesNoCancel(QWidget *parent, const QString &text, const QString &title) = 0;

    // Returns the chosen file's full path, or an empty text when the dialog was cancelled.
    // A save dialog adds the request's default suffix to a name typed without one, before it
    // asks whether to replace an existing file of that name.
    virtual QString AskFileName(QWidget *parent, const FileDialogRequest &request) = 0;

    // The print dialog, with print to a file (a PDF) offered beside the printers, and page
    // range and selection hidden. Returns the number of copies chosen (at least 1), or 0
    // when cancelled; the printer carries every other choice (the printer or the file,
    // paper, colour, duplex, tray, resolution). On return the printer's own copy count is
    // 1: the caller prints every copy as a job of its own.
    virtual int AskPrint(QWidget *parent, QPrinter &printer) = 0;
};
