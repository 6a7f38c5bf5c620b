#include "document/DocumentFields.h"

#include "document/SheetVocabulary.h"

using namespace SheetVocabulary;

namespace {
template <typename Table> QString At(const Table &table, int index)
{
    return table[static_cast<std::size_t>(index)];
}

QString RowPrefix(int entry)
{
    return QStringLiteral("%1 行目・").arg(entry + 1);
}
} // namespace

FieldName HeaderFieldName(int field)
{
    return {kStationSheet, At(kHeaderFieldName, field)};
}

FieldName StationFieldName(int entry, int field)
{
    const QString &half = field < 5 ? kMainStationHalf : kAuxStationHalf;
    return {kStationSheet, RowPrefix(entry) + half + At(kStationFieldName, field % 5)};
}

FieldName ShipFieldName(int entry, int field)
{
    return {kShipSheet, RowPrefix(entry) + At(kShipFieldName, field)};
}

FieldName SystemFieldName(int entry, int field)
{
    return {kFisherySheet, kSystemSection + QLatin1Char(' ') + RowPrefix(entry) + At(kSystemFieldName, field)};
}

FieldName SeriesFieldName(int series, int point, int field)
{
    return {kFisherySheet, At(kSeriesTitle, series) + QLatin1Char(' ') + RowPrefix(point) + At(kPointFieldName, field)};
}

FieldName MemoName()
{
    return {kMemoWindow, QString()};
}
FieldName PicturePathName()
{
    return {kMapWindow, kPicturePathName};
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
