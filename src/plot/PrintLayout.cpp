#include "plot/PrintLayout.h"

#include "document/StationNames.h"
#include "document/WeatherDocument.h"

#include <initializer_list>

namespace {
using namespace PrintLayout;

PrintLine Empty(int pointSize)
{
    return {PrintLine::Text, pointSize, {}};
}

PrintLine Line(int pointSize, std::initializer_list<PrintItem> items)
{
    return {PrintLine::Text, pointSize, QList<PrintItem>(items)};
}

// Two empty lines, the title at column 11, one empty line.
void AddTitle(PrintLines &lines, const QString &title)
{
    lines << Empty(kTitleSize) << Empty(kTitleSize) << Line(kTitleSize, {{11, title}}) << Empty(kTitleSize);
}

// Columns and headers of a table whose row i prints field f at columns[f].
struct Column
{
    int column;
    const char16_t *header;
};

template <std::size_t N> PrintLine HeaderLine(const Column (&columns)[N])
{
    PrintLine line = Empty(kTableSize);
    for (const Column &c : columns)
        line.items.append({c.column, QString::fromUtf16(c.header)});
    return line;
}

template <typename Fields> bool AnyText(const Fields &fields, std::size_t count)
{
    for (std::size_t f = 0; f < count; ++f) {
        if (!fields[f].text().isEmpty())
            return true;
    }
    return false;
}

constexpr Column kStationColumns[] = {
    {15, u"観 測  地 名"}, {32, u"風  向"},    {40, u"風力"},         {47, u"天    気"},
    {59, u"気圧(hPa)"},    {72, u"気温( ℃)"},  {85, u"補助観測地名"}, {102, u"風  向"},
    {110, u"風力"},        {117, u"天    気"}, {129, u"気圧(hPa)"},   {142, u"気温( ℃)"},
};
constexpr Column kShipColumns[] = {{15, u"緯度"}, {25, u"経度"},     {34, u"風  向"},
                                   {42, u"風力"}, {49, u"天    気"}, {61, u"気圧(hPa)"}};
constexpr Column kSystemColumns[] = {
    {15, u"緯度"},         {25, u"経度"},    {31, u"気圧(hPa)"},  {42, u"状  態"},
    {50, u"  種    類  "}, {64, u"方  向"},  {72, u"速度(km/h)"}, {84, u"方  位"},
    {92, u"半径(km)"},     {102, u"方  位"}, {110, u"半径(km)"},  {120, u"風速(m/s)"},
};
constexpr Column kSeriesTitles[] = {{15, u" 温暖前線"},  {30, u" 寒冷前線"},  {45, u" 閉塞前線"},  {60, u" 停滞前線"},
                                    {75, u"  雨    域"}, {90, u"  霧    域"}, {105, u" 等 温 線"}, {120, u" 等 圧 線"}};
} // namespace

QString PrintLayout::PrintedStationName(const QString &name)
{
    QString printed = name;
    return printed.replace(QChar(0x3000), QStringLiteral("  "));
}

PrintLines PrintLayout::PageHeader(const WeatherDocument &doc)
{
    PrintLines lines;
    for (int i = 0; i < 5; ++i)
        lines << Empty(kTitleSize);
    lines << Line(kTitleSize, {{11, QStringLiteral("入力者氏名   ：") + doc.ReportHeader[0]}});
    lines << Line(kTitleSize, {{11, QStringLiteral("入力年月日時：") + doc.ReportHeader[1] + QStringLiteral("年") +
                                        doc.ReportHeader[2] + QStringLiteral("月") + doc.ReportHeader[3] + QStringLiteral("日") +
                                        doc.ReportHeader[4] + QStringLiteral("時")}});
    return lines;
}

