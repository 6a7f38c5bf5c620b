#include "plot/CodeTables.h"
#include "plot/RecordingCanvas.h"
#include "plot/WindArrow.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

constexpr QRgb kOrange = 0xffff8000u;
constexpr float kX = 100.0f;
constexpr float kY = 100.0f;

QString N(double v)
{
    QString s = QString::asprintf("%.3f", v);
    return s == QLatin1String("-0.000") ? QStringLiteral("0.000") : s;
}

// Expected trace of segments given in the symbol's frame at angle 0, where a point
// (across, along) lies at (kX + across, kY - along). Segments are written
// "across,along>across,along" and separated by spaces.
QStringList UprightLines(const QString &segments, const char *colour = "ff8000")
{
    QStringList out;
    for (const QString &segment : segments.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList ends = segment.split(u'>');
        const QStringList a = ends.at(0).split(u',');
        const QStringList b = ends.at(1).split(u',');
        out << QStringLiteral("line %1 %2 %3 %4 %5 1")
                   .arg(N(kX + a.at(0).toDouble()), N(kY - a.at(1).toDouble()), N(kX + b.at(0).toDouble()),
                        N(kY - b.at(1).toDouble()), QLatin1String(colour));
    }
    return out;
}

QStringList Trace(qint16 force, const QString &forceText, float angle, qint16 mode = 1)
{
    RecordingCanvas canvas;
    DrawWindArrow(canvas, kX, kY, force, forceText, angle, mode, kOrange);
    return canvas.Lines();
}

struct Segment
{
    double x1, y1, x2, y2;
};

QList<Segment> Segments(const QStringList &lines)
{
    QList<Segment> out;
    for (const QString &line : lines) {
        const QStringList f = line.split(u' ');
        if (f.at(0) == QLatin1String("line"))
            out.append({f.at(1).toDouble(), f.at(2).toDouble(), f.at(3).toDouble(), f.at(4).toDouble()});
    }
    return out;
}

const QString kNoForce = QStringLiteral("0,2.2>0,8.2 0,8.2>3,9.2 2,9.2>3,6.2 2,9.2>1,6.2 2,9.2>1,12.2 2,9.2>3,12.2");
const QString kCross = QStringLiteral(" 0,4.2>2,5.2 0,4.2>-2,3.2 0,4.2>-2,5.2 0,4.2>2,3.2");

} // namespace

class TestWindArrow : public QObject
{
    Q_OBJECT
private slots:
    // Every row of the symbol's summary, at angle 0 so that the frame is the map.
    void summary_data()
    {
        QTest::addColumn<float>("angle");
        QTest::addColumn<QString>("forceText");
        QTest::addColumn<QString>("segments");
        QTest::addColumn<int>("rings");
        QTest::newRow("direction, no force") << 0.0f << QString() << kNoForce << 0;
        QTest::newRow("direction, calm 0") << 0.0f << QStringLiteral("0") << QString() << 0;
        QTest::newRow("direction, force 1")
            << 0.0f << QStringLiteral("1") << QStringLiteral("0,2.2>0,5.2 0,3.7>2,4.7") << 0;
        QTest::newRow("direction, force 3")
            << 0.0f << QStringLiteral("3") << QStringLiteral("0,2.2>0,6.7 0,3.7>2,4.7 0,5.2>2,6.2 0,6.7>3,8.7") << 0;
        QTest::newRow("light wind, no force") << kLightWind << QString() << QString() << 1;
        QTest::newRow("light wind, force 5") << kLightWind << QStringLiteral("5") << QString() << 1;
        QTest::newRow("unknown, no force") << kDirectionUnknown << QString() << kNoForce + kCross << 0;
        QTest::newRow("unknown, force 2") << kDirectionUnknown << QStringLiteral("2")
                                          << QStringLiteral("0,2.2>0,7.2 0,5.7>2,6.7 0,7.2>3,9.2") + kCross << 0;
        QTest::newRow("unknown, calm") << kDirectionUnknown << QStringLiteral("0") << kCross.trimmed() << 0;
        QTest::newRow("none, no force") << kNoDirection << QString() << QString() << 0;
        QTest::newRow("none, force 1") << kNoDirection << QStringLiteral("1")
                                       << QStringLiteral("0,2.2>0,7.2 0,5.7>2,6.7") + kCross << 0;
        QTest::newRow("none, force 3") << kNoDirection << QStringLiteral("3")
                                       << QStringLiteral("0,2.2>0,8.7 0,5.7>2,6.7 0,7.2>2,8.2 0,8.7>3,10.7") + kCross
                                       << 0;
        QTest::newRow("none, calm") << kNoDirection << QStringLiteral("0") << kCross.trimmed() << 0;
    }
    void summary()
    {
        QFETCH(float, angle);
        QFETCH(QString, forceText);
        QFETCH(QString, segments);
        QFETCH(int, rings);
        const qint16 force = static_cast<qint16>(forceText.toInt());
        const QStringList lines = Trace(force, forceText, angle);
        QStringList expected = UprightLines(segments);
        for (int i = 0; i < rings; ++i)
            expected << QStringLiteral("circle 100.000 100.000 3.470 1.000 ff8000");
        QCOMPARE(lines, expected);
    }

