#pragma once

#include <QString>
#include <QStringList>

// Texts of the save question and the document file dialog, exactly as the user sees them.
// "ﾌｧｲﾙ" is written in half-width katakana.
namespace PromptTexts {
inline const QString kSaveQuestion = QStringLiteral("現在のファイルを保存しますか。");
inline const QString kSaveQuestionTitle = QStringLiteral("ファイルの保存確認");
inline const QString kErrorTitle = QStringLiteral("エラーメッセージ");

// The two entries of the file dialog's filter list: document files, then all files.
inline const QStringList kDocumentFilters = {
    QStringLiteral("Nimbora (*.nbf)"),
    QStringLiteral("すべてのﾌｧｲﾙ (*.*)"),
};
inline const QString kSavePreset = QStringLiteral("*.nbf");

// Buttons of the Yes/No/Cancel question.
inline const QString kYes = QStringLiteral("はい(&Y)");
inline const QString kNo = QStringLiteral("いいえ(&N)");
inline const QString kCancel = QStringLiteral("キャンセル");
} // namespace PromptTexts
