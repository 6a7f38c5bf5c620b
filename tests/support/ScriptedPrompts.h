#pragma once

#include "services/Prompts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Prompts for tests: answers come from queues filled by the test, and every prompt
// is recorded. A prompt with nothing queued is recorded as unexpected and answered
// in the safest way (Cancel, no file, no print).
class ScriptedPrompts : public Prompts
{
public:
    struct Shown
    {
        QString kind; // "message", "question", "file", "print"
        QString text;
        QString title;
        Icon icon = Icon::None;
        FileDialogRequest file; // for "file"
    };

    QList<Answer> answers;  // for AskYesNoCancel
    QStringList fileNames;  // for AskFileName; an empty text is a cancelled dialog
    QList<int> printCopies; // for AskPrint; 0 is a cancelled dialog
    QString printerName;    // the printer AskPrint chooses; empty keeps the default
    // What the print dialog sets on the printer besides the printer and the copies (paper,
    // colour, a file to print to); run by every AskPrint that is not cancelled.
    std::function<void(QPrinter &)> printSettings;

    QList<Shown> shown;
    QStringList unexpected;

    void ShowMessage(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    Answer AskYesNoCancel(QWidget *parent, const QString &text, const QString &title) override;
    QString AskFileName(QWidget *parent, const FileDialogRequest &request) override;
    int AskPrint(QWidget *parent, QPrinter &printer) override;

    QStringList Kinds() const; // the kinds of everything shown, in order
};