    // Feather roots along the shaft: S short, L long; "|" separates the other side.
    void featherLayout_data()
    {
        QTest::addColumn<int>("force");
        QTest::addColumn<double>("shaftEnd");
        QTest::addColumn<QString>("feathers");
        QTest::newRow("1") << 1 << 5.2 << QStringLiteral("S3.7 |");
        QTest::newRow("2") << 2 << 5.2 << QStringLiteral("S3.7 L5.2 |");
        QTest::newRow("3") << 3 << 6.7 << QStringLiteral("S3.7 S5.2 L6.7 |");
        QTest::newRow("4") << 4 << 8.2 << QStringLiteral("S3.7 S5.2 S6.7 L8.2 |");
        QTest::newRow("5") << 5 << 9.7 << QStringLiteral("S3.7 S5.2 S6.7 S8.2 L9.7 |");
        QTest::newRow("6") << 6 << 11.2 << QStringLiteral("S3.7 S5.2 S6.7 S8.2 S9.7 L11.2 |");
        QTest::newRow("7") << 7 << 11.2 << QStringLiteral("S3.7 S5.2 S6.7 S8.2 S9.7 L11.2 | L11.2");
        QTest::newRow("8") << 8 << 11.2 << QStringLiteral("S3.7 S5.2 S6.7 S8.2 S9.7 L11.2 | L11.2 S9.7");
        QTest::newRow("9") << 9 << 11.2 << QStringLiteral("S3.7 S5.2 S6.7 S8.2 S9.7 L11.2 | L11.2 S9.7 S8.2");
        QTest::newRow("10") << 10 << 11.2 << QStringLiteral("S3.7 S5.2 S6.7 S8.2 S9.7 L11.2 | L11.2 S9.7 S8.2 S6.7");
        QTest::newRow("11") << 11 << 11.2
                            << QStringLiteral("S3.7 S5.2 S6.7 S8.2 S9.7 L11.2 | L11.2 S9.7 S8.2 S6.7 S5.2");
        QTest::newRow("12") << 12 << 11.2
                            << QStringLiteral("S3.7 S5.2 S6.7 S8.2 S9.7 L11.2 | L11.2 S9.7 S8.2 S6.7 S5.2 S3.7");
    }
    void featherLayout()
    {
        QFETCH(int, force);
        QFETCH(double, shaftEnd);
        QFETCH(QString, feathers);
        for (const bool upright : {false, true}) {
            const double shift = upright ? 2.0 : 0.0;
            const QList<Segment> segs =
                Segments(Trace(static_cast<qint16>(force), QString::number(force), upright ? kNoDirection : 0.0f));
            QVERIFY(!segs.isEmpty());
            // The shaft: straight up from 2.2 above the station.
            QCOMPARE(N(segs.at(0).x1), N(kX));
            QCOMPARE(N(segs.at(0).x2), N(kX));
            QCOMPARE(N(kY - segs.at(0).y1), N(2.2));
            QCOMPARE(N(kY - segs.at(0).y2), N(shaftEnd + shift));
            QStringList clockwise, other;
            for (qsizetype i = 1; i < segs.size() - (upright ? 4 : 0); ++i) {
                const Segment &s = segs.at(i);
                QCOMPARE(N(s.x1), N(kX)); // every feather starts on the shaft
                const double across = s.x2 - s.x1;
                const double rise = s.y1 - s.y2; // outwards along the shaft
                const bool isLong = std::abs(std::abs(across) - 3) < 1e-3 && std::abs(rise - 2) < 1e-3;
                const bool isShort = std::abs(std::abs(across) - 2) < 1e-3 && std::abs(rise - 1) < 1e-3;
                QVERIFY(isLong != isShort);
                const QString root = QString::number(kY - s.y1 - shift, 'f', 1);
                (across > 0 ? clockwise : other) << (isLong ? u'L' : u'S') + root;
                QVERIFY2(across > 0 || clockwise.size() == 6, "the other side starts after six feathers");
            }
            QCOMPARE((clockwise.join(u' ') + QStringLiteral(" | ") + other.join(u' ')).trimmed(), feathers);
        }
    }

