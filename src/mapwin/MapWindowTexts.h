#pragma once

#include <QString>

// Texts of the map window and the value pad, exactly as the user reads them. The inset
// caption's spaces are ordinary spaces.
namespace MapWindowTexts {
inline const QString kInsetCaption = QStringLiteral("富 士 山");
// Captions of the date box, after the year, month, day and hour values.
inline const QString kDateCaption[4] = {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日"),
                                        QStringLiteral("時")};

inline const QString kValuePadTitle = QStringLiteral("数字キー");
// The value pad's buttons by index: digits, ".", "AC", "CR", "-".
inline const QString kPadButton[14] = {
    QStringLiteral("0"), QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("3"), QStringLiteral("4"),
    QStringLiteral("5"), QStringLiteral("6"),  QStringLiteral("7"),  QStringLiteral("8"), QStringLiteral("9"),
    QStringLiteral("."), QStringLiteral("AC"), QStringLiteral("CR"), QStringLiteral("-")};

// Problems with the work picture, shown with the title "エラーメッセージ"; the reason follows
// on a line of its own.
inline const QString kPictureUnreadable =
    QStringLiteral("天気図の作業用画像を読み込めません。白紙の画像から描き始めます。");
inline const QString kPictureNotStored =
    QStringLiteral("天気図の作業用画像を保存できません。手書きの線は画面に残っています。");
} // namespace MapWindowTexts
