#include "support/PlotTrace.h"

#include "plot/BaseMap.h"
#include "plot/CodeTables.h"
#include "plot/Glyphs.h"
#include "plot/Projection.h"
#include "plot/RecordingCanvas.h"
#include "support/PlotFixture.h"

#include <QTest>

#include <algorithm>

const QList<int> &SkippedMainRows()
{
    static const QList<int> rows = {6, 7, 9, 11, 12, 13, 15, 16, 18, 19, 21, 22, 24, 26};
    return rows;
}

QString N(double v)
{
    const QString s = QString::asprintf("%.3f", v);
    return s == QLatin1String("-0.000") ? QStringLiteral("0.000") : s;
}

QString Hex(QRgb c)
{
    return QString::asprintf("%02x%02x%02x", qRed(c), qGreen(c), qBlue(c));
}

QString Ring(float x, float y, const char *colour)
{
    return QStringLiteral("circle %1 %2 2.000 1.000 %3").arg(N(x), N(y), QLatin1String(colour));
}

QStringList Glyph(Font font, const QString &ch, float x, float y, QRgb colour)
{
    GlyphBuffer g;
    if (font == Font::Small)
        LoadDigitGlyph(ch, g);
    else if (font == Font::Large)
        LoadCharGlyph(ch, g);
    else
        LoadWeatherGlyph(ch, g);
    RecordingCanvas canvas;
    DrawGlyph(canvas, g, x, y, colour);
    return canvas.Lines();
}

QStringList Text(Font font, const QString &text, float x, float y, QRgb colour)
{
    QStringList out;
    const float advance = font == Font::Small ? 3.0f : 4.0f;
    for (qsizetype k = 0; k < text.size(); ++k)
        out += Glyph(font, text.mid(k, 1), x + advance * static_cast<float>(k), y, colour);
    return out;
}

QStringList Placed(const QString &layout, float x, float y, QRgb colour)
{
    QStringList out;
    for (const QString &item : layout.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype colon = item.lastIndexOf(u':');
        out += Glyph(Font::Small, item.left(colon), x + item.mid(colon + 1).toFloat(), y, colour);
    }
    return out;
}

qsizetype Find(const QStringList &hay, const QStringList &needle)
{
    for (qsizetype i = 0; i + needle.size() <= hay.size(); ++i) {
        if (std::equal(needle.begin(), needle.end(), hay.begin() + i))
            return i;
    }
    return -1;
}

qsizetype CountPoints(const QStringList &ops, QRgb colour)
{
    const QString suffix = QLatin1Char(' ') + Hex(colour);
    return std::count_if(ops.begin(), ops.end(), [&](const QString &op) {
        return op.startsWith(QLatin1String("point ")) && op.endsWith(suffix);
    });
}

QPointF Map(float lon, float lat)
{
    LatLonToMap(lon, lat);
    return {lon, lat};
}

WeatherDocument EmptyDocument()
{
    WeatherDocument doc;
    doc.ClearFields();
    return doc;
}

void SetSystem(WeatherDocument &doc, int i, const QString &lat, const QString &lon, const QString &pressure,
               const QString &kind, const QString &direction, const QString &speed)
{
    auto &f = doc.systems[static_cast<std::size_t>(i)].fields;
    f[PsLatitude] = lat;
    f[PsLongitude] = lon;
    f[PsPressure] = pressure;
    f[PsKind] = kind;
    f[PsDirection] = direction;
    f[PsSpeed] = speed;
}

void SetPoint(WeatherDocument &doc, int series, int i, const QString &lat, const QString &lon)
{
    auto &f = doc.series[static_cast<std::size_t>(series)].points[static_cast<std::size_t>(i)].fields;
    f[PtLatitude] = lat;
    f[PtLongitude] = lon;
}

TracedPass TracePass(WeatherDocument &doc, const PlotFiles &files, qint16 mode)
{
    RecordingCanvas canvas;
    TracedPass pass;
    pass.result = PlotWeatherMap(canvas, doc, files, mode, kOrange);
    RecordingCanvas base;
    DrawBaseMap(base, files.japanMap);
    const QStringList &lines = canvas.Lines();
    // Every test reads the layers after this slice: a pass that does not begin
    // with the base map fails the test instead of being cut at a wrong place.
    if (lines.mid(0, base.Lines().size()) != base.Lines())
        QTest::qFail("the pass does not begin with the base map", __FILE__, __LINE__);
    pass.ops = lines.mid(base.Lines().size());
    return pass;
}

QStringList FixtureRings()
{
    QStringList ops;
    for (int i = 0; i < 54; ++i) {
        if (!SkippedMainRows().contains(i))
            ops << Ring(PlotFixture::Main(i).x, PlotFixture::Main(i).y, "008080");
    }
    return ops;
}

QStringList FixtureFuji()
{
    return {QStringLiteral("box 307.683 173.924 400.000 300.000 000000"), Ring(330.0f, 200.0f, "008080")};
}
