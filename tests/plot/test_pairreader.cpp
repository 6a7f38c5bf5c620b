#include "plot/PairReader.h"

#include <QFileInfo>
#include <QTest>

// The reader shared by the data files: where each pair was found, and how it ends.
class TestPairReader : public QObject
{
    Q_OBJECT
private slots:
    void pairs_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected"); // "x,y@line" per pair, then "end" or "error KIND@LINE"
        QTest::newRow("one pair a line") << QByteArray("1,2\r\n3,4\r\n") << QStringLiteral("1,2@1 3,4@2 end");
        QTest::newRow("pair over two lines") << QByteArray("1\n\n2,3\n4\n") << QStringLiteral("1,2@3 3,4@4 end");
        QTest::newRow("signs and decimals")
            << QByteArray("-1.5,+2.\n.25,1e2\n") << QStringLiteral("-1.5,2@1 0.25,100@2 end");
        QTest::newRow("bare carriage returns") << QByteArray("1,2\r3,4\r") << QStringLiteral("1,2@1 3,4@2 end");
        QTest::newRow("odd count") << QByteArray("1,2\n3\n") << QStringLiteral("1,2@1 error 3@2");
        QTest::newRow("text in a field") << QByteArray("1,2\n3,4 5\n") << QStringLiteral("1,2@1 error 1@2");
        QTest::newRow("leading comma") << QByteArray(",1,2\n") << QStringLiteral("error 1@1");
        QTest::newRow("infinity is not a number") << QByteArray("inf,1\n") << QStringLiteral("error 1@1");
        QTest::newRow("beyond single precision") << QByteArray("1,-4e38\n") << QStringLiteral("error 2@1");
    }
    void pairs()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        PairReader reader(QStringLiteral("TEST.DAT"), text);
        QStringList got;
        for (;;) {
            const auto pair = reader.Next();
            if (!pair) {
                got << QStringLiteral("error %1@%2").arg(int(reader.Error()->kind)).arg(reader.Error()->line);
                break;
            }
            got << QStringLiteral("%1,%2@%3").arg(pair->x).arg(pair->y).arg(pair->line);
            if (reader.AtEnd()) {
                got << QStringLiteral("end");
                break;
            }
        }
        QCOMPARE(got.join(QLatin1Char(' ')), expected);
    }

    // After the first failure the reader keeps reporting it.
    void errorSticks()
    {
        PairReader reader(QStringLiteral("TEST.DAT"), QByteArray("x,1\n2,3\n"));
        QVERIFY(!reader.Next());
        QVERIFY(!reader.Next());
        QCOMPARE(reader.Error()->kind, DataFileError::Kind::NotANumber);
        QCOMPARE(reader.Error()->line, 1);
        QCOMPARE(reader.Error()->detail, QStringLiteral("x"));
    }

    // A bad field is quoted only in part: one enormous line is not an enormous message.
    void errorQuotesAShortExcerpt()
    {
        const QByteArray field = "x" + QByteArray(1000000, '7');
        PairReader reader(QStringLiteral("TEST.DAT"), "1,2\r" + field + ",1\r");
        QVERIFY(!reader.Next().has_value() || !reader.Next().has_value());
        QCOMPARE(reader.Error()->line, 2);
        QVERIFY(reader.Error()->detail.startsWith(QStringLiteral("x777")));
        QVERIFY2(reader.Error()->ToString().size() < 200, qPrintable(reader.Error()->ToString()));

        PairReader range(QStringLiteral("TEST.DAT"), "1e" + QByteArray(100000, '9') + ",1\n");
        QVERIFY(!range.Next().has_value());
        QCOMPARE(range.Error()->kind, DataFileError::Kind::OutOfRange);
        QVERIFY(range.Error()->ToString().size() < 200);
    }

    // The size guard counts what is read, not what the file system reports.
    void endlessDeviceIsRefused()
    {
        if (!QFileInfo::exists(QStringLiteral("/dev/zero")))
            QSKIP("no /dev/zero here");
        PairReader reader(QStringLiteral("/dev/zero"));
        QVERIFY(!reader.IsOpen());
        QCOMPARE(reader.Error()->kind, DataFileError::Kind::CannotOpen);
    }
};

QTEST_GUILESS_MAIN(TestPairReader)
#include "test_pairreader.moc"
