#include "plot/RecordingCanvas.h"

namespace {
QString Num(float v)
{
    QString s = QString::asprintf("%.3f", static_cast<double>(v));
    if (s == QLatin1String("-0.000"))
        s = QStringLiteral("0.000"); // a value that rounds to zero is written without sign
    return s;
}

QString Rgb(QRgb c)
{
    return QString::asprintf("%02x%02x%02x", qRed(c), qGreen(c), qBlue(c));
}
} // namespace

void RecordingCanvas::SetPoint(float x, float y, QRgb colour)
{
    Record(QStringLiteral("point %1 %2 %3").arg(Num(x), Num(y), Rgb(colour)));
}

QRgb RecordingCanvas::Point(float, float) const
{
    return qRgb(0, 0, 0);
}

void RecordingCanvas::Line(float x1, float y1, float x2, float y2, QRgb colour)
{
    Record(QStringLiteral("line %1 %2 %3 %4 %5 %6")
               .arg(Num(x1), Num(y1), Num(x2), Num(y2), Rgb(colour), QString::number(m_penWidth)));
}

void RecordingCanvas::FillBox(float x1, float y1, float x2, float y2, QRgb colour)
{
    Record(QStringLiteral("box %1 %2 %3 %4 %5").arg(Num(x1), Num(y1), Num(x2), Num(y2), Rgb(colour)));
}

void RecordingCanvas::Circle(float cx, float cy, float r, QRgb colour, float aspect)
{
    Record(QStringLiteral("circle %1 %2 %3 %4 %5").arg(Num(cx), Num(cy), Num(r), Num(aspect), Rgb(colour)));
}

void RecordingCanvas::SetFillMode(FillMode mode)
{
    Record(mode == FillMode::Solid ? QStringLiteral("fillmode solid") : QStringLiteral("fillmode transparent"));
}

void RecordingCanvas::Record(const QString &line)
{
    if (m_sink)
        m_sink(line);
    else
        m_lines.append(line);
}