PrintLines PrintLayout::StationSheet(const WeatherDocument &doc)
{
    PrintLines lines;
    AddTitle(lines, QStringLiteral("各地の天気"));
    lines << HeaderLine(kStationColumns) << Empty(kTableSize);
    for (int i = 0; i < kEntries; ++i) {
        const auto &fields = doc.stations[static_cast<std::size_t>(i)].fields;
        PrintLine line = Empty(kTableSize);
        line.items.append({kStationColumns[0].column, PrintedStationName(StationNames::kMain[i])});
        for (int f = 0; f < 5; ++f)
            line.items.append({kStationColumns[1 + f].column, fields[static_cast<std::size_t>(f)]});
        line.items.append({kStationColumns[6].column, PrintedStationName(StationNames::kAuxiliary[i])});
        for (int f = 5; f < 10; ++f)
            line.items.append({kStationColumns[2 + f].column, fields[static_cast<std::size_t>(f)]});
        lines << line;
    }
    return lines;
}

PrintLines PrintLayout::ShipSheet(const WeatherDocument &doc)
{
    PrintLines lines;
    AddTitle(lines, QStringLiteral("海洋ブイ及び船舶の報告"));
    lines << HeaderLine(kShipColumns) << Empty(kTableSize);
    for (const ShipReport &ship : doc.ships) {
        if (!AnyText(ship.fields, 6))
            continue;
        PrintLine line = Empty(kTableSize);
        for (std::size_t f = 0; f < 6; ++f)
            line.items.append({kShipColumns[f].column, ship.fields[f]});
        lines << line;
    }
    return lines;
}

PrintLines PrintLayout::FisherySheet(const WeatherDocument &doc)
{
    PrintLines lines;
    AddTitle(lines, QStringLiteral("漁業気象"));
    lines << HeaderLine(kSystemColumns) << Empty(kTableSize);
    for (const PressureSystem &system : doc.systems) {
        if (!AnyText(system.fields, system.fields.size()))
            continue;
        PrintLine line = Empty(kTableSize);
        for (std::size_t f = 0; f < system.fields.size(); ++f)
            line.items.append({kSystemColumns[f].column, system.fields[f]});
        lines << line;
    }

    lines << Empty(kTableSize) << Empty(kTableSize) << HeaderLine(kSeriesTitles);
    PrintLine latLon = Empty(kTableSize);
    for (const Column &series : kSeriesTitles)
        latLon.items << PrintItem{series.column, QStringLiteral("緯度")}
                     << PrintItem{series.column + 6, QStringLiteral("経度")};
    lines << latLon << Empty(kTableSize);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kEntries); ++i) {
        PrintLine line = Empty(kTableSize);
        bool any = false;
        for (std::size_t s = 0; s < doc.series.size(); ++s) {
            const auto &fields = doc.series[s].points[i].fields;
            any = any || !fields[0].text().isEmpty() || !fields[1].text().isEmpty();
            line.items << PrintItem{kSeriesTitles[s].column, fields[0]}
                       << PrintItem{kSeriesTitles[s].column + 6, fields[1]};
        }
        if (any)
            lines << line;
    }
    return lines;
}

PrintLines PrintLayout::Memo(const WeatherDocument &doc)
{
    PrintLines lines;
    AddTitle(lines, QStringLiteral("気象メモ"));
    if (doc.memo.isEmpty())
        return lines;
    QString memo = doc.memo;
    memo.remove(QLatin1Char('\r'));
    QStringList memoLines = memo.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not start another one.
    if (memo.endsWith(QLatin1Char('\n')))
        memoLines.removeLast();
    for (const QString &text : memoLines)
        lines << (text.isEmpty() ? Empty(kMemoSize) : Line(kMemoSize, {{12, text}}));
    return lines;
}

PrintLines PrintLayout::Job(const WeatherDocument &doc, PrintWhat what)
{
    const PrintLine newPage{PrintLine::NewPage, kTableSize, {}};
    PrintLines lines = PageHeader(doc);
    switch (what) {
    case PrintWhat::All:
        lines << StationSheet(doc) << newPage << ShipSheet(doc) << newPage << FisherySheet(doc) << Memo(doc);
        break;
    case PrintWhat::Stations:
        lines << StationSheet(doc);
        break;
    case PrintWhat::Ships:
        lines << ShipSheet(doc);
        break;
    case PrintWhat::Fishery:
        lines << FisherySheet(doc);
        break;
    case PrintWhat::Memo:
        lines << Memo(doc);
        break;
    }
    return lines;
}
