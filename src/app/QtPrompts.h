#pragma once

#include "services/Prompts.h"

// The prompts shown with Qt's own dialogs.
class QtPrompts : public Prompts
{
public:
    void ShowMessage(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    Answer AskYesNoCancel(QWidget *parent, const QString &text, const QString &title) override;
    QString AskFileName(QWidget *parent, const FileDialogRequest &request) override;
    int AskPrint(QWidget *parent, QPrinter &printer) override;

private:
    QString m_lastOpenName; // the open dialog shows the name chosen last time
};
