#pragma once

#include <QString>

// Texts of the map window's analysis assistant (the Analysis menu), exactly as the user
// reads them. %1 is a count.
namespace MapAnalysisTexts {
inline const QString kAnalysisTitle = QStringLiteral("天気図の解析");
inline const QString kCheckTitle = QStringLiteral("天気図の点検");

// Fewer than three pressures the analysis can use: no overlay, no check.
inline const QString kTooFewObservations =
    QStringLiteral("使える気圧の値が%1か所しかないため、解析できません。\n"
                   "各地の天気、海洋ブイ及び船舶の報告または漁業気象に、3か所以上の気圧を入力してください。");

// The map check's one message: what was checked, then a line for each kind of finding.
inline const QString kCheckClean =
    QStringLiteral("等圧線と風を点検しました。観測値と合わないところは見つかりませんでした。");
inline const QString kCheckFound =
    QStringLiteral("等圧線と風を点検しました。観測値と合わないところを地図に印で示します。");
inline const QString kNoIsobars =
    QStringLiteral("等圧線が描かれていません。等圧線（細線または太線）を描いてから点検してください。");
inline const QString kWindsOnlyFound = QStringLiteral("風を点検し、観測値と合わないところを地図に印で示します。");
inline const QString kPairFindings = QStringLiteral("等圧線の本数が気圧の差と合わない観測地点の組：%1組");
inline const QString kWindFindings = QStringLiteral("気圧の高い方へ吹いている風：%1か所");
inline const QString kOutsideRange =
    QStringLiteral("870～1085 hPa の範囲外のため解析に使わなかった気圧：%1か所");
inline const QString kClearHint = QStringLiteral("印は「解析」メニューの「点検の印を消す」で消せます。");
} // namespace MapAnalysisTexts
