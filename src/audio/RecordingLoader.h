#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

class QAudioBuffer;
class QAudioDecoder;

// Decodes a recording (anything GStreamer reads: MP3, AAC/M4A, Ogg Vorbis and Opus,
// FLAC, WAV) into memory as mono 16-bit samples at kSampleRate, so that the player
// seeks to any sample at once and time-stretches what it plays. Samples grow while the
// decoder works; the player may play what is there. A file that is missing, too large,
// too long, no audio or of a format without a decoder fails with a message for the user.
class RecordingLoader : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSampleRate = 22050;
    struct Limits
    {
        qint64 maxFileBytes = qint64(2) << 30; // 2 GiB
        qint64 maxSeconds = 3 * 3600;          // about 480 MB of samples
    };

    explicit RecordingLoader(QObject *parent = nullptr);
    ~RecordingLoader() override;

    // Starts decoding path. Returns an empty text, or (nothing started) the reason.
    QString Start(const QString &path, const Limits &limits);
    void Stop();

    const std::vector<std::int16_t> &Samples() const { return m_samples; }
    bool IsFinished() const { return m_finished; }

signals:
    void samplesAdded();
    // The whole recording is in Samples(). warning is empty, or says that its end could
    // not be read (a recording cut off by a full disk keeps what is there).
    void finished(const QString &warning);
    // Nothing playable: the reason for the user.
    void failed(const QString &message);

private:
    void OnBuffer();
    void OnError();
    void OnFinished();
    void Append(const QAudioBuffer &buffer);
    QString FailureText() const;

    QAudioDecoder *m_decoder = nullptr;
    QString m_path;
    Limits m_limits;
    std::vector<std::int16_t> m_samples;
    bool m_finished = false;
};
