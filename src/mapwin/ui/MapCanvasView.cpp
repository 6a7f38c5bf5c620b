#include "mapwin/ui/MapCanvasView.h"

#include "mapwin/GraticuleLabels.h"
#include "mapwin/MapRegions.h"
#include "mapwin/MapWindowTexts.h"
#include "plot/MapPalette.h"
#include "plot/RasterCanvas.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Text and frame colour of the decorations: dark grey on black.
const QColor kDecorationColour(128, 128, 128);
// Label text height in pixels at magnification 1.
constexpr int kLabelPixels = 11;
// The date box: its left top corner and the widths of a value and a caption, pixels at
// magnification 1. Two rows (year and month, day and hour) in the corner between the
// 100 E and 110 E meridians, below 50 N and above 40 N, where no graticule line runs
// and the degree labels keep their lines.
constexpr int kDateLeft = 30;
constexpr int kDateTop = 34;
constexpr int kDateValueWidth = 27;
constexpr int kDateCaptionWidth = 12;
constexpr int kLabelHeight = 14;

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

// The inset box in image pixels at the reference scale.
QRect InsetPixels()
{
    const QPoint topLeft = RasterCanvas::ToPixel(MapRegions::kInsetLeft, MapRegions::kInsetTop);
    const QPoint bottomRight = RasterCanvas::ToPixel(kFrameRight, kFrameBottom);
    return QRect(topLeft, bottomRight);
}
} // namespace

MapCanvasView::MapCanvasView(RasterCanvas &canvas, QWidget *parent) : QWidget(parent), m_canvas(canvas)
{
    setObjectName(QStringLiteral("Picture1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    const QList<GraticuleLabel> longitudes = LongitudeLabels();
    for (qsizetype i = 0; i < longitudes.size(); ++i)
        m_longitude.append(MakeLabel(QStringLiteral("LabelLongitude_%1").arg(i), longitudes.at(i).text));
    const QList<GraticuleLabel> latitudes = LatitudeLabels();
    for (qsizetype i = 0; i < latitudes.size(); ++i)
        m_latitude.append(MakeLabel(QStringLiteral("LabelLatitude_%1").arg(i), latitudes.at(i).text));
    for (int i = 0; i < 4; ++i) {
        m_dateValue.append(MakeLabel(QStringLiteral("LabelDate_%1").arg(i), QString()));
        m_dateValue.last()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_dateCaption.append(MakeLabel(QStringLiteral("LabelDateCaption_%1").arg(i), MapWindowTexts::kDateCaption[i]));
    }
    m_insetCaption = MakeLabel(QStringLiteral("LabelFuji"), MapWindowTexts::kInsetCaption);
    m_insetCaption->setAlignment(Qt::AlignCenter);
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
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, kDecorationColour);
    label->setPalette(palette);
    label->setContentsMargins(0, 0, 0, 0);
    label->setMargin(0);
    return label;
}

void MapCanvasView::LayOutLabels()
{
    const int z = m_zoom;
    QFont font = this->font();
    font.setPixelSize(kLabelPixels * z);
    const QFontMetrics metrics(font);
    const auto place = [&](QLabel *label, const QRect &rect) {
        label->setFont(font);
        label->setGeometry(rect);
    };

    // A longitude label stands on the top edge, centred on its meridian; a latitude label
    // lies against the left edge, centred on its parallel: each line runs into its label.
    const QList<GraticuleLabel> longitudes = LongitudeLabels();
    for (qsizetype i = 0; i < m_longitude.size(); ++i) {
        QLabel *label = m_longitude.at(i);
        const int width = metrics.horizontalAdvance(label->text()) + 2 * z;
        const int centre = int(std::lround(longitudes.at(i).anchor.x() * z));
        place(label, QRect(centre - width / 2, 0, width, kLabelHeight * z));
        label->setAlignment(Qt::AlignCenter);
    }
    const QList<GraticuleLabel> latitudes = LatitudeLabels();
    for (qsizetype i = 0; i < m_latitude.size(); ++i) {
        QLabel *label = m_latitude.at(i);
        const int width = metrics.horizontalAdvance(label->text()) + 2 * z;
        const int middle = int(std::lround(latitudes.at(i).anchor.y() * z));
        place(label, QRect(0, middle - kLabelHeight * z / 2, width, kLabelHeight * z));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    for (int i = 0; i < 4; ++i) {
        const int x = (kDateLeft + (i % 2) * (kDateValueWidth + kDateCaptionWidth)) * z;
        const int y = (kDateTop + (i / 2) * kLabelHeight) * z;
        place(m_dateValue.at(i), QRect(x, y, kDateValueWidth * z, kLabelHeight * z));
        place(m_dateCaption.at(i), QRect(x + kDateValueWidth * z, y, kDateCaptionWidth * z, kLabelHeight * z));
    }

    // The caption sits in the top of the inset box, inside its frame, above the divider.
    const QRect inset = InsetPixels();
    place(m_insetCaption,
          QRect((inset.left() + 1) * z, (inset.top() + 1) * z, (inset.width() - 2) * z, (kLabelHeight - 1) * z));
}

void MapCanvasView::SetZoom(int zoom)
{
    zoom = std::clamp(zoom, 1, kMaxZoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    LayOutLabels();
    resize(sizeHint());
    update();
}

void MapCanvasView::SetDate(const QString (&values)[4])
{
    for (int i = 0; i < 4; ++i)
        m_dateValue.at(i)->setText(values[i]);
}

QSize MapCanvasView::sizeHint() const
{
    return m_canvas.Image().size() * m_zoom;
}

void MapCanvasView::RepaintCanvas(const QRect &rect)
{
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
    return {px / kPixelsPerUnitX, py / kPixelsPerUnitY};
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
        if (!source.isEmpty()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(QRect(source.topLeft() * m_zoom, source.size() * m_zoom), image, source);
        }
    }
    // Beyond the image the window is black.
    const QRegion outside = QRegion(exposed) - QRegion(QRect(QPoint(0, 0), image.size() * m_zoom));
    for (const QRect &r : outside)
        painter.fillRect(r, Ground());

    // The inset frame and the divider under its caption.
    const QRect inset = InsetPixels();
    const QRect frame(inset.topLeft() * m_zoom, inset.size() * m_zoom);
    painter.setPen(QPen(kDecorationColour, m_zoom, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const qreal half = m_zoom / 2.0;
    painter.drawRect(QRectF(frame).adjusted(half, half, -half, -half));
    const qreal divider = (inset.top() + kLabelHeight) * m_zoom + half;
    painter.drawLine(QPointF(frame.left(), divider), QPointF(frame.right() + 1, divider));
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
