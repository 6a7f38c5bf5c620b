#pragma once

#include <QString>

// The names the user reads on the entry sheets, in one place: the sheets' captions,
// the header texts of their grids exactly as shown (U+3000 written as \u3000; every
// other space is an ordinary space and part of the text), and the short field names
// that messages use to point at a cell. A header and a field name of the same column
// differ on purpose: the header is laid out for the grid, the name is read in a sentence.
namespace SheetVocabulary {
// Sheets, as named in their captions and in messages.
inline const QString kStationSheet = QStringLiteral("各地の天気");
inline const QString kShipSheet = QStringLiteral("海洋ブイ及び船舶の報告");
inline const QString kFisherySheet = QStringLiteral("漁業気象");
inline const QString kMemoWindow = QStringLiteral("気象メモ");
inline const QString kMapWindow = QStringLiteral("天気図");

// Header row of the station sheet; columns 6 to 11 repeat 1 to 5 for the auxiliary stations.
inline const QString kStationHeader[12] = {
    QStringLiteral(" 観 測  地 名"),      QStringLiteral("風\u3000向"), QStringLiteral("風 力"),
    QStringLiteral("  天\u3000気\u3000"), QStringLiteral(" hPa"),       QStringLiteral("  ℃ "),
    QStringLiteral("補助観測地名"),       QStringLiteral("風\u3000向"), QStringLiteral("風 力"),
    QStringLiteral("  天\u3000気\u3000"), QStringLiteral(" hPa"),       QStringLiteral("  ℃ ")};
// Header row of the ship sheet (its weather header has one leading space, the station sheet's two).
inline const QString kShipHeader[6] = {QStringLiteral("緯\u3000度"),        QStringLiteral("経\u3000度"),
                                       QStringLiteral("風\u3000向"),        QStringLiteral("風 力"),
                                       QStringLiteral(" 天\u3000気\u3000"), QStringLiteral(" hPa")};
// Header row of the fishery sheet's pressure-system grid (ordinary spaces only).
inline const QString kSystemHeader[12] = {
    QStringLiteral(" 緯  度"),   QStringLiteral(" 経  度"), QStringLiteral("  hPa"), QStringLiteral(" 状  態"),
    QStringLiteral("  種   類"), QStringLiteral(" 方  向"), QStringLiteral(" km/h"), QStringLiteral(" 方  位"),
    QStringLiteral("   km"),     QStringLiteral(" 方  位"), QStringLiteral("   km"), QStringLiteral("  m/s")};
// Title of the fishery sheet's pressure-system grid (ordinary spaces).
inline const QString kSystemTitle = QStringLiteral("気  圧  配  置");
// Header row of the fishery sheet's point grids.
inline const QString kPointHeader[2] = {QStringLiteral("緯度"), QStringLiteral("経度")};

// The point series in document order, as titled on the fishery sheet.
inline const QString kSeriesTitle[8] = {
    QStringLiteral("温暖前線"), QStringLiteral("寒冷前線"), QStringLiteral("閉塞前線"), QStringLiteral("停滞前線"),
    QStringLiteral("雨域"),     QStringLiteral("霧域"),     QStringLiteral("等温線"),   QStringLiteral("等圧線")};

// Column 1 of an isoline value row: the unit of the value in column 0 (isotherms, isobars).
inline const QString kIsothermUnit = QStringLiteral("℃");
inline const QString kIsobarUnit = QStringLiteral("hPa");

// Labels of the station sheet's header fields: before the name, before the date, and
// after the year, month, day and hour.
inline const QString kEntrantLabel = QStringLiteral("入力者氏名");
inline const QString kEntryDateLabel = QStringLiteral("入力日時");
inline const QString kDateUnitLabel[4] = {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日"),
                                          QStringLiteral("時")};

// Field names used in messages.
inline const QString kHeaderFieldName[5] = {QStringLiteral("入力者氏名"), QStringLiteral("年"), QStringLiteral("月"),
                                            QStringLiteral("日"), QStringLiteral("時")};
// A station's five values; the half (main or auxiliary) is named before them.
inline const QString kStationFieldName[5] = {QStringLiteral("風向"), QStringLiteral("風力"), QStringLiteral("天気"),
                                             QStringLiteral("気圧"), QStringLiteral("気温")};
inline const QString kMainStationHalf = QStringLiteral("観測地の");
inline const QString kAuxStationHalf = QStringLiteral("補助観測地の");
inline const QString kShipFieldName[7] = {QStringLiteral("緯度"), QStringLiteral("経度"), QStringLiteral("風向"),
                                          QStringLiteral("風力"), QStringLiteral("天気"), QStringLiteral("気圧"),
                                          QStringLiteral("予備")};
inline const QString kSystemFieldName[12] = {QStringLiteral("緯度"),  QStringLiteral("経度"),  QStringLiteral("hPa"),
                                             QStringLiteral("状態"),  QStringLiteral("種類"),  QStringLiteral("方向"),
                                             QStringLiteral("km/h"),  QStringLiteral("方位1"), QStringLiteral("km1"),
                                             QStringLiteral("方位2"), QStringLiteral("km2"),   QStringLiteral("m/s")};
inline const QString kSystemSection = QStringLiteral("気圧配置");
inline const QString kPointFieldName[2] = {QStringLiteral("緯度"), QStringLiteral("経度")};
inline const QString kPicturePathName = QStringLiteral("画像ファイル名");
} // namespace SheetVocabulary
