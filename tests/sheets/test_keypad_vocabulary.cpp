// What the keypads write is what the plot pass reads: every direction and weather text
// of the keypads is known to the code tables, none falls back to a default.
#include "document/KeypadVocabulary.h"
#include "plot/CodeTables.h"

#include <QSet>
#include <QTest>

class TestKeypadVocabulary : public QObject
{
    Q_OBJECT

private slots:
    void directionsTurnIntoTheirCompassPoints()
    {
        // The Mt. Fuji row is not turned to a meridian: the angle is the table's own.
        for (int i = 0; i < KeypadVocabulary::kCompassCount; ++i) {
            const float angle = GetWindAngle(KeypadVocabulary::kDirectionText[i], kMountFujiRow, 100, 100);
            QVERIFY2(qAbs(angle - float(i) * kCompassStep) < 1e-4f, qPrintable(KeypadVocabulary::kDirectionText[i]));
        }
        QCOMPARE(GetWindAngle(KeypadVocabulary::kLightWind, kMountFujiRow, 100, 100), kLightWind);
        QCOMPARE(GetWindAngle(KeypadVocabulary::kDirectionText[KeypadVocabulary::kUnknownDirectionButton],
                              kMountFujiRow, 100, 100),
                 kDirectionUnknown);
    }

    void everyWeatherTextHasItsOwnSymbol()
    {
        QSet<QByteArray> symbols;
        for (const QString &text : KeypadVocabulary::kWeatherText) {
            GlyphBuffer glyph;
            LoadWeatherGlyph(text, glyph);
            QVERIFY2(!glyph.IsBlank(), qPrintable(text));
            symbols.insert(QByteArray(reinterpret_cast<const char *>(glyph.rows.data()), sizeof glyph.rows));
        }
        QCOMPARE(symbols.size(), KeypadVocabulary::kWeatherCount);
    }

    // The kind keypad's highs, lows, typhoons and tropical lows each get the plot's
    // letter; the three typhoon sizes share one.
    void everySystemKindHasItsLetter()
    {
        QSet<QByteArray> letters;
        for (int i : {2, 3, 6, 7, 8, 9}) {
            GlyphBuffer glyph;
            QRgb colour = 0;
            LoadSystemGlyph(KeypadVocabulary::kKindText[i], glyph, colour);
            QVERIFY2(!glyph.IsBlank(), qPrintable(KeypadVocabulary::kKindText[i]));
            letters.insert(QByteArray(reinterpret_cast<const char *>(glyph.rows.data()), sizeof glyph.rows));
        }
        QCOMPARE(letters.size(), 4); // H, L, T, TD
    }
};

QTEST_MAIN(TestKeypadVocabulary)
#include "test_keypad_vocabulary.moc"
