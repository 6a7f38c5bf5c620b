#include "sheets/MemoWindow.h"

#include "document/SheetVocabulary.h"
#include "document/Workspace.h"
#include "services/AppContext.h"
#include "services/WindowActivation.h"
#include "services/WindowNames.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QScreen>

namespace {
constexpr int kMarginTwips = 100;
// Inside size of a new memo window, twips.
constexpr int kInitialWidthTwips = 4680;
constexpr int kInitialHeightTwips = 3195;

int ToPixels(int twips, qreal dpi)
{
    return qRound(twips * dpi / 1440.0);
}
} // namespace

MemoWindow::MemoWindow(AppContext &ctx, QWidget *parent) : QWidget(parent), m_ctx(ctx), m_text(new QPlainTextEdit(this))
{
    m_text->setObjectName(QStringLiteral("txtText"));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Japanese typing goes through the input method here, unlike the number fields of the sheets.
    m_text->setAttribute(Qt::WA_InputMethodEnabled, true);
    m_text->setInputMethodHints(Qt::ImhNone);
    m_text->setAccessibleName(SheetVocabulary::kMemoWindow);
    setFocusProxy(m_text);
    // The margin around the text box reports mouse moves without a button held.
    setMouseTracking(true);

    setWindowTitle(SheetVocabulary::kMemoWindow);
    setAccessibleName(SheetVocabulary::kMemoWindow);
    const qreal dpiX = logicalDpiX();
    const qreal dpiY = logicalDpiY();
    resize(ToPixels(kInitialWidthTwips, dpiX), ToPixels(kInitialHeightTwips, dpiY));
    LayOut();

    auto *activation = new WindowActivation(*this, WindowActivation::ProgramAway::EndsTurn);
    connect(activation, &WindowActivation::Activated, this, &MemoWindow::Activated);
    connect(activation, &WindowActivation::Deactivated, this, &MemoWindow::Deactivated);
    connect(activation, &WindowActivation::Closing, this, [this] {
        if (m_active)
            Deactivated();
    });
}

void MemoWindow::LayOut()
{
    const int marginX = ToPixels(kMarginTwips, logicalDpiX());
    const int marginY = ToPixels(kMarginTwips, logicalDpiY());
    const int width = this->width() - 2 * marginX;
    const int height = this->height() - 2 * marginY;
    // Too small a window leaves the text box as it was.
    if (width <= 0 || height <= 0)
        return;
    m_text->setGeometry(marginX, marginY, width, height);
}

void MemoWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void MemoWindow::LoadFromDocument()
{
    const QString &memo = m_ctx.workspace.document.memo;
    // Unchanged text is left alone, so the cursor and the undo history survive a window switch.
    if (m_text->toPlainText() != memo)
        m_text->setPlainText(memo);
}

void MemoWindow::StoreIntoDocument()
{
    m_ctx.workspace.document.memo = m_text->toPlainText();
}

void MemoWindow::UpdateCaption()
{
    const QString caption = DocumentCaption(SheetVocabulary::kMemoWindow, m_ctx.workspace.values.DocumentPath);
    setWindowTitle(caption);
    setAccessibleName(caption);
}

void MemoWindow::Activated()
{
    m_active = true;
    UpdateCaption();
    LoadFromDocument();
    m_ctx.menus->MemoWindowActive(true);
    m_ctx.workspace.values.ActiveWindowCode = WindowNames::MemoCode();
}

void MemoWindow::Deactivated()
{
    m_active = false;
    StoreIntoDocument();
    m_ctx.menus->MemoWindowActive(false);
    m_ctx.workspace.values.ActiveWindowCode.clear();
}

void MemoWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Over the margin (the text box takes its own moves): a selection enables the commands
    // that need one; the Edit commands disable them again after use.
    if (m_text->textCursor().hasSelection()) {
        for (const QString &item :
             {QStringLiteral("mnuEditCut"), QStringLiteral("mnuEditCopy"), QStringLiteral("mnuEditDelete")})
            m_ctx.menus->SetEnabled(item, true);
    }
    QWidget::mouseMoveEvent(event);
}

void MemoWindow::closeEvent(QCloseEvent *event)
{
    // Closing keeps what was typed since the last activation, as closing a sheet does.
    StoreIntoDocument();
    m_ctx.menus->MemoWindowActive(false);
    event->accept();
}
