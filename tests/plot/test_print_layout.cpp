// The printed tables as data: which lines, which texts at which columns, in which sizes.
#include "document/WeatherDocument.h"
#include "plot/PrintLayout.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A line as "column:text|column:text"; empty texts left out.
QString describe(const PrintLine &line)
{
    QStringList parts;
    for (const PrintItem &item : line.items) {
        if (!item.text.isEmpty())
            parts << u"%1:%2"_s.arg(item.column).arg(item.text);
    }
    return parts.join(u'|');
}

QStringList describe(const PrintLines &lines)
{
    QStringList out;
    for (const PrintLine &line : lines)
        out << (line.kind == PrintLine::NewPage ? u"<page>"_s : describe(line));
    return out;
}
} // namespace

class TestPrintLayout : public QObject
{
    Q_OBJECT
private slots:
    void pageHeaderOfAnEmptyDocument()
    {
        WeatherDocument doc;
        const PrintLines lines = PrintLayout::PageHeader(doc);
        QCOMPARE(describe(lines), (QStringList{u""_s, u""_s, u""_s, u""_s, u""_s, u"11:入力者氏名   ："_s,
                                               u"11:入力年月日時：年月日時"_s}));
        for (const PrintLine &line : lines)
            QCOMPARE(line.pointSize, 13);
        doc.ReportHeader = {u"山田"_s, u"2026"_s, u"1"_s, u"15"_s, u"9"_s};
        QCOMPARE(describe(PrintLayout::PageHeader(doc)).last(), u"11:入力年月日時：2026年1月15日9時"_s);
    }

    // An empty document: title, header row and 55 lines that hold only the two names.
    void emptyStationSheet()
    {
        const QStringList lines = describe(PrintLayout::StationSheet(WeatherDocument()));
        QCOMPARE(lines.mid(0, 4), (QStringList{u""_s, u""_s, u"11:各地の天気"_s, u""_s}));
        QCOMPARE(lines[4], u"15:観 測  地 名|32:風  向|40:風力|47:天    気|59:気圧(hPa)|72:気温( ℃)|85:補助観測地名|"
                           u"102:風  向|110:風力|117:天    気|129:気圧(hPa)|142:気温( ℃)"_s);
        QCOMPARE(lines.size(), 4 + 2 + 55);
        QVERIFY(lines[6].startsWith(u"15:石   垣   島|85:"_s));
        QVERIFY(lines[60].startsWith(u"15:富   士   山|85:"_s));
        for (const QString &line : lines.mid(6))
            QVERIFY2(!line.contains(QChar(0x3000)), qPrintable(line));
    }

    void stationValuesAtTheirColumns()
    {
        WeatherDocument doc;
        auto &fields = doc.stations[1].fields;
        const QStringList values = {u"北北東"_s, u"3"_s, u"快\u3000晴"_s, u"1012"_s, u"-1.5"_s,
                                    u"南"_s,     u"0"_s, u"雪"_s,         u"998"_s,  u"5"_s};
        for (int f = 0; f < 10; ++f)
            fields[static_cast<std::size_t>(f)] = values[f];
        const QString line = describe(PrintLayout::StationSheet(doc)[7]);
        QVERIFY2(line.contains(u"32:北北東|40:3|47:快\u3000晴|59:1012|72:-1.5|85:"_s), qPrintable(line));
        QVERIFY2(line.endsWith(u"102:南|110:0|117:雪|129:998|142:5"_s), qPrintable(line));
    }

    void shipsAndSystemsWithoutDataAreLeftOut()
    {
        WeatherDocument doc;
        QCOMPARE(PrintLayout::ShipSheet(doc).size(), 4 + 2); // title block, header, empty line
        doc.ships[7].fields[6] = u"予備"_s;                  // the spare field alone prints nothing
        doc.ships[9].fields[5] = u"1008"_s;
        const QStringList ships = describe(PrintLayout::ShipSheet(doc));
        QCOMPARE(ships.mid(6), QStringList{u"61:1008"_s});

        doc.systems[3].fields[11] = u"25"_s;
        const QStringList fishery = describe(PrintLayout::FisherySheet(doc));
        QCOMPARE(fishery[6], u"120:25"_s);
        QCOMPARE(fishery[9],
                 u"15: 温暖前線|30: 寒冷前線|45: 閉塞前線|60: 停滞前線|75:  雨    域|90:  霧    域|105: 等 温 線|"
                 u"120: 等 圧 線"_s);
        QCOMPARE(fishery.size(), 12); // no point holds data: no point lines
    }

    void pointsSideBySide()
    {
        WeatherDocument doc;
        doc.series[0].points[0].fields[0] = u"40"_s;
        doc.series[7].points[0].fields[0] = u"1012"_s;
        doc.series[7].points[0].fields[1] = u"hPa"_s;
        doc.series[6].points[2].fields[1] = u"135"_s; // point 1 is empty everywhere: no line
        const QStringList lines = describe(PrintLayout::FisherySheet(doc));
        QCOMPARE(lines.mid(11), (QStringList{u"15:40|120:1012|126:hPa"_s, u"111:135"_s}));
    }

    void memoLines_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("empty: title only") << QString() << QStringList{};
        QTest::newRow("three lines, no final break")
            << u"一\n二\n三"_s << QStringList{u"12:一"_s, u"12:二"_s, u"12:三"_s};
        QTest::newRow("final break, empty line inside")
            << u"一\n\n三\n"_s << QStringList{u"12:一"_s, u""_s, u"12:三"_s};
        QTest::newRow("carriage returns dropped") << u"一\r\n二"_s << QStringList{u"12:一"_s, u"12:二"_s};
    }
    void memoLines()
    {
        QFETCH(QString, memo);
        QFETCH(QStringList, printed);
        WeatherDocument doc;
        doc.memo = memo;
        const PrintLines lines = PrintLayout::Memo(doc);
        QCOMPARE(describe(lines).mid(4), printed);
        for (const PrintLine &line : lines.mid(4))
            QCOMPARE(line.pointSize, 12);
    }

    void allPrintsEverySheetWithTwoPageBreaks()
    {
        WeatherDocument doc;
        doc.memo = u"メモ"_s;
        const QStringList lines = describe(PrintLayout::Job(doc, PrintWhat::All));
        QCOMPARE(lines.count(u"<page>"_s), 2);
        QCOMPARE(lines.count(u"11:入力者氏名   ："_s), 1);
        const qsizetype secondBreak = lines.lastIndexOf(u"<page>"_s);
        QCOMPARE(lines[secondBreak + 3], u"11:漁業気象"_s);
        QCOMPARE(lines.last(), u"12:メモ"_s); // the memo follows the fishery tables on their page
    }
};

QTEST_MAIN(TestPrintLayout)
#include "test_print_layout.moc"
