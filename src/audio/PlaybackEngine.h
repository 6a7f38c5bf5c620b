#pragma once

#include "audio/RecordingLoader.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QObject>
#include <QTimer>
#include <memory>

class QAudioSink;
class TempoStretch;

// Plays a recording decoded into memory (RecordingLoader) through the default audio
// output, at 50 % to 150 % of its speed with the pitch kept (TempoStretch). Positions are
// milliseconds of the recording: Position() is what is heard now.
class PlaybackEngine : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kDefaultPauseRewindMs = 2000;

    explicit PlaybackEngine(QObject *parent = nullptr);
    ~PlaybackEngine() override;

    // Opens path for playing (paused at its start). Returns an empty text, or the reason;
    // a reason found while decoding comes with failed() and leaves nothing open.
    QString Open(const QString &path, const RecordingLoader::Limits &limits = {});
    void Close();
    bool IsOpen() const { return !m_path.isEmpty(); }
    const QString &Path() const { return m_path; }
    bool IsLoaded() const { return m_loader.IsFinished(); }

    void Play();
    // Pauses, and steps back by the pause rewind, so that playing on repeats the last words.
    void Pause();
    void TogglePlay();
    bool IsPlaying() const { return m_playing; }

    void Seek(qint64 ms);
    void Skip(qint64 deltaMs) { Seek(Position() + deltaMs); }
    qint64 Position() const;
    qint64 Duration() const; // of what is decoded so far

    // Percent of the recorded speed (PlaybackSpeed's steps).
    void SetSpeed(int percent);
    int Speed() const { return m_speed; }
    // 0 to 100.
    void SetVolume(int percent);
    int Volume() const { return m_volume; }
    void SetPauseRewindMs(qint64 ms) { m_pauseRewindMs = ms; }


signals:
    void playingChanged(bool playing);
    void positionChanged(qint64 ms);
    void durationChanged(qint64 ms);
    void loaded(const QString &warning);
    void failed(const QString &message);

private:
    void StartSink();
    void StopSink();
    // Fills data with what is played next; 0 once everything and the silence after it were.
    qint64 ReadInto(char *data, qint64 maxBytes);
    bool AtEnd() const;
    void Finish();
    void Rewind(qint64 sourceFrame);
    qint64 Tail(std::int16_t *out, qint64 wanted);
    qint64 FramesToMs(double frames) const;
    qint64 MsToFrames(qint64 ms) const;

    RecordingLoader m_loader;
    QString m_path;
    QAudioSink *m_sink = nullptr;
    bool m_sinkRunning = false;
    std::unique_ptr<QIODevice> m_stream; // what the sink pulls from
    QElapsedTimer m_clock;    // since the sink started
    double m_clockFrame = 0;  // the source frame at which it started
    std::unique_ptr<TempoStretch> m_stretch;
    QTimer m_ticker;
    bool m_playing = false;
    qint64 m_next = 0;        // next source frame to hand to the sink or the stretch
    double m_heardAtEnd = 0;  // source frame of the last sample handed to the sink
    bool m_finishedStretch = false;
    qint64 m_tailWritten = 0; // silence written after the end
    int m_speed = 100;
    int m_volume = 100;
    qint64 m_pauseRewindMs = kDefaultPauseRewindMs;
};
