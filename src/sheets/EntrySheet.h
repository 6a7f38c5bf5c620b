#pragma once

#include "services/DocumentView.h"
#include "sheets/TwipScale.h"

#include <QPointer>
#include <QWidget>

struct AppContext;
class WindowActivation;

// What the entry sheets share as child windows of the main window: the dark green
// background, the caption with the document's path, the window code in ActiveWindowCode
// while the sheet is the active child, and the keyboard focus that comes back to where
// the user left it. A sheet fills itself in Activate and stores itself in Deactivate,
// which runs when another child window takes over and when the sheet is closed
// (WindowActivation, which also says in what order).
class EntrySheet : public QWidget, public DocumentView
{
    Q_OBJECT
public:
    static constexpr QRgb kBackground = 0xff004000u; // dark green: red 0, green 64, blue 0

    // name: the sheet's name in its caption; windowCode: its ActiveWindowCode.
    EntrySheet(AppContext &ctx, const QString &name, const QString &windowCode, QWidget *parent = nullptr);
    ~EntrySheet() override;

    void UpdateCaption() override;
    bool IsActiveSheet() const;
    // The user's choice to move on after a direction, weather or kind button or code
    // (KeypadAdvance), as the menus show it now.
    bool AdvancesAfterChoice() const;

protected:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    // The sheet's size: everything laid out in twips fits into it.
    void SetContentSize(int widthTwips, int heightTwips);
    // The control that takes the focus when the sheet gets it for the first time.
    void SetFirstFocus(QWidget *widget) { m_firstFocus = widget; }

    void focusInEvent(QFocusEvent *event) override;

    AppContext &m_ctx;
    const TwipScale m_scale;

private:
    void OnActivated();
    void OnDeactivated();
    void OnFocusChanged(QWidget *old, QWidget *now);

    QString m_name;
    QString m_windowCode;
    WindowActivation *m_activation;
    QPointer<QWidget> m_firstFocus;
    QPointer<QWidget> m_lastFocus;
};
