#include "audio/PlaybackEngine.h"

#include "audio/AudioTexts.h"
#include "audio/TempoStretch.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {
constexpr int kRate = RecordingLoader::kSampleRate;
constexpr qint64 kChunkFrames = 1024;
constexpr qint64 kTailFrames = kRate / 2;

// The sink pulls what the engine plays through this device.
class EngineStream : public QIODevice
{
public:
    explicit EngineStream(std::function<qint64(char *, qint64)> read) : m_read(std::move(read)) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return qint64(1) << 16; }

protected:
    qint64 readData(char *data, qint64 maxSize) override { return m_read(data, maxSize); }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    std::function<qint64(char *, qint64)> m_read;
};

QAudioFormat OutputFormat()
{
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}
} // namespace

PlaybackEngine::PlaybackEngine(QObject *parent) : QObject(parent), m_stretch(std::make_unique<TempoStretch>(kRate))
{
    m_stream = std::make_unique<EngineStream>([this](char *data, qint64 maxBytes) { return ReadInto(data, maxBytes); });
    m_stream->open(QIODevice::ReadOnly);
    m_ticker.setInterval(100);
    connect(&m_ticker, &QTimer::timeout, this, [this] {
        // The sink does not always fall idle after a restart at the end: the silence after
        // the recording handed out is as good a sign that all of it was heard.
        if (m_sinkRunning && AtEnd())
            Finish();
        else
            emit positionChanged(Position());
    });
    connect(&m_loader, &RecordingLoader::samplesAdded, this, [this] { emit durationChanged(Duration()); });
    connect(&m_loader, &RecordingLoader::finished, this, [this](const QString &warning) {
        emit durationChanged(Duration());
        emit loaded(warning);
    });
    connect(&m_loader, &RecordingLoader::failed, this, [this](const QString &message) {
        Close();
        emit failed(message);
    });
}

PlaybackEngine::~PlaybackEngine()
{
    StopSink();
}

QString PlaybackEngine::Open(const QString &path, const RecordingLoader::Limits &limits)
{
    Close();
    if (const QString error = m_loader.Start(path, limits); !error.isEmpty())
        return error;
    m_path = path;
    Rewind(0);
    emit durationChanged(0);
    return {};
}

void PlaybackEngine::Close()
{
    StopSink();
    m_loader.Stop();
    m_path.clear();
    const bool was = m_playing;
    m_playing = false;
    m_ticker.stop();
    Rewind(0);
    if (was)
        emit playingChanged(false);
}

void PlaybackEngine::Rewind(qint64 sourceFrame)
{
    const auto total = static_cast<qint64>(m_loader.Samples().size());
    m_next = std::clamp<qint64>(sourceFrame, 0, total);
    m_heardAtEnd = static_cast<double>(m_next);
    m_stretch->Clear();
    m_finishedStretch = false;
    m_tailWritten = 0;
}

void PlaybackEngine::Play()
{
    if (!IsOpen() || m_playing)
        return;
    // At the end, playing starts again from the beginning.
    if (m_loader.IsFinished() && m_next >= static_cast<qint64>(m_loader.Samples().size()))
        Rewind(0);
    m_playing = true;
    StartSink();
    if (!m_sinkRunning) {
        m_playing = false;
        emit failed(AudioTexts::kNoOutput);
        return;
    }
    m_ticker.start();
    emit playingChanged(true);
}

void PlaybackEngine::Pause()
{
    if (!m_playing)
        return;
    const qint64 heard = Position();
    StopSink();
    m_playing = false;
    m_ticker.stop();
    Rewind(MsToFrames(std::max<qint64>(heard - m_pauseRewindMs, 0)));
    emit playingChanged(false);
    emit positionChanged(Position());
}

void PlaybackEngine::TogglePlay()
{
    if (m_playing)
        Pause();
    else
        Play();
}

void PlaybackEngine::Seek(qint64 ms)
{
    if (!IsOpen())
        return;
    // What the sink holds is dropped, so that the new place is heard at once.
    const bool playing = m_playing;
    if (playing)
        StopSink();
    Rewind(MsToFrames(std::clamp<qint64>(ms, 0, Duration())));
    if (playing)
        StartSink();
    emit positionChanged(Position());
}

qint64 PlaybackEngine::Position() const
{
    double frame = m_heardAtEnd;
    if (m_playing && m_sinkRunning) {
        // The sink's own buffer is still to be heard; and nothing is heard faster than the
        // clock runs (the sink's start takes a moment).
        const qint64 queuedBytes = std::max<qint64>(m_sink->bufferSize() - m_sink->bytesFree(), 0);
        frame -= static_cast<double>(queuedBytes / 2) * m_speed / 100.0;
        const double byClock = m_clockFrame + static_cast<double>(m_clock.elapsed()) * kRate / 1000.0 * m_speed / 100.0;
        frame = std::min(frame, byClock);
    }
    return FramesToMs(std::max(frame, 0.0));
}

