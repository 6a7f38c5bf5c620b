/*
 * Builds a bordered, bold title box and gives it its unhighlighted colours; SetHighlighted swaps
 * light cyan and black between text and background.
 */
#include "sheets/TitleLabel.h"

TitleLabel::TitleLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setAccessibleName(text);
    // The Window colour shows only because autoFillBackground is set above.
    SetHighlighted(false);
}

void TitleLabel::SetHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    const QColor cyan = QColor::fromRgb(kLightCyan);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, highlighted ? cyan : QColor(Qt::black));
    colours.setColor(QPalette::WindowText, highlighted ? QColor(Qt::black) : cyan);
    setPalette(colours);
}
