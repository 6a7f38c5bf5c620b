/*
 * Shows one picture of the manual on white. A page with scrollMaxTwips 0 paints the pixmap
 * straight onto the window in paintEvent. A scrolling page puts the picture in a QLabel beside a
 * vertical bar, whose value in twips MoveImage turns into an upward pixel offset. The wheel and
 * the scrolling keys are passed to the bar, so every kind of scrolling changes the bar's value and
 * reaches the one MoveImage path.
 */
#include "auxiliary/ManualPageWindow.h"

#include "auxiliary/AuxiliaryTexts.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <cmath>

ManualPageWindow::ManualPageWindow(const ManualPage &page, const QString &picturePath, QWidget *parent)
    : QWidget(parent), m_page(page), m_pictureName(QFileInfo(picturePath).fileName()), m_picture(picturePath)
{
    setWindowTitle(QString::fromUtf16(AuxiliaryTexts::kManualCaption));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    if (m_page.scrollMaxTwips > 0) {
        m_image = new QLabel(this);
        m_image->setObjectName(QStringLiteral("Image1"));
        m_image->setPixmap(m_picture);
        // The label takes the size from the page table, not the pixmap's own size, so a missing
        // picture still leaves the label its space.
        m_image->setGeometry(0, 0, m_page.pictureSize.width(), m_page.pictureSize.height());

        m_scroll = new QScrollBar(Qt::Vertical, this);
        m_scroll->setObjectName(QStringLiteral("VScroll1"));
        m_scroll->setRange(0, m_page.scrollMaxTwips);
        m_scroll->setPageStep(ManualPages::kLargeStepTwips);
        m_scroll->setSingleStep(ManualPages::kSmallStepTwips);
        m_scroll->setValue(0);
        // Tracking on: every thumb movement changes the value, so the page follows the drag.
        m_scroll->setTracking(true);
        connect(m_scroll, &QScrollBar::valueChanged, this, &ManualPageWindow::MoveImage);
        // With tracking on, a drag fires both signals with the same value; MoveImage only sets a
        // position, so the repeat does no harm.
        connect(m_scroll, &QScrollBar::sliderMoved, this, &ManualPageWindow::MoveImage);
    }
    // The window may grow (a maximised child window fills the main window); the page then
    // keeps its place at the top left on white.
    resize(sizeHint());
}

int ManualPageWindow::TwipsToPixelsY(int twips) const
{
    // 1440 twips make an inch: 7335 twips at 96 dpi is 7335 * 96 / 1440 = 489 pixels.
    return int(std::lround(double(twips) * logicalDpiY() / 1440.0));
}

QSize ManualPageWindow::sizeHint() const
{
    if (!m_scroll)
        return m_page.pictureSize;
    // Wide enough for the picture and the bar; at the bar's maximum the picture's foot is
    // at the window's foot.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Page 4 at 96 dpi: 960 - 489 = 471 pixels tall, so the bar's maximum brings the picture's
    // last row to the window's bottom edge.
    const int height = m_page.pictureSize.height() - TwipsToPixelsY(m_page.scrollMaxTwips);
    return {m_page.pictureSize.width() + bar, height};
}

void ManualPageWindow::MoveImage(int twips)
{
    // A negative y moves the picture up by the scrolled distance; x stays where it is.
    m_image->move(m_image->x(), -TwipsToPixelsY(twips));
}

void ManualPageWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_scroll) {
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        // Placed again on every resize so the bar stays on the right edge at full height when the
        // window is maximised.
        m_scroll->setGeometry(width() - bar, 0, bar, height());
    }
}

void ManualPageWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_picture.isNull()) {
        // A scrolling page is drawn by its label, so nothing is painted here for it.
        if (!m_scroll) {
            QPainter painter(this);
            painter.drawPixmap(0, 0, m_picture);
        }
        return;
    }
    QPainter painter(this);
    painter.setPen(Qt::darkGray);
    painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("このページの画像 %1 が見つかりません。").arg(m_pictureName));
}

void ManualPageWindow::wheelEvent(QWheelEvent *event)
{
    // Sent to the bar, so the wheel over the picture scrolls by the bar's own steps.
    if (m_scroll)
        QApplication::sendEvent(m_scroll, event);
    else
        QWidget::wheelEvent(event);
}

void ManualPageWindow::keyPressEvent(QKeyEvent *event)
{
    if (!m_scroll) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Down:
        m_scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Up:
        m_scroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_PageDown:
    // Space moves a page like PageDown: 400 twips.
    case Qt::Key_Space:
        m_scroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_PageUp:
        m_scroll->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_Home:
        m_scroll->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        m_scroll->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        // Other keys go to the base handler, which passes them on to the parent.
        QWidget::keyPressEvent(event);
    }
}
