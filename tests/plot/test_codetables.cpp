#include "plot/CodeTables.h"
#include "plot/MapPalette.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {
constexpr QRgb kOrange = 0xffff8000u;
constexpr QRgb kSentinel = 0xff123456u;
} // namespace

class TestCodeTables : public QObject
{
    Q_OBJECT
private slots:
    // On the central meridian nothing is turned: the table's steps come through.
    void directionTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("step");
        // "_" in the row names is one ordinary space.
        QTest::newRow("__北") << QStringLiteral("  北") << 0;
        QTest::newRow("北北東") << QStringLiteral("北北東") << 1;
        QTest::newRow("北__東") << QStringLiteral("北  東") << 2;
        QTest::newRow("東北東") << QStringLiteral("東北東") << 3;
        QTest::newRow("__東") << QStringLiteral("  東") << 4;
        QTest::newRow("東南東") << QStringLiteral("東南東") << 5;
        QTest::newRow("南__東") << QStringLiteral("南  東") << 6;
        QTest::newRow("南南東") << QStringLiteral("南南東") << 7;
        QTest::newRow("__南") << QStringLiteral("  南") << 8;
        QTest::newRow("南南西") << QStringLiteral("南南西") << 9;
        QTest::newRow("南__西") << QStringLiteral("南  西") << 10;
        QTest::newRow("西南西") << QStringLiteral("西南西") << 11;
        QTest::newRow("__西") << QStringLiteral("  西") << 12;
        QTest::newRow("西北西") << QStringLiteral("西北西") << 13;
        QTest::newRow("北__西") << QStringLiteral("北  西") << 14;
        QTest::newRow("北北西") << QStringLiteral("北北西") << 15;
        // Texts outside the table start from north-north-east.
        QTest::newRow("Latin abbreviation") << QStringLiteral("NNE") << 1;
        QTest::newRow("北 without spaces") << QStringLiteral("北") << 1;
        QTest::newRow("北 with ideographic spaces") << QStringLiteral("\u3000北") << 1;
        QTest::newRow("__北 with a trailing space") << QStringLiteral("  北 ") << 1;
        QTest::newRow("不_明 one space") << QStringLiteral("不 明") << 1;
        QTest::newRow("__不__明 is the weather text") << QStringLiteral("  不  明") << 1;
    }
    void directionTable()
    {
        QFETCH(QString, text);
        QFETCH(int, step);
        const float expected = static_cast<float>(step * 0.39375);
        QCOMPARE(GetWindAngle(text, 3, 154.0f, 80.0f), expected);
        QCOMPARE(GetWindAngle(text, 0, 154.0f, -100.0f), expected);
    }

    void turnedToTheMeridian_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<double>("expected");
        // The turn is measured from (154, -250), not from the pole point (154, -245).
        QTest::newRow("north, east of the centre")
            << QStringLiteral("  北") << 0 << 200.0f << 100.0f << 6.3 - std::atan(46.0 / 350.0);
        QTest::newRow("north-north-east, east")
            << QStringLiteral("北北東") << 12 << 200.0f << 100.0f << 0.39375 - std::atan(46.0 / 350.0);
        QTest::newRow("outside the table, east")
            << QStringLiteral("XYZ") << 0 << 200.0f << 100.0f << 0.39375 - std::atan(46.0 / 350.0);
        QTest::newRow("west, west of the centre")
            << QStringLiteral("  西") << 0 << 50.0f << 150.0f << 12 * 0.39375 + std::atan(104.0 / 400.0);
        QTest::newRow("north-north-west wraps past a full turn")
            << QStringLiteral("北北西") << 0 << 0.0f << 100.0f << 15 * 0.39375 + std::atan(154.0 / 350.0) - 6.3;
        QTest::newRow("east at row 53") << QStringLiteral("  東") << 53 << 320.0f << 200.0f
                                        << 1.575 - std::atan(166.0 / 450.0);
    }
    void turnedToTheMeridian()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(double, expected);
        const float angle = GetWindAngle(text, index, x, y);
        QVERIFY2(std::abs(double(angle) - expected) < 1e-6, qPrintable(QString::number(double(angle), 'f', 7)));
        QVERIFY(angle >= 0.0f && angle <= 6.3f);
    }

    void mountFujiIsNotTurned()
    {
        QCOMPARE(GetWindAngle(QStringLiteral("  東"), 54, 320.0f, 200.0f), 1.575f);
        QCOMPARE(GetWindAngle(QStringLiteral("  東"), 54, -40.0f, 10.0f), 1.575f);
        QCOMPARE(GetWindAngle(QStringLiteral("  北"), 54, 320.0f, 200.0f), 0.0f);
    }

    void specialCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("code");
        QTest::newRow("empty") << QString() << 777.0f;
        QTest::newRow("風弱く") << QStringLiteral("風弱く") << 888.0f;
        QTest::newRow("不__明") << QStringLiteral("不  明") << 999.0f;
    }
    void specialCodes()
    {
        QFETCH(QString, text);
        QFETCH(float, code);
        QCOMPARE(GetWindAngle(text, 0, 154.0f, 100.0f), code);
        QCOMPARE(GetWindAngle(text, 7, 300.0f, 10.0f), code);
        QCOMPARE(GetWindAngle(text, 54, 320.0f, 200.0f), code);
    }

    // A point level with the turning centre must not fail.
    void levelWithTheTurningCentre()
    {
        QCOMPARE(GetWindAngle(QStringLiteral("  北"), 0, 154.0f, -250.0f), 0.0f);
        const float east = GetWindAngle(QStringLiteral("  北"), 0, 200.0f, -250.0f);
        QVERIFY(std::abs(double(east) - (6.3 - std::numbers::pi / 2)) < 1e-6);
    }

    void northHalf_data()
    {
        QTest::addColumn<float>("angle");
        QTest::addColumn<bool>("north");
        QTest::newRow("north") << 0.0f << true;
        QTest::newRow("east, as the table gives it") << GetWindAngle(QStringLiteral("  東"), 54, 0, 0) << true;
        QTest::newRow("just south of east") << 1.5751f << false;
        QTest::newRow("south") << 3.15f << false;
        QTest::newRow("west, as the table gives it") << GetWindAngle(QStringLiteral("  西"), 54, 0, 0) << true;
        QTest::newRow("just south of west") << 4.7249f << false;
        QTest::newRow("full turn") << 6.3f << true;
        QTest::newRow("no direction") << 777.0f << false;
        QTest::newRow("light wind") << 888.0f << false;
        QTest::newRow("unknown") << 999.0f << false;
    }
    void northHalf()
    {
        QFETCH(float, angle);
        QFETCH(bool, north);
        QCOMPARE(InNorthHalf(angle), north);
    }

    void weatherSymbols_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sideMark"); // a mark in columns 11 to 15
        QTest::newRow("__快__晴") << QStringLiteral("  快  晴") << false;
        QTest::newRow("____晴") << QStringLiteral("    晴") << false;
        QTest::newRow("__曇__り") << QStringLiteral("  曇  り") << false;
        QTest::newRow("__煙__霧") << QStringLiteral("  煙  霧") << false;
        QTest::newRow("____雨") << QStringLiteral("    雨") << false;
        QTest::newRow("にわか雨") << QStringLiteral("にわか雨") << true;
        QTest::newRow("__霧__雨") << QStringLiteral("  霧  雨") << true;
        QTest::newRow("雨_強_し") << QStringLiteral("雨 強 し") << true;
        QTest::newRow("__雷__雨") << QStringLiteral("  雷  雨") << false;
        QTest::newRow("ひ_ょ_う") << QStringLiteral("ひ ょ う") << false;
        QTest::newRow("み_ぞ_れ") << QStringLiteral("み ぞ れ") << false;
        QTest::newRow("霧又氷霧") << QStringLiteral("霧又氷霧") << false;
        QTest::newRow("____雪") << QStringLiteral("    雪") << false;
        QTest::newRow("にわか雪") << QStringLiteral("にわか雪") << true;
        QTest::newRow("あ_ら_れ") << QStringLiteral("あ ら れ") << false;
        QTest::newRow("地_吹_雪") << QStringLiteral("地 吹 雪") << false;
        QTest::newRow("砂_塵_嵐") << QStringLiteral("砂 塵 嵐") << false;
        QTest::newRow("__不__明") << QStringLiteral("  不  明") << false;
        QTest::newRow("雪_強_し") << QStringLiteral("雪 強 し") << true;
        QTest::newRow("雷_強_し") << QStringLiteral("雷 強 し") << true;
        QTest::newRow("ちり煙霧") << QStringLiteral("ちり煙霧") << false;
    }
    void weatherSymbols()
    {
        QFETCH(QString, text);
        QFETCH(bool, sideMark);
        GlyphBuffer glyph;
        glyph.rows.fill(0xFFFF);
        LoadWeatherGlyph(text, glyph);
        // Every symbol is a circle 11 rows high: the same top and bottom, nothing below.
        QCOMPARE(glyph.rows[0], quint16(0x0E00));
        QCOMPARE(glyph.rows[10] & 0xFFE0, 0x0E00);
        for (std::size_t row = 11; row < 16; ++row)
            QCOMPARE(glyph.rows[row], quint16(0));
        bool mark = false;
        for (quint16 row : glyph.rows)
            mark = mark || (row & 0x001F) != 0;
        QCOMPARE(mark, sideMark);
    }

    // The three later kinds are drawn from the symbols they belong with: heavy snow and
    // heavy thunder are snow and thunder with the heavy-rain mark right of the circle,
    // dust haze the sandstorm's S inside the plain circle, without the arrow.
    void laterWeatherSymbolsFollowTheirFamilies()
    {
        const auto rows = [](const char16_t *text) {
            GlyphBuffer glyph;
            LoadWeatherGlyph(QString::fromUtf16(text), glyph);
            return glyph.rows;
        };
        const auto heavyRain = rows(u"雨 強 し");
        const auto withMark = [&heavyRain](std::array<quint16, 16> symbol) {
            for (std::size_t r = 0; r < symbol.size(); ++r)
                symbol[r] = quint16(symbol[r] | (heavyRain[r] & 0x001F));
            return symbol;
        };
        QCOMPARE(rows(u"雪 強 し"), withMark(rows(u"    雪")));
        QCOMPARE(rows(u"雷 強 し"), withMark(rows(u"  雷  雨")));

        const auto dustHaze = rows(u"ちり煙霧");
        const auto sandstorm = rows(u"砂 塵 嵐");
        const auto clearSky = rows(u"  快  晴");
        for (std::size_t r = 0; r < dustHaze.size(); ++r) {
            // Every dot is the circle's or the sandstorm's; the circle is whole.
            QCOMPARE(dustHaze[r] & ~(sandstorm[r] | clearSky[r]), 0);
            QCOMPARE(dustHaze[r] & clearSky[r], clearSky[r]);
        }
        // The middle row holds the S's one dot, not the arrow's shaft.
        QCOMPARE(dustHaze[5], quint16(0x8420));
        QVERIFY(sandstorm[5] != dustHaze[5]);
    }

    void weatherTextsOutsideTheTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("晴 without spaces") << QStringLiteral("晴");
        QTest::newRow("__晴 two spaces") << QStringLiteral("  晴");
        QTest::newRow("快__晴 without leading spaces") << QStringLiteral("快  晴");
        QTest::newRow("曇 with ideographic space") << QStringLiteral("曇\u3000り");
        QTest::newRow("wind code 不__明") << QStringLiteral("不  明");
    }
    void weatherTextsOutsideTheTable()
    {
        QFETCH(QString, text);
        GlyphBuffer glyph;
        glyph.rows.fill(0xFFFF);
        LoadWeatherGlyph(text, glyph);
        QVERIFY(glyph.IsBlank());
    }

    void systemLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint16>("row0");
        QTest::addColumn<QRgb>("colour");
        const QRgb red = MapPaletteColour(PalDarkRed);
        QTest::newRow("高__気__圧 H") << QStringLiteral("高  気  圧") << quint16(0x1F1F)
                                      << MapPaletteColour(PalDarkBlue);
        QTest::newRow("低__気__圧 L") << QStringLiteral("低  気  圧") << quint16(0x1F00) << red;
        QTest::newRow("_大型台風 T") << QStringLiteral(" 大型台風") << quint16(0x1FFF) << red;
        QTest::newRow("_中型台風 T") << QStringLiteral(" 中型台風") << quint16(0x1FFF) << red;
        QTest::newRow("_小型台風 T") << QStringLiteral(" 小型台風") << quint16(0x1FFF) << red;
        QTest::newRow("熱帯低気圧 TD") << QStringLiteral("熱帯低気圧") << quint16(0x7FF8) << red;
        // Without a letter: blank glyph, colour untouched.
        QTest::newRow("小型台風 without its space") << QStringLiteral("小型台風") << quint16(0) << kSentinel;
        QTest::newRow("高__圧__部") << QStringLiteral("高  圧  部") << quint16(0) << kSentinel;
        QTest::newRow("低__圧__部") << QStringLiteral("低  圧  部") << quint16(0) << kSentinel;
        QTest::newRow("高_気_圧 single spaces") << QStringLiteral("高 気 圧") << quint16(0) << kSentinel;
        QTest::newRow("発達中") << QStringLiteral("発達中") << quint16(0) << kSentinel;
        QTest::newRow("empty") << QString() << quint16(0) << kSentinel;
    }
    void systemLetters()
    {
        QFETCH(QString, text);
        QFETCH(quint16, row0);
        QFETCH(QRgb, colour);
        GlyphBuffer glyph;
        glyph.rows.fill(0xFFFF);
        QRgb c = kSentinel;
        LoadSystemGlyph(text, glyph, c);
        QCOMPARE(glyph.rows[0], row0);
        QCOMPARE(glyph.IsBlank(), row0 == 0);
        QCOMPARE(c, colour);
        if (row0 != 0)
            QVERIFY(glyph.rows[15] != 0); // the letters use all 16 rows
    }

    void typhoonSizesShareTheLetter()
    {
        GlyphBuffer large, small;
        QRgb c = 0;
        LoadSystemGlyph(QStringLiteral(" 大型台風"), large, c);
        LoadSystemGlyph(QStringLiteral(" 小型台風"), small, c);
        QCOMPARE(large.rows, small.rows);
    }

    void centreCrossColour_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("drawMode");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("低__圧__部") << QStringLiteral("低  圧  部") << true << MapPaletteColour(PalDarkRed);
        QTest::newRow("高__圧__部") << QStringLiteral("高  圧  部") << true << MapPaletteColour(PalDarkBlue);
        QTest::newRow("高__気__圧") << QStringLiteral("高  気  圧") << true << kOrange;
        QTest::newRow("_大型台風") << QStringLiteral(" 大型台風") << true << kOrange;
        QTest::newRow("低_圧_部 single spaces") << QStringLiteral("低 圧 部") << true << kOrange;
        QTest::newRow("empty") << QString() << true << kOrange;
        QTest::newRow("erase 低__圧__部") << QStringLiteral("低  圧  部") << false << MapPaletteColour(PalBlack);
        QTest::newRow("erase 高__気__圧") << QStringLiteral("高  気  圧") << false << MapPaletteColour(PalBlack);
    }
    void centreCrossColour()
    {
        QFETCH(QString, kind);
        QFETCH(bool, drawMode);
        QFETCH(QRgb, colour);
        QCOMPARE(CentreCrossColour(kind, drawMode, kOrange), colour);
    }
};

QTEST_GUILESS_MAIN(TestCodeTables)
#include "test_codetables.moc"
