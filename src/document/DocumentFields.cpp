#include "document/DocumentFields.h"

#include "document/SheetVocabulary.h"

using namespace SheetVocabulary;

namespace {
template <typename Table> QString at(const Table &table, int index)
{
    return table[static_cast<std::size_t>(index)];
}

QString row(int entry)
{
    return QStringLiteral("%1 行目・").arg(entry + 1);
}
} // namespace

FieldName HeaderFieldName(int field)
{
    return {kStationSheet, at(kHeaderFieldName, field)};
}

FieldName StationFieldName(int entry, int field)
{
    const QString &half = field < 5 ? kMainStationHalf : kAuxStationHalf;
    return {kStationSheet, row(entry) + half + at(kStationFieldName, field % 5)};
}

FieldName ShipFieldName(int entry, int field)
{
    return {kShipSheet, row(entry) + at(kShipFieldName, field)};
}

FieldName SystemFieldName(int entry, int field)
{
    return {kFisherySheet, kSystemSection + QLatin1Char(' ') + row(entry) + at(kSystemFieldName, field)};
}

FieldName SeriesFieldName(int series, int point, int field)
{
    return {kFisherySheet, at(kSeriesTitle, series) + QLatin1Char(' ') + row(point) + at(kPointFieldName, field)};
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
