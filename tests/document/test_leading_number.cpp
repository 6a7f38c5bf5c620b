/*
 * Table-driven checks of LeadingNumber, LeadingInt16 and LeadingFloat, which read the number at
 * the start of a string. Each _data slot builds named rows of input text and expected value. The
 * slot of the same name fetches one row at a time and compares the function's result with it. Rows
 * cover leading white space, signs, a decimal point, trailing text and strings with no number,
 * which give 0.
 */
#include "document/LeadingNumber.h"

#include <QTest>

#include <limits>

class TestLeadingNumber : public QObject
{
    Q_OBJECT
private slots:
    void number_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        // A null QString reads as 0, the same as text with no digits.
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("digits") << QStringLiteral("1013") << 1013.0;
        QTest::newRow("leading spaces") << QStringLiteral("  42") << 42.0;
        // U+3000 counts as leading white space, so 12 is read after it; the 北 row shows that white
        // space followed by a non-digit still gives 0.
        QTest::newRow("ideographic space") << QStringLiteral("\u300012") << 12.0;
        QTest::newRow("negative") << QStringLiteral("-3") << -3.0;
        QTest::newRow("plus") << QStringLiteral("+7") << 7.0;
        QTest::newRow("decimal") << QStringLiteral("12.5") << 12.5;
        // Only the first point belongs to the number: in 1.2.3 the second point ends it at 1.2.
        QTest::newRow("second point ends") << QStringLiteral("1.2.3") << 1.2;
        QTest::newRow("point first") << QStringLiteral(".5") << 0.5;
        QTest::newRow("trailing text") << QStringLiteral("15km") << 15.0;
        QTest::newRow("unit only") << QStringLiteral("hPa") << 0.0;
        QTest::newRow("degree sign") << QStringLiteral("℃") << 0.0;
        QTest::newRow("sign only") << QStringLiteral("-") << 0.0;
        QTest::newRow("keypad text") << QStringLiteral("  北") << 0.0;
        // Only ASCII digits start a number, so full-width digits give 0.
        QTest::newRow("full-width digits are not digits") << QStringLiteral("１２") << 0.0;
        // Digits must follow the sign directly; a space after the minus ends the text before any
        // digit, giving 0.
        QTest::newRow("space after sign ends") << QStringLiteral("- 5") << 0.0;
    }
    void number()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(LeadingNumber(text), expected);
    }

    void int16_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("whole") << QStringLiteral("12") << 12;
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 12.6 simply rounds
        // to 13.
        QTest::newRow("half to even down") << QStringLiteral("2.5") << 2;
        QTest::newRow("half to even up") << QStringLiteral("3.5") << 4;
        QTest::newRow("rounds up") << QStringLiteral("12.6") << 13;
        QTest::newRow("negative") << QStringLiteral("-1") << -1;
        // Values beyond the int16 range clamp to its ends, 32767 and -32768, rather than wrapping.
        QTest::newRow("clamped high") << QStringLiteral("99999999") << 32767;
        QTest::newRow("clamped low") << QStringLiteral("-99999999") << -32768;
    }
    void int16()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(int(LeadingInt16(text)), expected);
    }

    // One clamped conversion to float for every layer: beyond the float range
    // gives the largest float of the sign, never infinity or undefined behaviour.
    void leadingFloat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("expected");
        const float max = std::numeric_limits<float>::max();
        QTest::newRow("ordinary") << QStringLiteral("1013.5") << 1013.5f;
        // 1 followed by 45 zeros is 1e45, above the float maximum of about 3.4e38, so it clamps.
        QTest::newRow("1 and 45 zeros") << QStringLiteral("1") + QString(45, u'0') << max;
        QTest::newRow("-1 and 45 zeros") << QStringLiteral("-1") + QString(45, u'0') << -max;
        // 401 nines exceed even the double range, near 1.8e308, and still give the float maximum.
        QTest::newRow("beyond double too") << QStringLiteral("9") + QString(400, u'9') << max;
        QTest::newRow("empty") << QString() << 0.0f;
    }
    void leadingFloat()
    {
        QFETCH(QString, text);
        QFETCH(float, expected);
        QCOMPARE(LeadingFloat(text), expected);
    }
};

QTEST_GUILESS_MAIN(TestLeadingNumber)
#include "test_leading_number.moc"
