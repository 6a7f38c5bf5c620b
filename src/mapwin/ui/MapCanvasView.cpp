/*
 * Shows the canvas image at an integer zoom, with QLabel children for the fixed decorations laid
 * out from MapWindowLabels::Layout again on each zoom or date change. paintEvent copies only the
 * exposed image pixels and fills the rest with the ground colour. It then draws the inset frame
 * and, outside the paper look, the optional overlay. Mouse positions become map units through the
 * image pixel under the pointer. Ctrl plus wheel adds up notches into zoom steps.
 */
#include "mapwin/ui/MapCanvasView.h"

#include "mapwin/MapWindowLabels.h"
#include "plot/MapGeometry.h"
#include "plot/RasterCanvas.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {
MapSketcher::Button ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MapSketcher::Button::Left;
    case Qt::RightButton:
        return MapSketcher::Button::Right;
    default:
        return MapSketcher::Button::Other;
    }
}
} // namespace

MapCanvasView::MapCanvasView(RasterCanvas &canvas, QWidget *parent) : QWidget(parent), m_canvas(canvas)
{
    setObjectName(QStringLiteral("Picture1"));
    // Opaque painting is right because paintEvent covers every exposed pixel with image or ground,
    // so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    // One label per entry of the shared table, in its order; texts and places come from it.
    for (const MapLabel &entry : MapWindowLabels::Layout(1, m_date))
        m_labels.append(MakeLabel(entry.name, entry.text));
    // LayOutLabels indexes m_labels by table position, so Layout must return as many entries at
    // every zoom and date as it did here.
    LayOutLabels();
    resize(sizeHint());
}

void MapCanvasView::SetPaperLook(bool paper)
{
    m_paper = paper;
    for (QLabel *label : findChildren<QLabel *>()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Ground());
        label->setPalette(palette);
    }
    update();
}

QLabel *MapCanvasView::MakeLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    // Labels pass mouse events through, so presses over them still reach the view and become
    // drawing.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, MapWindowLabels::TextColour());
    label->setPalette(palette);
    label->setContentsMargins(0, 0, 0, 0);
    label->setMargin(0);
    return label;
}

void MapCanvasView::LayOutLabels()
{
    const QFont font = MapWindowLabels::Font(m_zoom);
    const QList<MapLabel> table = MapWindowLabels::Layout(m_zoom, m_date);
    for (qsizetype i = 0; i < table.size(); ++i) {
        QLabel *label = m_labels.at(i);
        const MapLabel &entry = table.at(i);
        label->setFont(font);
        label->setText(entry.text);
        label->setAlignment(entry.alignment);
        label->setGeometry(entry.rect);
    }
}

void MapCanvasView::SetZoom(int zoom)
{
    // Requests out of range are clamped, so 5 becomes 4, and an unchanged zoom emits nothing.
    zoom = std::clamp(zoom, 1, kMaxZoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    LayOutLabels();
    resize(sizeHint());
    update();
    emit zoomChanged(m_zoom);
}

void MapCanvasView::SetDate(const MapWindowLabels::DateTexts &date)
{
    m_date = date;
    LayOutLabels();
}

QSize MapCanvasView::sizeHint() const
{
    // For example, a 640 x 480 image at zoom 3 asks for 1920 x 1440 widget pixels.
    return m_canvas.Image().size() * m_zoom;
}

void MapCanvasView::RepaintCanvas(const QRect &rect)
{
    // At zoom 2, image rect (10,10, 3x3) becomes widget rect (20,20, 6x6), widened to (18,18,
    // 10x10).
    if (rect.isNull()) {
        update();
        return;
    }
    // One pixel more on every side: the decorations' frame lines lie on pixel edges.
    update(QRect(rect.topLeft() * m_zoom, rect.size() * m_zoom).adjusted(-m_zoom, -m_zoom, m_zoom, m_zoom));
}

QPointF MapCanvasView::WidgetToMap(QPointF widgetPos) const
{
    // The image pixel under the pointer, as the map point that lands on that pixel.
    const double px = std::floor(widgetPos.x() / m_zoom);
    const double py = std::floor(widgetPos.y() / m_zoom);
    // At zoom 3, widget x 7.9 gives image pixel 2 (the floor of 2.63), which is then divided by
    // the pixels per map unit.
    return {px / kPixelsPerUnitX, py / kPixelsPerUnitY};
}

QTransform MapCanvasView::MapToWidgetTransform() const
{
    const double z = m_zoom;
    // The half-zoom shift moves the origin to the centre of the first zoomed pixel; at zoom 4 the
    // shift is 2 widget pixels.
    return {kPixelsPerUnitX * z, 0.0, 0.0, kPixelsPerUnitY * z, 0.5 * z, 0.5 * z};
}

QPoint MapCanvasView::MapToWidget(float x, float y) const
{
    return RasterCanvas::ToPixel(x, y) * m_zoom;
}

void MapCanvasView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    const QImage &image = m_canvas.Image();
    if (m_zoom == 1) {
        painter.drawImage(exposed.topLeft(), image, exposed);
    } else {
        // Only the image pixels under the exposed area, scaled without smoothing.
        const QRect source = QRect(QPoint(exposed.left() / m_zoom, exposed.top() / m_zoom),
                                   QPoint(exposed.right() / m_zoom, exposed.bottom() / m_zoom)) &
                             image.rect();
        // Integer division maps widget pixels to image pixels. At zoom 2, exposed x 5 to 9 covers
        // image columns 2 to 4, drawn at widget x 4 to 9.
        if (!source.isEmpty()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(QRect(source.topLeft() * m_zoom, source.size() * m_zoom), image, source);
        }
    }
    // Beyond the image the window is black.
    const QRegion outside = QRegion(exposed) - QRegion(QRect(QPoint(0, 0), image.size() * m_zoom));
    // Taking away the zoomed image rectangle leaves only the exposed parts to the right of and
    // below the image.
    for (const QRect &r : outside)
        painter.fillRect(r, Ground());

    MapWindowLabels::PaintInsetFrame(painter, m_zoom);
    if (m_overlay && !m_paper) {
        // A stroke repaints a few pixels at a time: the overlay leaves out what lies elsewhere.
        painter.setClipRect(exposed);
        m_overlay(painter, MapToWidgetTransform());
    }
}

void MapCanvasView::mousePressEvent(QMouseEvent *event)
{
    const QPointF p = WidgetToMap(event->position());
    emit pressed(ButtonOf(event->button()), float(p.x()), float(p.y()));
}

void MapCanvasView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = WidgetToMap(event->position());
    emit moved(float(p.x()), float(p.y()));
}

void MapCanvasView::mouseReleaseEvent(QMouseEvent *event)
{
    emit released(ButtonOf(event->button()));
}

void MapCanvasView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    emit focusArrived(event->reason());
}

void MapCanvasView::wheelEvent(QWheelEvent *event)
{
    // Without Ctrl the wheel scrolls the map.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // Resetting the remainder keeps a partial turn made with Ctrl from counting once Ctrl is
        // released.
        m_wheelRest = 0;
        event->ignore();
        return;
    }
    event->accept();
    // One step per notch (120); a fine-grained wheel or touchpad adds up to notches.
    constexpr int kNotch = 120;
    m_wheelRest += event->angleDelta().y();
    // Integer division truncates toward zero. +300 gives 2 steps with 60 left over, and -200 gives
    // -1 step with -80 left over.
    const int steps = m_wheelRest / kNotch;
    m_wheelRest -= steps * kNotch;
    if (steps != 0)
        emit wheelZoom(steps, event->position());
}
