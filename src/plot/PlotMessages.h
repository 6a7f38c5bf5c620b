#pragma once

#include "document/SheetVocabulary.h"

#include <QString>

// What the plot pass tells the user when it stops at an invalid value (the windows
// show it with the error title and a critical icon), and the sheet and column names
// that locate the value. Texts exactly as the user sees them.
namespace PlotMessages {
inline const QString kStationForce = QStringLiteral("観測地の風力データに不正な値が存在します。描画を中止します。");
inline const QString kStationPressure = QStringLiteral("観測地の気圧データに不正な値が存在します。描画を中止します。");
inline const QString kStationTemperature =
    QStringLiteral("観測地の気温データに不正な値が存在します。描画を中止します。");
inline const QString kAuxForce = QStringLiteral("補助観測地の風力データに不正な値が存在します。描画を中止します。");
inline const QString kAuxPressure = QStringLiteral("補助観測地の気圧データに不正な値が存在します。描画を中止します。");
inline const QString kAuxTemperature =
    QStringLiteral("補助観測地の気温データに不正な値が存在します。描画を中止します。");
inline const QString kShipLatitude =
    QStringLiteral("海洋ブイ及び船舶の報告の緯度データに不正な値が存在します。描画を中止します。");
inline const QString kShipLongitude =
    QStringLiteral("海洋ブイ及び船舶の報告の経度データに不正な値が存在します。描画を中止します。");
inline const QString kShipForce =
    QStringLiteral("海洋ブイ及び船舶の報告の風力データに不正な値が存在します。描画を中止します。");
inline const QString kShipPressure =
    QStringLiteral("海洋ブイ及び船舶の報告の気圧データに不正な値が存在します。描画を中止します。");
inline const QString kFujiWindSpeed = QStringLiteral("観測地の風速データに不正な値が存在します。描画を中止します。");
inline const QString kSystemLatitude = QStringLiteral("漁業気象の緯度データに不正な値が存在します。描画を中止します。");
inline const QString kSystemLongitude =
    QStringLiteral("漁業気象の経度データに不正な値が存在します。描画を中止します。");
inline const QString kSystemPressure = QStringLiteral("漁業気象の気圧データに不正な値が存在します。描画を中止します。");

// Point series, in document order: warm front, cold front, occluded front,
// stationary front, rain area, fog area, isotherm, isobar.
inline const auto &kSeriesName = SheetVocabulary::kSeriesTitle;
inline QString SeriesLatitude(int series)
{
    return kSeriesName[series] + QStringLiteral("の緯度データに不正な値が存在します。描画を中止します。");
}
inline QString SeriesLongitude(int series)
{
    return kSeriesName[series] + QStringLiteral("の経度データに不正な値が存在します。描画を中止します。");
}

// Sheets, and the column headers that locate a value (as shown on the sheets).
inline const QString &kStationSheet = SheetVocabulary::kStationSheet;
inline const QString &kShipSheet = SheetVocabulary::kShipSheet;
inline const QString &kFisherySheet = SheetVocabulary::kFisherySheet;
// A station's five value columns (the header of main and auxiliary columns is the same).
inline const QString *const kStationColumn = &SheetVocabulary::kStationHeader[1];
inline const auto &kShipColumn = SheetVocabulary::kShipHeader;
inline const auto &kSystemColumn = SheetVocabulary::kSystemHeader;
inline const auto &kPointColumn = SheetVocabulary::kPointHeader;
} // namespace PlotMessages
