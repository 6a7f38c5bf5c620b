#include "support/ScriptedPrompts.h"

#include <QPrinter>

void ScriptedPrompts::ShowMessage(QWidget *, const QString &text, const QString &title, Icon icon)
{
    shown.append({QStringLiteral("message"), text, title, icon, {}});
}

Prompts::Answer ScriptedPrompts::AskYesNoCancel(QWidget *, const QString &text, const QString &title)
{
    shown.append({QStringLiteral("question"), text, title, Icon::Question, {}});
    if (answers.isEmpty()) {
        unexpected.append(QStringLiteral("question: ") + text);
        return Answer::Cancel;
    }
    return answers.takeFirst();
}

QString ScriptedPrompts::AskFileName(QWidget *, const FileDialogRequest &request)
{
    shown.append({QStringLiteral("file"), {}, {}, Icon::None, request});
    if (fileNames.isEmpty()) {
        unexpected.append(QStringLiteral("file dialog"));
        return {};
    }
    return fileNames.takeFirst();
}

int ScriptedPrompts::AskPrint(QWidget *, QPrinter &printer)
{
    shown.append({QStringLiteral("print"), {}, {}, Icon::None, {}});
    if (printCopies.isEmpty()) {
        unexpected.append(QStringLiteral("print dialog"));
        return 0;
    }
    const int copies = printCopies.takeFirst();
    if (copies <= 0)
        return 0;
    if (!printerName.isEmpty())
        printer.setPrinterName(printerName);
    if (printSettings)
        printSettings(printer);
    return copies;
}

QStringList ScriptedPrompts::Kinds() const
{
    QStringList kinds;
    for (const Shown &s : shown)
        kinds.append(s.kind);
    return kinds;
}
