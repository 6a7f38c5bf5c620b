#include "document/DocumentFields.h"

#include <array>

namespace {
const QString kStationSheet = QStringLiteral("各地の天気");
const QString kShipSheet = QStringLiteral("海洋ブイ及び船舶の報告");
const QString kFisherySheet = QStringLiteral("漁業気象");

QString At(const auto &table, int index)
{
    return table.at(static_cast<std::size_t>(index));
}

QString RowPrefix(int entry)
{
    return QStringLiteral("%1 行目・").arg(entry + 1);
}
} // namespace

FieldName HeaderFieldName(int field)
{
    static const std::array<QString, 5> names = {QStringLiteral("入力者氏名"), QStringLiteral("年"),
                                                 QStringLiteral("月"), QStringLiteral("日"), QStringLiteral("時")};
    return {kStationSheet, At(names, field)};
}

FieldName StationFieldName(int entry, int field)
{
    static const std::array<QString, 5> kinds = {QStringLiteral("風向"), QStringLiteral("風力"), QStringLiteral("天気"),
                                                 QStringLiteral("気圧"), QStringLiteral("気温")};
    const QString half = field < 5 ? QStringLiteral("観測地の") : QStringLiteral("補助観測地の");
    return {kStationSheet, RowPrefix(entry) + half + At(kinds, field % 5)};
}

FieldName ShipFieldName(int entry, int field)
{
    static const std::array<QString, 7> names = {QStringLiteral("緯度"), QStringLiteral("経度"), QStringLiteral("風向"),
                                                 QStringLiteral("風力"), QStringLiteral("天気"), QStringLiteral("気圧"),
                                                 QStringLiteral("予備")};
    return {kShipSheet, RowPrefix(entry) + At(names, field)};
}

FieldName SystemFieldName(int entry, int field)
{
    static const std::array<QString, 12> names = {
        QStringLiteral("緯度"), QStringLiteral("経度"),  QStringLiteral("hPa"),  QStringLiteral("状態"),
        QStringLiteral("種類"), QStringLiteral("方向"),  QStringLiteral("km/h"), QStringLiteral("方位1"),
        QStringLiteral("km1"),  QStringLiteral("方位2"), QStringLiteral("km2"),  QStringLiteral("m/s")};
    return {kFisherySheet, QStringLiteral("気圧配置 ") + RowPrefix(entry) + At(names, field)};
}

FieldName SeriesFieldName(int series, int point, int field)
{
    static const std::array<QString, 8> names = {
        QStringLiteral("温暖前線"), QStringLiteral("寒冷前線"), QStringLiteral("閉塞前線"), QStringLiteral("停滞前線"),
        QStringLiteral("雨域"),     QStringLiteral("霧域"),     QStringLiteral("等温線"),   QStringLiteral("等圧線")};
    return {kFisherySheet, At(names, series) + QLatin1Char(' ') + RowPrefix(point) +
                               (field == 0 ? QStringLiteral("緯度") : QStringLiteral("経度"))};
}

FieldName MemoName()
{
    return {QStringLiteral("気象メモ"), QString()};
}
FieldName PicturePathName()
{
    return {QStringLiteral("天気図"), QStringLiteral("画像ファイル名")};
}

QString UnencodableMessage(const FieldName &name, const QString &text, qsizetype position)
{
    // A surrogate pair is one character to the user.
    QString character = text.mid(position, 1);
    if (position + 1 < text.size() && text[position].isHighSurrogate())
        character = text.mid(position, 2);
    const QString where =
        name.place.isEmpty() ? name.sheet : name.sheet + QStringLiteral("（") + name.place + QStringLiteral("）");
    return QStringLiteral("%1 の %2 文字目「%3」は、ファイルに保存できない文字です。別の文字に置き換えてください。")
        .arg(where)
        .arg(position + 1)
        .arg(character);
}
