#pragma once

#include <QString>

// Texts the file commands show (with the error title and an exclamation icon),
// exactly as the user sees them.
namespace DocumentMessages {
inline const QString kOpenError = QStringLiteral("ファイルオープンエラーです。ファイル名を確認してください。");
inline const QString kPictureError =
    QStringLiteral("天気図データファイルのオープンエラーです。ファイルを確認してください。");
inline const QString kVersionError =
    QStringLiteral("このファイルは、旧バージョン或いは異なるファイル形式です。適切なソフトウェアで開いてください。");
inline const QString kVersionTag = QStringLiteral("Ver.2.0");

// Shown after a save (with its own title and an information icon) when an earlier save
// of the document had not finished and what it was writing was kept aside; %1 is that file.
inline const QString kKeptSaveTitle = QStringLiteral("ファイルの保存");
inline const QString kKeptSaveNotice = QStringLiteral(
    "前回の保存は途中で止まっていました。そのとき保存しようとしていた内容は、ファイル %1 に残してあります。");
} // namespace DocumentMessages
