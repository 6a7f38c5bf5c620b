#include "app/QtPrompts.h"

#include "services/PromptTexts.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {
QMessageBox::Icon toQt(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Information:
        return QMessageBox::Information;
    case Prompts::Icon::Exclamation:
        return QMessageBox::Warning;
    case Prompts::Icon::Critical:
        return QMessageBox::Critical;
    case Prompts::Icon::Question:
        return QMessageBox::Question;
    case Prompts::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Every page is printed, every time. With CUPS, Qt shows its page range and page set
// whatever the options say (the print system would pick the pages); they stay hidden.
// Each print job orders its pages itself, so the reverse order box, which no option
// hides, goes too, with the picture beside it that shows the order of the copies.
class AllPagesPrintDialog : public QPrintDialog
{
public:
    using QPrintDialog::QPrintDialog;

    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (visible) {
            for (const char *name : {"gbPrintRange", "reverse", "outputIcon"}) {
                if (auto *widget = findChild<QWidget *>(QLatin1StringView(name)))
                    widget->hide();
            }
        }
    }
};
} // namespace

void QtPrompts::ShowMessage(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

Prompts::Answer QtPrompts::AskYesNoCancel(QWidget *parent, const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    box.button(QMessageBox::Yes)->setText(PromptTexts::kYes);
    box.button(QMessageBox::No)->setText(PromptTexts::kNo);
    box.button(QMessageBox::Cancel)->setText(PromptTexts::kCancel);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString QtPrompts::AskFileName(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent);
    dialog.setDirectory(request.folder);
    dialog.setNameFilters(request.filters);
    if (!request.filters.isEmpty())
        dialog.selectNameFilter(request.filters.first());
    if (request.mode == FileDialogRequest::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    const QString preset =
        request.presetName.isEmpty() && request.mode == FileDialogRequest::Open ? m_lastOpenName : request.presetName;
    if (!preset.isEmpty())
        dialog.selectFile(preset);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    if (request.mode == FileDialogRequest::Open)
        m_lastOpenName = QFileInfo(chosen).fileName();
    return chosen;
}

int QtPrompts::AskPrint(QWidget *parent, QPrinter &printer)
{
    AllPagesPrintDialog dialog(&printer, parent);
    // Print to a file writes a PDF here: the way to print where there is no printer.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    const int copies = qMax(1, printer.copyCount());
    printer.setCopyCount(1);
    return copies;
}
