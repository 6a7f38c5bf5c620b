#pragma once

#include "mapwin/MapSketcher.h"
#include "mapwin/MapWindowLabels.h"

#include <QColor>
#include <QList>
#include <QTransform>
#include <QWidget>
#include <functional>

class QLabel;
class RasterCanvas;

// The map window's drawing surface: shows the canvas image at a whole-number
// magnification (nearest neighbour, 1 = the reference scale) with the window's fixed
// decorations over it (MapWindowLabels: the degree labels, the date box, the Mt. Fuji
// inset frame with its caption). The decorations are not part of
// the image and never reach the stored picture. Mouse events are passed on in map units.
class MapCanvasView : public QWidget
{
    Q_OBJECT
public:
    explicit MapCanvasView(RasterCanvas &canvas, QWidget *parent = nullptr);

    // Magnification 1 to kMaxZoom; the widget's size follows.
    static constexpr int kMaxZoom = 4;
    void SetZoom(int zoom);
    int Zoom() const { return m_zoom; }

    // The year, month, day and hour shown in the date box.
    void SetDate(const MapWindowLabels::DateTexts &date);
    // Repaints the canvas pixels of rect (image pixels); a null rect repaints everything.
    void RepaintCanvas(const QRect &rect = QRect());
    // The printed look: the fixed labels and the surroundings of the image on white
    // instead of black (the map print whitens the image itself).
    void SetPaperLook(bool paper);

    // Painted over the canvas at the view's magnification, never into it, and not in the
    // paper look (the map print takes the view as it then looks). mapToWidget turns map
    // units into widget pixels, a map point landing on the centre of its canvas pixel. The
    // painter is clipped to the part being repainted. None by default.
    using Overlay = std::function<void(QPainter &painter, const QTransform &mapToWidget)>;
    void SetOverlay(Overlay overlay) { m_overlay = std::move(overlay); }
    QTransform MapToWidgetTransform() const;

    // A pointer position in widget pixels as map units, and back (the pixel whose
    // centre is nearest). Exact: MapToWidget(WidgetToMap(p)) == p at magnification 1.
    QPointF WidgetToMap(QPointF widgetPos) const;
    QPoint MapToWidget(float x, float y) const;

    QSize sizeHint() const override;

signals:
    void pressed(MapSketcher::Button button, float x, float y);
    void moved(float x, float y);
    void released(MapSketcher::Button button);
    void focusArrived(Qt::FocusReason reason);
    void zoomChanged(int zoom);
    // Ctrl + mouse wheel: whole steps in (positive) or out, at viewPos (widget pixels).
    void wheelZoom(int steps, QPointF viewPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QLabel *MakeLabel(const QString &name, const QString &text);
    QColor Ground() const { return m_paper ? QColor(Qt::white) : QColor(Qt::black); }
    void LayOutLabels();

    RasterCanvas &m_canvas;
    int m_zoom = 1;
    bool m_paper = false;
    MapWindowLabels::DateTexts m_date;
    int m_wheelRest = 0;      // wheel turn towards the next zoom step, eighths of a degree
    QList<QLabel *> m_labels; // in the order of MapWindowLabels::Layout
    Overlay m_overlay;
};
