#pragma once

#include <QString>

// The listening aid's messages, as the user reads them.
namespace AudioTexts {
inline const QString kTitle = QStringLiteral("音声");
inline const QString kMissing = QStringLiteral("録音ファイル %1 が見つかりません。");
inline const QString kTooLarge = QStringLiteral("録音ファイル %1 は大きすぎて開けません（%2 MB まで）。");
inline const QString kTooLong = QStringLiteral("録音ファイル %1 は長すぎて開けません（%2 時間まで）。");
inline const QString kNotAudio = QStringLiteral("ファイル %1 は音声ファイルではないか、壊れています。");
inline const QString kNoCodec =
    QStringLiteral("ファイル %1 の音声形式（%2）を読む部品がありません。\n"
                   "GStreamer のプラグイン（gstreamer1.0-plugins-good、gstreamer1.0-plugins-bad、"
                   "gstreamer1.0-plugins-ugly、gstreamer1.0-libav）を入れてください。");
inline const QString kCutShort = QStringLiteral("録音ファイル %1 は途中までしか読めませんでした。読めた所まで再生できます。");
inline const QString kNoOutput = QStringLiteral("音声を出力できません（出力装置がありません）。");
inline const QString kNoInput = QStringLiteral("録音できません。録音の入力（ライン入力やマイク）が見つかりません。");
inline const QString kRecordFailed = QStringLiteral("録音に失敗しました。%1\n録音できた所までは %2 に残っています。");
inline const QString kRecordNotStarted = QStringLiteral("録音を始められません。%1");
inline const QString kNoMark = QStringLiteral("この行の確定した時点は記録されていません。");
inline const QString kOpenTitle = QStringLiteral("録音を開く");
inline const QString kAudioFilter =
    QStringLiteral("音声ファイル (*.mp3 *.m4a *.aac *.ogg *.opus *.oga *.flac *.wav *.MP3 *.M4A *.WAV)");
inline const QString kAllFilter = QStringLiteral("すべてのﾌｧｲﾙ (*.*)");
} // namespace AudioTexts
