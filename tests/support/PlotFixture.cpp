#include "support/PlotFixture.h"

#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

PlotFixture::PlotFixture(const QString &folder)
{
    files.japanMap = QDir(folder).filePath(QStringLiteral("JAPANMAP.DAT"));
    files.stationPositions = QDir(folder).filePath(QStringLiteral("OBSV_PT2.DAT"));
    WriteBytes(files.japanMap, BaseMapText());
    WriteBytes(files.stationPositions, StationFileText());
}

ObservationPoint PlotFixture::Main(int row)
{
    if (row == 54)
        return {330.0f, 200.0f};
    return {154.0f, 10.0f + 2.0f * static_cast<float>(row)};
}

ObservationPoint PlotFixture::Aux(int row)
{
    return {154.0f, 130.0f + static_cast<float>(row)};
}

QByteArray PlotFixture::StationFileText()
{
    QByteArray text;
    for (int i = 0; i < kEntries; ++i)
        text += QByteArray::number(Main(i).x) + ',' + QByteArray::number(Main(i).y) + "\r\n";
    text += "999,0\r\n";
    for (int i = 0; i < kEntries; ++i)
        text += QByteArray::number(Aux(i).x) + ", " + QByteArray::number(Aux(i).y) + "\r\n";
    text += "999,0\r\n";
    return text;
}

QByteArray PlotFixture::BaseMapText()
{
    return "10,10\r\n20,20\r\n9999,0\r\n";
}

PlotFiles InstalledDataFiles()
{
    // Test programs are built beside the programs, so the data folder is theirs too.
    const QString data = QCoreApplication::applicationDirPath() + QStringLiteral("/data/");
    return {data + QStringLiteral("JAPANMAP.DAT"), data + QStringLiteral("OBSV_PT2.DAT")};
}

QStringList DirectionTexts()
{
    return {"  北",   "北北東", "北  東", "東北東", "  東",   "東南東", "南  東", "南南東", "  南",
            "南南西", "南  西", "西南西", "  西",   "西北西", "北  西", "北北西", "風弱く", "不  明"};
}

QStringList WeatherTexts()
{
    return {"  快  晴", "    晴",   "  曇  り", "  煙  霧", "    雨",   "にわか雨", "  霧  雨", "雨 強 し", "  雷  雨",
            "ひ ょ う", "み ぞ れ", "霧又氷霧", "    雪",   "にわか雪", "あ ら れ", "地 吹 雪", "砂 塵 嵐", "  不  明"};
}

QStringList SystemKindTexts()
{
    return {"高  気  圧", "低  気  圧", " 大型台風",  " 中型台風",
            " 小型台風",  "熱帯低気圧", "高  圧  部", "低  圧  部"};
}

