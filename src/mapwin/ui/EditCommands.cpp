/*
 * Implements the Edit commands on whatever text box the callback returns, checking it for null on
 * every call. Cut, Paste and Delete first save the whole memo text in m_undoText, and Undo swaps
 * that text with the current one. Cut and Copy put the selection on the system clipboard. When
 * something was selected, they also disable Cut, Copy and Delete through the menu state.
 */
#include "mapwin/ui/EditCommands.h"

#include "services/MenuState.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace {
// The selection as plain text, line breaks as '\n'.
QString SelectedText(const QPlainTextEdit &box)
{
    return box.textCursor().selection().toPlainText();
}

void PutOnClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The clipboard is cleared first, so an empty selection leaves it empty rather than holding
    // older text.
    clipboard->clear();
    clipboard->setText(text);
}
} // namespace

EditCommands::EditCommands(MenuState &menus, std::function<QPlainTextEdit *()> memoTextBox)
    : m_menus(menus), m_memoTextBox(std::move(memoTextBox))
{}

void EditCommands::DisableSelectionCommands()
{
    for (const QString &item :
         {QStringLiteral("mnuEditCut"), QStringLiteral("mnuEditCopy"), QStringLiteral("mnuEditDelete")})
        m_menus.SetEnabled(item, false);
}

void EditCommands::Undo()
{
    QPlainTextEdit *box = m_memoTextBox();
    if (!box)
        return;
    const QString current = box->toPlainText();
    // setPlainText replaces the whole content, so the caret and any selection in the box are
    // reset.
    box->setPlainText(m_undoText);
    m_undoText = current;
}

void EditCommands::Cut()
{
    QPlainTextEdit *box = m_memoTextBox();
    if (!box)
        return;
    m_undoText = box->toPlainText();
    const QString selected = SelectedText(*box);
    if (!selected.isEmpty())
        DisableSelectionCommands();
    PutOnClipboard(selected);
    // The cursor is a copy, but it edits the box's own document; with no selection nothing is
    // removed.
    box->textCursor().removeSelectedText();
}

void EditCommands::Copy()
{
    QPlainTextEdit *box = m_memoTextBox();
    if (!box)
        return;
    const QString selected = SelectedText(*box);
    if (!selected.isEmpty())
        DisableSelectionCommands();
    PutOnClipboard(selected);
    // The selection goes; the caret stays where it started.
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(cursor.selectionStart());
    box->setTextCursor(cursor);
}

void EditCommands::Paste()
{
    QPlainTextEdit *box = m_memoTextBox();
    if (!box)
        return;
    m_undoText = box->toPlainText();
    // Inserting replaces any selected text with the clipboard text.
    box->textCursor().insertText(QGuiApplication::clipboard()->text());
}

void EditCommands::Delete()
{
    QPlainTextEdit *box = m_memoTextBox();
    if (!box)
        return;
    m_undoText = box->toPlainText();
    box->textCursor().removeSelectedText();
}
