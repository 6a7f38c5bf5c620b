#pragma once

#include "services/DocumentView.h"

#include <QWidget>

struct AppContext;
class QPlainTextEdit;

// The weather memo (WindowNames::Memo()): a free-text notepad that shows the
// document's memo. It is filled from the document whenever it becomes the active child
// window and copies its text back when another window becomes active, when it closes and
// when the document is saved (WindowActivation: the program losing the focus ends its
// turn as well). While it is active the Edit menu works on its text box.
class MemoWindow : public QWidget, public DocumentView
{
    Q_OBJECT
public:
    explicit MemoWindow(AppContext &ctx, QWidget *parent = nullptr);

    // The text box "txtText".
    QPlainTextEdit *TextBox() const { return m_text; }

    // Replaces the shown text with the document's memo.
    void LoadFromDocument() override;
    void StoreIntoDocument() override;
    void UpdateCaption() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Activated();
    void Deactivated();
    void LayOut();

    AppContext &m_ctx;
    QPlainTextEdit *m_text;
    bool m_active = false;
};