qint64 PlaybackEngine::Duration() const
{
    return FramesToMs(static_cast<double>(m_loader.Samples().size()));
}

void PlaybackEngine::SetSpeed(int percent)
{
    if (percent == m_speed)
        return;
    const qint64 heard = Position();
    m_speed = percent;
    m_stretch->SetTempo(percent / 100.0);
    if (m_playing) {
        StopSink();
        Rewind(MsToFrames(heard));
        StartSink();
    } else {
        Rewind(m_next);
    }
}

void PlaybackEngine::SetVolume(int percent)
{
    m_volume = std::clamp(percent, 0, 100);
    if (m_sink)
        m_sink->setVolume(m_volume / 100.0);
}

void PlaybackEngine::StartSink()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    // A sink for each start: a Qt 6.4 sink started again after a stop soon stops pulling.
    // It has no parent: its platform part takes the sink's parent as its own and would be
    // deleted twice.
    m_sink = new QAudioSink(device, OutputFormat());
    // A quarter of a second in the sink: a pause or a seek is heard at once.
    m_sink->setBufferSize(kRate * 2 / 4);
    m_sink->setVolume(m_volume / 100.0);
    connect(m_sink, &QAudioSink::stateChanged, this, [this] {
        // Everything played, the silence after it too: the player stops at the end.
        if (m_sinkRunning && m_sink->state() == QAudio::IdleState && AtEnd())
            Finish();
    });
    m_sinkRunning = true;
    m_clock.start();
    m_clockFrame = m_heardAtEnd;
    m_sink->start(m_stream.get());
}

void PlaybackEngine::StopSink()
{
    if (!m_sink)
        return;
    QAudioSink *sink = m_sink;
    m_sink = nullptr;
    m_sinkRunning = false;
    sink->disconnect(this);
    sink->stop();
    // Not at once: this may run in the sink's own signal.
    sink->deleteLater();
}

bool PlaybackEngine::AtEnd() const
{
    return m_loader.IsFinished() && m_next >= static_cast<qint64>(m_loader.Samples().size()) &&
           m_stretch->Ready() == 0 && m_tailWritten >= kTailFrames;
}

void PlaybackEngine::Finish()
{
    StopSink();
    m_playing = false;
    m_ticker.stop();
    m_heardAtEnd = static_cast<double>(m_next);
    emit playingChanged(false);
    emit positionChanged(Position());
}

qint64 PlaybackEngine::ReadInto(char *data, qint64 maxBytes)
{
    if (!m_playing)
        return 0;
    const std::vector<std::int16_t> &samples = m_loader.Samples();
    const auto total = static_cast<qint64>(samples.size());
    const qint64 wanted = maxBytes / 2;
    auto *out = reinterpret_cast<std::int16_t *>(data);
    if (m_speed == 100) {
        const qint64 n = std::min(wanted, total - m_next);
        if (n <= 0)
            return Tail(out, wanted);
        std::copy_n(samples.begin() + m_next, n, out);
        m_next += n;
        m_heardAtEnd = static_cast<double>(m_next);
        return n * 2;
    }
    while (m_stretch->Ready() < static_cast<std::size_t>(wanted) && !m_finishedStretch) {
        const qint64 n = std::min(kChunkFrames, total - m_next);
        if (n > 0) {
            m_stretch->Put(std::span<const std::int16_t>(samples.data() + m_next, static_cast<std::size_t>(n)));
            m_next += n;
        } else if (m_loader.IsFinished()) {
            m_stretch->Finish();
            m_finishedStretch = true;
        } else {
            break; // the decoder has not got this far yet
        }
    }
    const std::size_t got = m_stretch->Take(std::span<std::int16_t>(out, static_cast<std::size_t>(wanted)));
    if (got == 0 && m_finishedStretch)
        return Tail(out, wanted);
    m_heardAtEnd = std::max(0.0, static_cast<double>(m_next) - m_stretch->HeldSourceSamples());
    if (m_finishedStretch && m_stretch->Ready() == 0)
        m_heardAtEnd = static_cast<double>(m_next);
    return static_cast<qint64>(got) * 2;
}

qint64 PlaybackEngine::Tail(std::int16_t *out, qint64 wanted)
{
    // Silence after the end carries the last sound through the sink's buffers before the
    // sink falls idle and is stopped: a stop drops what it still holds.
    if (!m_loader.IsFinished())
        return 0;
    const qint64 n = std::min(wanted, kTailFrames - m_tailWritten);
    if (n <= 0)
        return 0;
    std::fill_n(out, n, std::int16_t(0));
    m_tailWritten += n;
    return n * 2;
}

qint64 PlaybackEngine::FramesToMs(double frames) const
{
    return std::llround(frames * 1000.0 / kRate);
}

qint64 PlaybackEngine::MsToFrames(qint64 ms) const
{
    return ms * kRate / 1000;
}