    void forceSixAndSevenShareTheShaft()
    {
        const QStringList six = Trace(6, QStringLiteral("6"), 0.0f);
        const QStringList seven = Trace(7, QStringLiteral("7"), 0.0f);
        QCOMPARE(seven.first(), six.first());
        QCOMPARE(seven.mid(0, six.size()), six);
        QCOMPARE(seven.mid(six.size()), UprightLines(QStringLiteral("0,11.2>-3,13.2")));
    }

    // Angle 0: the shaft straight above the station, feathers to its right.
    // East (pi/2): the shaft to the right, feathers below it.
    void rotation_data()
    {
        QTest::addColumn<float>("angle");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("north") << 0.0f
                               << QStringList({QStringLiteral("line 100.000 97.800 100.000 94.800 ff8000 1"),
                                               QStringLiteral("line 100.000 96.300 102.000 95.300 ff8000 1"),
                                               QStringLiteral("line 100.000 94.800 103.000 92.800 ff8000 1")});
        QTest::newRow("east") << float(std::numbers::pi / 2)
                              << QStringList({QStringLiteral("line 102.200 100.000 105.200 100.000 ff8000 1"),
                                              QStringLiteral("line 103.700 100.000 104.700 102.000 ff8000 1"),
                                              QStringLiteral("line 105.200 100.000 107.200 103.000 ff8000 1")});
        QTest::newRow("south") << float(std::numbers::pi)
                               << QStringList({QStringLiteral("line 100.000 102.200 100.000 105.200 ff8000 1"),
                                               QStringLiteral("line 100.000 103.700 98.000 104.700 ff8000 1"),
                                               QStringLiteral("line 100.000 105.200 97.000 107.200 ff8000 1")});
    }
    void rotation()
    {
        QFETCH(float, angle);
        QFETCH(QStringList, expected);
        QCOMPARE(Trace(2, QStringLiteral("2"), angle), expected);
    }

    // The table's east (1.575, a little past pi/2) is close to the exact east.
    void tableEastIsNearlyEast()
    {
        const QList<Segment> segs = Segments(Trace(1, QStringLiteral("1"), 1.575f));
        QCOMPARE(segs.size(), 2);
        QVERIFY(std::abs(segs.at(0).x2 - 105.2) < 0.001);
        QVERIFY(segs.at(0).y2 > 100.0 && segs.at(0).y2 < 100.03);
    }

    void eraseDrawsTheSameInBlack_data()
    {
        QTest::addColumn<float>("angle");
        QTest::addColumn<QString>("forceText");
        QTest::newRow("rotated 12") << 2.5f << QStringLiteral("12");
        QTest::newRow("rotated no force") << 4.0f << QString();
        QTest::newRow("light wind") << kLightWind << QStringLiteral("3");
        QTest::newRow("unknown, no force") << kDirectionUnknown << QString();
        QTest::newRow("none, force 9") << kNoDirection << QStringLiteral("9");
    }
    void eraseDrawsTheSameInBlack()
    {
        QFETCH(float, angle);
        QFETCH(QString, forceText);
        const qint16 force = static_cast<qint16>(forceText.toInt());
        const QStringList drawn = Trace(force, forceText, angle, 1);
        const QStringList erased = Trace(force, forceText, angle, 0);
        QVERIFY(!drawn.isEmpty());
        QCOMPARE(erased.size(), drawn.size());
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            QVERIFY(drawn.at(i).contains(QLatin1String(" ff8000")));
            QVERIFY(erased.at(i).contains(QLatin1String(" 000000")));
            QCOMPARE(QString(erased.at(i)).replace(QLatin1String(" 000000"), QLatin1String(" ff8000")), drawn.at(i));
        }
        // Any non-zero mode draws.
        QCOMPARE(Trace(force, forceText, angle, -1), drawn);
    }

    void usesTheCanvasPenWidthAndTheGivenColour()
    {
        RecordingCanvas canvas;
        canvas.SetPenWidth(3);
        DrawWindArrow(canvas, kX, kY, 1, QStringLiteral("1"), 0.0f, 1, qRgb(1, 2, 3));
        QCOMPARE(canvas.Lines().first(), QStringLiteral("line 100.000 97.800 100.000 94.800 010203 3"));
    }
};

QTEST_GUILESS_MAIN(TestWindArrow)
#include "test_windarrow.moc"
