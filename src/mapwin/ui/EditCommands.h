#pragma once

#include <QString>
#include <functional>

class MenuState;
class QPlainTextEdit;

// The Edit menu's Undo, Cut, Copy, Paste and Delete. All five work on the memo's text box,
// whichever window is active. Undo is one step: it swaps the memo text with the copy kept
// before the last Cut, Paste or Delete, so a second Undo takes the first one back.
class EditCommands
{
public:
    // memoTextBox gives the memo's text box, creating the memo window unseen when needed;
    // it may return nullptr (no memo window can be made), and then the commands do nothing.
    EditCommands(MenuState &menus, std::function<QPlainTextEdit *()> memoTextBox);

    void Undo();
    void Cut();
    void Copy();
    void Paste();
    void Delete();

    const QString &UndoText() const { return m_undoText; }

private:
    void DisableSelectionCommands();

    MenuState &m_menus;
    std::function<QPlainTextEdit *()> m_memoTextBox;
    QString m_undoText; // the whole memo text before the last Cut, Paste or Delete
};