namespace {

// Value pools; every value is valid for the plot pass.
const QStringList kPressures = {"1013", "998", "5", "12", "", "1024", "0", "1001.5"};
const QStringList kTemperatures = {"-3", "25", "9.5", "", "-12", "0", "31", "-99"};
const QStringList kSystemPressures = {"1024", "96", "8", "", "1000", "980", "1036", "52"};
const QStringList kSpeeds = {"20", "0", "", "15", "35", "5"};

QString Force(int k)
{
    // 0 to 12 and, every fourteenth model, no force at all.
    return k % 14 == 13 ? QString() : QString::number(k % 14);
}

QString Direction(int k)
{
    const QStringList d = DirectionTexts();
    return k % 19 == 18 ? QString() : d.at(k % 19);
}

QString Weather(int k)
{
    const QStringList w = WeatherTexts();
    return k % 19 == 18 ? QString() : w.at(k % 19);
}

void FillStationHalf(StationReport &s, int first, int k)
{
    s.fields[static_cast<std::size_t>(first)] = Direction(k);
    s.fields[static_cast<std::size_t>(first + 1)] = Force(k);
    s.fields[static_cast<std::size_t>(first + 2)] = Weather(k * 7);
    s.fields[static_cast<std::size_t>(first + 3)] = kPressures.at(k % kPressures.size());
    s.fields[static_cast<std::size_t>(first + 4)] = kTemperatures.at(k % kTemperatures.size());
}

void FillShip(ShipReport &s, int k)
{
    s.fields[ShLatitude] = QString::number(20 + (k * 7) % 30);
    s.fields[ShLongitude] = QString::number(120 + (k * 11) % 40);
    s.fields[ShDirection] = Direction(k + 5);
    s.fields[ShForce] = Force(k + 3);
    s.fields[ShWeather] = Weather(k * 5);
    s.fields[ShPressure] = kPressures.at(k % kPressures.size());
}

void FillSystem(PressureSystem &p, int k)
{
    const QStringList kinds = SystemKindTexts();
    p.fields[PsLatitude] = QString::number(22 + (k * 13) % 28);
    p.fields[PsLongitude] = QString::number(118 + (k * 17) % 44);
    p.fields[PsPressure] = kSystemPressures.at(k % kSystemPressures.size());
    p.fields[PsState] = k % 2 ? QStringLiteral("発達中") : QStringLiteral("衰退中");
    p.fields[PsKind] = k % 9 == 8 ? QString() : kinds.at(k % 9);
    p.fields[PsDirection] = Direction(k * 3);
    p.fields[PsSpeed] = kSpeeds.at(k % kSpeeds.size());
}

void FillPoint(SeriesPoint &p, int series, int k)
{
    if ((series == SeriesIsotherm || series == SeriesIsobar) && k % 10 == 0) {
        p.fields[PtLatitude] = series == SeriesIsobar ? QString::number(1000 + 4 * (k / 10)) : QString::number(k / 2);
        p.fields[PtLongitude] = series == SeriesIsobar ? QStringLiteral("hPa") : QStringLiteral("℃");
        return;
    }
    p.fields[PtLatitude] = QString::number(20.0 + series + 0.5 * (k % 50), 'f', 1);
    // Now and then a latitude without longitude: the point is skipped.
    p.fields[PtLongitude] = k % 17 == 16 ? QString() : QString::number(118 + (k * 3 + series * 5) % 45);
}

} // namespace

WeatherDocument FullDocument()
{
    WeatherDocument doc;
    doc.ClearFields();
    for (int i = 0; i < kEntries; ++i) {
        auto &station = doc.stations[static_cast<std::size_t>(i)];
        FillStationHalf(station, StMainDirection, i);
        FillStationHalf(station, StAuxDirection, i + kEntries);
        FillShip(doc.ships[static_cast<std::size_t>(i)], i);
        FillSystem(doc.systems[static_cast<std::size_t>(i)], i);
        for (int s = 0; s < kSeriesCount; ++s)
            FillPoint(doc.series[static_cast<std::size_t>(s)].points[static_cast<std::size_t>(i)], s, i);
    }
    // Mt. Fuji's third field is its wind speed in m/s.
    doc.stations[54].fields[StMainPressure] = QStringLiteral("15");
    return doc;
}

WeatherDocument RandomDocument(quint32 seed)
{
    QRandomGenerator random(seed);
    const WeatherDocument full = FullDocument();
    WeatherDocument doc;
    doc.ClearFields();
    auto pick = [&random] { return random.bounded(3) == 0; };
    for (std::size_t i = 0; i < kEntries; ++i) {
        // Whole entries or single fields of the full document.
        for (std::size_t f = 0; f < kStationFields; ++f)
            if (pick())
                doc.stations[i].fields[f] = full.stations[(i + random.bounded(5u)) % kEntries].fields[f];
        if (pick())
            doc.ships[i] = full.ships[random.bounded(static_cast<quint32>(kEntries))];
        if (pick())
            doc.systems[i] = full.systems[random.bounded(static_cast<quint32>(kEntries))];
        for (std::size_t s = 0; s < kSeriesCount; ++s)
            if (pick())
                doc.series[s].points[i] = full.series[s].points[random.bounded(static_cast<quint32>(kEntries))];
    }
    // Mt. Fuji's speed is checked against 0 to 9999 only; keep it a speed.
    doc.stations[54].fields[StMainPressure] = QString::number(random.bounded(40));
    return doc;
}
