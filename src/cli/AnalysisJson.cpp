#include "cli/AnalysisJson.h"

#include "analysis/MapCheck.h"
#include "analysis/PressureAnalysis.h"

#include <cmath>

namespace {

// A number with fixed decimals, never "-0.00".
QString Fixed(double value, int decimals)
{
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0.0;
    return QString::number(value, 'f', decimals);
}

QString Source(const ObservationSource &s)
{
    return QStringLiteral("{\"kind\": %1, \"row\": %2}").arg(JsonString(ObservationKindName(s.kind))).arg(s.entry + 1);
}

void WriteGrid(const AnalysisGrid &grid, QTextStream &out)
{
    const GridGeometry &g = grid.Geometry();
    out << "{\"x0_km\": " << Fixed(g.x0, 0) << ", \"y0_km\": " << Fixed(g.y0, 0)
        << ", \"step_km\": " << Fixed(g.step, 0) << ", \"nx\": " << g.nx << ", \"ny\": " << g.ny << ",\n  \"hPa\": [";
    for (int j = 0; j < g.ny; ++j) {
        out << (j ? ",\n   [" : "\n   [");
        for (int i = 0; i < g.nx; ++i) {
            if (i)
                out << ',';
            const double v = grid.At(i, j);
            out << (std::isnan(v) ? QStringLiteral("null") : Fixed(v, 2));
        }
        out << ']';
    }
    out << "]}";
}

} // namespace

QString JsonString(const QString &text)
{
    QString s = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            s += QStringLiteral("\\\"");
            break;
        case u'\\':
            s += QStringLiteral("\\\\");
            break;
        case u'\n':
            s += QStringLiteral("\\n");
            break;
        case u'\r':
            s += QStringLiteral("\\r");
            break;
        case u'\t':
            s += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                s += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                s += c;
        }
    }
    return s + u'"';
}

void WriteAnalysisJson(const PressureAnalysis &analysis, QTextStream &out)
{
    const bool usable = analysis.IsUsable();
    const BarnesField &field = analysis.field;
    out << "{\"spacing_km\": " << (usable ? Fixed(field.spacingKm, 2) : QStringLiteral("null"))
        << ",\n \"kappa_km2\": " << (usable ? Fixed(field.kappaKm2, 1) : QStringLiteral("null"))
        << ",\n \"gamma\": " << QString::number(field.gamma) << ",\n \"observations\": [";
    bool first = true;
    for (const Observation &o : analysis.observations.used) {
        out << (first ? "\n  " : ",\n  ") << "{\"kind\": " << JsonString(ObservationKindName(o.source.kind))
            << ", \"row\": " << o.source.entry + 1 << ", \"lat\": " << Fixed(o.latitude, 3)
            << ", \"lon\": " << Fixed(o.longitude, 3) << ", \"x_km\": " << Fixed(o.plane.x, 2)
            << ", \"y_km\": " << Fixed(o.plane.y, 2) << ", \"hPa\": " << Fixed(o.hPa, 1) << '}';
        first = false;
    }
    out << "],\n \"left_out\": [";
    first = true;
    for (const LeftOutValue &v : analysis.observations.leftOut) {
        out << (first ? "\n  " : ",\n  ") << "{\"kind\": " << JsonString(ObservationKindName(v.source.kind))
            << ", \"row\": " << v.source.entry + 1 << ", \"reason\": " << JsonString(LeftOutReasonText(v.reason))
            << '}';
        first = false;
    }
    out << "],\n \"grid\": ";
    if (usable)
        WriteGrid(field.grid, out);
    else
        out << "null";
    out << ",\n \"isobars\": [";
    first = true;
    for (const Isobar &isobar : analysis.isobars) {
        out << (first ? "\n  " : ",\n  ") << "{\"hPa\": " << std::lround(isobar.hPa)
            << ", \"thick\": " << (isobar.thick ? "true" : "false") << ", \"points\": [";
        for (std::size_t k = 0; k < isobar.points.size(); ++k) {
            out << (k ? ",[" : "[") << Fixed(isobar.points[k].latitude, 3) << ','
                << Fixed(isobar.points[k].longitude, 3) << ']';
        }
        out << "]}";
        first = false;
    }
    out << "],\n \"extrema\": [";
    first = true;
    for (const PressureCentreMark &m : analysis.extrema) {
        out << (first ? "\n  " : ",\n  ") << "{\"kind\": \"" << (m.high ? 'H' : 'L')
            << "\", \"hPa\": " << Fixed(m.hPa, 1) << ", \"lat\": " << Fixed(m.place.latitude, 3)
            << ", \"lon\": " << Fixed(m.place.longitude, 3) << '}';
        first = false;
    }
    out << "]}\n";
}

void WriteMapCheckJson(const MapCheck &check, QTextStream &out)
{
    out << "{\"isobar_pixels\": " << check.isobarPixels << ",\n \"pairs\": [";
    bool first = true;
    for (const PairFinding &p : check.pairs) {
        out << (first ? "\n  " : ",\n  ") << "{\"a\": " << Source(p.a) << ", \"b\": " << Source(p.b)
            << ", \"expected\": " << p.expected << ", \"seen\": " << p.seen << ", \"levels\": [";
        for (std::size_t k = 0; k < p.levels.size(); ++k)
            out << (k ? ", " : "") << p.levels[k];
        out << "]}";
        first = false;
    }
    out << "],\n \"winds\": [";
    first = true;
    for (const WindFinding &w : check.winds) {
        out << (first ? "\n  " : ",\n  ") << Source(w.source);
        first = false;
    }
    out << "]}\n";
}
