#include "plot/Glyphs.h"
#include "plot/RecordingCanvas.h"

#include <QTest>

namespace {

constexpr QRgb kOrange = 0xffff8000u;

QString P(double x, double y, const char *colour = "ff8000")
{
    return QStringLiteral("point %1 %2 %3")
        .arg(QString::asprintf("%.3f", x), QString::asprintf("%.3f", y), QLatin1String(colour));
}

using Loader = void (*)(const QString &, GlyphBuffer &);

QStringList Draw(Loader load, const QString &text, float x, float y)
{
    GlyphBuffer glyph;
    glyph.rows.fill(0xFFFF); // a loader must clear what was there before
    load(text, glyph);
    RecordingCanvas canvas;
    DrawGlyph(canvas, glyph, x, y, kOrange);
    return canvas.Lines();
}

// The glyph as text: one line per row, '#' for a dot.
QString Picture(Loader load, const QString &text)
{
    GlyphBuffer glyph;
    load(text, glyph);
    QString out;
    for (quint16 row : glyph.rows) {
        if (row == 0)
            continue;
        for (int b = 15; b >= 8; --b)
            out += (row >> b) & 1u ? u'#' : u'.';
        out += u'\n';
    }
    return out;
}

} // namespace

class TestGlyphs : public QObject
{
    Q_OBJECT
private slots:
    void smallOneDotPositions()
    {
        const QStringList lines = Draw(LoadDigitGlyph, QStringLiteral("1"), 10.0f, 20.0f);
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.first(), P(10 + 3 / 2.3, 20));
        // The foot of the "1" (mask 3800) is the last row, columns 2 to 4, drawn right to left.
        QCOMPARE(lines.mid(6), QStringList({P(10 + 4 / 2.3, 20 + 5 / 2.4), P(10 + 3 / 2.3, 20 + 5 / 2.4),
                                            P(10 + 2 / 2.3, 20 + 5 / 2.4)}));
    }

    void smallMinusIsOneRow()
    {
        QStringList lines = Draw(LoadDigitGlyph, QStringLiteral("-"), 0.0f, 0.0f);
        QCOMPARE(lines.size(), 4);
        lines.sort();
        const double y = 3 / 2.4;
        QCOMPARE(lines, QStringList({P(0, y), P(1 / 2.3, y), P(2 / 2.3, y), P(3 / 2.3, y)}));
    }

    void largeSlashEndsInColumnZero()
    {
        const QStringList lines = Draw(LoadCharGlyph, QStringLiteral("/"), 50.0f, 60.0f);
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines.first(), P(50 + 7 / 2.3, 60));
        QCOMPARE(lines.last(), P(50, 60 + 7 / 2.4));
    }

    void colourIsPassedThrough()
    {
        GlyphBuffer glyph;
        LoadCharGlyph(QStringLiteral("."), glyph);
        RecordingCanvas canvas;
        DrawGlyph(canvas, glyph, 0.0f, 0.0f, qRgb(0, 0, 0));
        QCOMPARE(canvas.Lines().size(), 4);
        for (const QString &line : canvas.Lines())
            QVERIFY2(line.endsWith(QLatin1String(" 000000")), qPrintable(line));
    }

    void blankGlyphs_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<QString>("text");
        QTest::newRow("small point") << false << QStringLiteral(".");
        QTest::newRow("small space") << false << QStringLiteral(" ");
        QTest::newRow("small letter") << false << QStringLiteral("k");
        QTest::newRow("small empty") << false << QString();
        QTest::newRow("small two characters") << false << QStringLiteral("12");
        QTest::newRow("small full-width digit") << false << QStringLiteral("１");
        QTest::newRow("large capital K") << true << QStringLiteral("K");
        QTest::newRow("large capital M") << true << QStringLiteral("M");
        QTest::newRow("large space") << true << QStringLiteral(" ");
        QTest::newRow("large empty") << true << QString();
        QTest::newRow("large two characters") << true << QStringLiteral("km");
    }
    void blankGlyphs()
    {
        QFETCH(bool, large);
        QFETCH(QString, text);
        QVERIFY(Draw(large ? LoadCharGlyph : LoadDigitGlyph, text, 5.0f, 5.0f).isEmpty());
    }

    // Every glyph of a font stays in the font's box: a mask typo shows up here.
    void glyphsStayInTheirBox_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<QString>("text");
        for (QChar c : QStringLiteral("0123456789-"))
            QTest::newRow(qPrintable(QStringLiteral("small ") + c)) << false << QString(c);
        for (QChar c : QStringLiteral("0123456789kmhs/-."))
            QTest::newRow(qPrintable(QStringLiteral("large ") + c)) << true << QString(c);
    }
    void glyphsStayInTheirBox()
    {
        QFETCH(bool, large);
        QFETCH(QString, text);
        GlyphBuffer glyph;
        (large ? LoadCharGlyph : LoadDigitGlyph)(text, glyph);
        QVERIFY(!glyph.IsBlank());
        const int rows = large ? 8 : 6;
        const quint16 columns = large ? 0xFF00 : 0xFC00;
        for (int row = 0; row < 16; ++row) {
            const quint16 mask = glyph.rows[static_cast<std::size_t>(row)];
            QVERIFY2(row < rows || mask == 0, qPrintable(QStringLiteral("row %1").arg(row)));
            QCOMPARE(mask & ~columns, 0);
        }
    }

    void shapes()
    {
        QCOMPARE(Picture(LoadDigitGlyph, QStringLiteral("4")), QStringLiteral("...#....\n"
                                                                              "..##....\n"
                                                                              ".#.#....\n"
                                                                              "#..#....\n"
                                                                              "#####...\n"
                                                                              "...#....\n"));
        QCOMPARE(Picture(LoadCharGlyph, QStringLiteral("m")), QStringLiteral(".#......\n"
                                                                             ".###.##.\n"
                                                                             ".#..#..#\n"
                                                                             ".#..#..#\n"
                                                                             ".#..#..#\n"
                                                                             ".#..#..#\n"
                                                                             ".#..#..#\n"
                                                                             ".#..#..#\n"));
    }
};

QTEST_GUILESS_MAIN(TestGlyphs)
#include "test_glyphs.moc"
