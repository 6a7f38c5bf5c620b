#pragma once

#include <QMediaCaptureSession>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QObject>
#include <QString>

class QAudioInput;
class QAudioSource;
class QIODevice;

// Records the default audio input (a radio on the line input) into a file of the work
// folder with Qt Multimedia's capture session: Ogg Opus, or the best of Ogg Vorbis, FLAC
// and WAV that the system can encode. The file grows as it records, so that a recording
// that fails (the input gone, a full disk) keeps what was recorded until then. Reports the
// elapsed time and the input's peak level while it runs.
class BulletinRecorder : public QObject
{
    Q_OBJECT
public:
    explicit BulletinRecorder(QObject *parent = nullptr);
    ~BulletinRecorder() override;

    // The container and codec recordings are made in, and the file suffix for it.
    static QMediaFormat ChosenFormat();
    static QString Suffix(const QMediaFormat &format);

    // Starts recording into a new file in folder. Returns an empty text, or the reason
    // nothing was started.
    QString Start(const QString &folder);
    // Ends the recording; finished() follows once the file is complete.
    void Stop();
    bool IsRecording() const;

    QString Path() const;
    qint64 ElapsedMs() const;

signals:
    void progress(qint64 elapsedMs, double level);
    // The recording ended; error is empty, or says why it ended early.
    void finished(const QString &path, const QString &error);

private:
    void OnLevelData();
    void OnRecorderState(QMediaRecorder::RecorderState state);
    void OnError(QMediaRecorder::Error error, const QString &text);
    void StopLevel();

    QMediaCaptureSession m_session;
    QAudioInput *m_input = nullptr;
    QMediaRecorder m_recorder;
    QAudioSource *m_levelSource = nullptr;
    QIODevice *m_levelDevice = nullptr;
    QString m_path;
    QString m_error;
    double m_level = 0;
    bool m_reported = false;
};
