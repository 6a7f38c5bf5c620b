#include "sheets/EntrySheet.h"

#include "document/Workspace.h"
#include "services/AppContext.h"
#include "services/WindowActivation.h"
#include "sheets/KeypadAdvance.h"

#include <QApplication>
#include <QFocusEvent>

EntrySheet::EntrySheet(AppContext &ctx, const QString &name, const QString &windowCode, QWidget *parent)
    : QWidget(parent), m_ctx(ctx), m_scale(TwipScale::ForScreen()), m_name(name), m_windowCode(windowCode),
      m_activation(new WindowActivation(*this, WindowActivation::ProgramAway::KeepsTurn))
{
    setWindowTitle(name);
    setAccessibleName(name);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    setPalette(colours);
    setFocusPolicy(Qt::NoFocus);

    connect(m_activation, &WindowActivation::Activated, this, &EntrySheet::OnActivated);
    connect(m_activation, &WindowActivation::Deactivated, this, &EntrySheet::OnDeactivated);
    connect(m_activation, &WindowActivation::Closing, this, &EntrySheet::OnDeactivated);
    connect(qApp, &QApplication::focusChanged, this, &EntrySheet::OnFocusChanged);
}

EntrySheet::~EntrySheet()
{
    // The child widgets go after this part of the sheet: the focus moving away from them
    // (and the frame's last signals) must not reach a sheet that is half gone.
    disconnect(qApp, nullptr, this, nullptr);
    if (m_activation)
        disconnect(m_activation, nullptr, this, nullptr);
}

void EntrySheet::UpdateCaption()
{
    const QString caption = DocumentCaption(m_name, m_ctx.workspace.values.DocumentPath);
    setWindowTitle(caption);
    setAccessibleName(caption);
}

bool EntrySheet::IsActiveSheet() const
{
    return m_activation->IsActive();
}

bool EntrySheet::AdvancesAfterChoice() const
{
    return m_ctx.menus->IsChecked(KeypadAdvance::kMenuItem);
}

void EntrySheet::SetContentSize(int widthTwips, int heightTwips)
{
    const QSize size(m_scale.X(widthTwips), m_scale.Y(heightTwips));
    // The controls stand where they are placed: the sheet is never squeezed below them;
    // a main window smaller than the sheet scrolls instead.
    setMinimumSize(size);
    resize(size);
}

void EntrySheet::OnActivated()
{
    m_ctx.workspace.values.ActiveWindowCode = m_windowCode;
    Activate();
}

void EntrySheet::OnDeactivated()
{
    Deactivate();
    // Only this sheet's own code is taken back; another window may already have set its own.
    if (m_ctx.workspace.values.ActiveWindowCode == m_windowCode)
        m_ctx.workspace.values.ActiveWindowCode.clear();
}

void EntrySheet::OnFocusChanged(QWidget *old, QWidget *now)
{
    Q_UNUSED(old);
    if (now && now != this && isAncestorOf(now))
        m_lastFocus = now;
}

void EntrySheet::focusInEvent(QFocusEvent *event)
{
    // The sheet itself takes no keys: the focus goes on to the control last used, or to
    // the first one.
    QWidget *target = m_lastFocus ? m_lastFocus.data() : m_firstFocus.data();
    if (target && target->isEnabled())
        target->setFocus(event->reason());
    else
        QWidget::focusInEvent(event);
}
