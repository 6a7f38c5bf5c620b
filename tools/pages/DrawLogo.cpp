#include "DrawLogo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QImage DrawLogo(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 100.0, size / 100.0); // drawn on a 100 x 100 grid

    // The sky: a disc, light at the top.
    QLinearGradient sky(0, 0, 0, 100);
    sky.setColorAt(0, QColor(0x9f, 0xd3, 0xf7));
    sky.setColorAt(1, QColor(0x2f, 0x6f, 0xb3));
    p.setPen(QPen(QColor(0x12, 0x32, 0x5a), 3));
    p.setBrush(sky);
    p.drawEllipse(QRectF(3, 3, 94, 94));

    // Isobars around a low left of the centre, clipped to the disc.
    QPainterPath disc;
    disc.addEllipse(QRectF(4.5, 4.5, 91, 91));
    p.setClipPath(disc);
    const QPointF low(40, 46);
    p.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= 5; ++ring) {
        p.setPen(QPen(QColor(255, 255, 255, 235 - ring * 25), 2.2));
        p.drawEllipse(low + QPointF(ring * 2.5, ring * 1.0), 9.0 * ring, 6.5 * ring);
    }

    // The warm front: the map's drawing colour, with its half discs.
    const QColor front(255, 128, 0);
    QPainterPath line(low + QPointF(6, 4));
    line.cubicTo(low + QPointF(22, 8), low + QPointF(36, 16), low + QPointF(52, 34));
    p.setPen(QPen(front, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(line);
    p.setPen(Qt::NoPen);
    p.setBrush(front);
    for (const qreal at : {0.28, 0.6, 0.88}) {
        const QPointF point = line.pointAtPercent(at);
        const qreal angle = line.angleAtPercent(at);
        p.save();
        p.translate(point);
        p.rotate(-angle);
        p.drawPie(QRectF(-6.0, -6.0, 12.0, 12.0), 0, 180 * 16);
        p.restore();
    }
    p.setClipping(false);

    // The low's letter and a station circle.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xc0, 0x1c, 0x1c));
    p.drawText(QRectF(low - QPointF(12, 13), QSizeF(24, 26)), Qt::AlignCenter, QStringLiteral("L"));
    p.setPen(QPen(Qt::white, 2.4));
    p.setBrush(QColor(0x12, 0x32, 0x5a));
    p.drawEllipse(QPointF(74, 24), 5.5, 5.5);
    p.end();
    return image;
}
