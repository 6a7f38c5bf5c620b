/*
 * Decodes a file with QAudioDecoder into one growing vector of mono 16-bit samples at kSampleRate.
 * It asks the decoder for that format and converts buffers that arrive in another. Start checks
 * the file and starts the decoder; after that the decoder's signals drive the work: buffers are
 * appended and reported with samplesAdded, and the decoder's end or error ends in finished or
 * failed. Stop disconnects the decoder and nulls the pointer, and each handler returns when it is
 * null, so a stop made inside a handler ends the work there.
 */
#include "audio/RecordingLoader.h"

#include "audio/AudioTexts.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {
QAudioFormat WantedFormat()
{
    QAudioFormat format;
    format.setSampleRate(RecordingLoader::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// One frame of any channel count and sample format, as mono in -1..1.
double MonoFrame(const QAudioBuffer &buffer, qsizetype frame)
{
    const QAudioFormat format = buffer.format();
    const int channels = format.channelCount();
    double sum = 0;
    for (int c = 0; c < channels; ++c) {
        const qsizetype i = frame * channels + c;
        switch (format.sampleFormat()) {
        case QAudioFormat::UInt8:
            sum += (buffer.constData<quint8>()[i] - 128) / 128.0;
            break;
        case QAudioFormat::Int16:
            sum += buffer.constData<qint16>()[i] / 32768.0;
            break;
        case QAudioFormat::Int32:
            sum += buffer.constData<qint32>()[i] / 2147483648.0;
            break;
        case QAudioFormat::Float:
            sum += static_cast<double>(buffer.constData<float>()[i]);
            break;
        default:
            break;
        }
    }
    return channels > 0 ? sum / channels : 0.0;
}
} // namespace

RecordingLoader::RecordingLoader(QObject *parent) : QObject(parent) {}

RecordingLoader::~RecordingLoader()
{
    Stop();
}

QString RecordingLoader::Start(const QString &path, const Limits &limits)
{
    // The previous decode and samples go first, even when this start then fails on its checks.
    Stop();
    m_samples.clear();
    m_finished = false;
    m_path = path;
    m_limits = limits;
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (!info.isFile())
        return AudioTexts::kMissing.arg(shown);
    // The limit is shown in MiB: 2 GiB shows as 2048.
    if (info.size() > limits.maxFileBytes)
        return AudioTexts::kTooLarge.arg(shown).arg(limits.maxFileBytes >> 20);

    m_decoder = new QAudioDecoder(this);
    m_decoder->setAudioFormat(WantedFormat());
    connect(m_decoder, &QAudioDecoder::bufferReady, this, &RecordingLoader::OnBuffer);
    connect(m_decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this, &RecordingLoader::OnError);
    connect(m_decoder, &QAudioDecoder::finished, this, &RecordingLoader::OnFinished);
    m_decoder->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    m_decoder->start();
    return {};
}

void RecordingLoader::Stop()
{
    if (!m_decoder)
        return;
    m_decoder->disconnect(this);
    m_decoder->stop();
    m_decoder->deleteLater();
    m_decoder = nullptr;
}

void RecordingLoader::OnBuffer()
{
    if (!m_decoder)
        return;
    // The condition checks the pointer again because Stop inside the loop nulls it.
    while (m_decoder && m_decoder->bufferAvailable()) {
        Append(m_decoder->read());
        // With the defaults, the limit is 3 × 3600 × 22050 = 238,140,000 samples. Past it, the
        // samples are freed and the message gives the limit in hours (3).
        if (static_cast<qint64>(m_samples.size()) > m_limits.maxSeconds * kSampleRate) {
            Stop();
            m_samples.clear();
            m_samples.shrink_to_fit();
            emit failed(AudioTexts::kTooLong.arg(QDir::toNativeSeparators(m_path)).arg(static_cast<double>(m_limits.maxSeconds) / 3600.0));
            return;
        }
    }
    emit samplesAdded();
}

void RecordingLoader::Append(const QAudioBuffer &buffer)
{
    const QAudioFormat format = buffer.format();
    const qsizetype frames = buffer.frameCount();
    if (!format.isValid() || frames <= 0)
        return;
    // The format matches, so with one channel each frame is one sample and the data is copied as
    // it is.
    if (format == WantedFormat()) {
        const qint16 *data = buffer.constData<qint16>();
        m_samples.insert(m_samples.end(), data, data + frames);
        return;
    }
    // The decoder did not convert: mix down and resample here (linear between frames).
    const double step = static_cast<double>(format.sampleRate()) / kSampleRate;
    for (double at = 0; at < static_cast<double>(frames); at += step) {
        const auto i = static_cast<qsizetype>(at);
        const double frac = at - static_cast<double>(i);
        const double a = MonoFrame(buffer, i);
        const double b = i + 1 < frames ? MonoFrame(buffer, i + 1) : a;
        // The clamp keeps a full-scale +1.0, which scales to 32768, inside int16.
        const double v = std::clamp((a + (b - a) * frac) * 32768.0, -32768.0, 32767.0);
        m_samples.push_back(static_cast<std::int16_t>(std::lround(v)));
    }
}

void RecordingLoader::OnError()
{
    if (!m_decoder)
        return;
    Stop();
    // What could be read of a recording whose end is damaged (a full disk) stays playable.
    if (m_samples.size() >= static_cast<std::size_t>(kSampleRate)) {
        m_finished = true;
        emit finished(AudioTexts::kCutShort.arg(QDir::toNativeSeparators(m_path)));
        return;
    }
    m_samples.clear();
    emit failed(FailureText());
}

QString RecordingLoader::FailureText() const
{
    const QString shown = QDir::toNativeSeparators(m_path);
    // The file may have gone while it was decoding, so it is checked first.
    if (!QFileInfo(m_path).isFile())
        return AudioTexts::kMissing.arg(shown);
    // A file whose content is audio, which the decoder could not read, lacks its codec;
    // anything else is no audio at all.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(m_path, QMimeDatabase::MatchContent);
    const QString name = type.name();
    if (name.startsWith(QLatin1String("audio/")) || name.startsWith(QLatin1String("video/")) ||
        name == QLatin1String("application/ogg"))
        return AudioTexts::kNoCodec.arg(shown, type.comment().isEmpty() ? name : type.comment());
    return AudioTexts::kNotAudio.arg(shown);
}

void RecordingLoader::OnFinished()
{
    if (!m_decoder)
        return;
    // Buffers still waiting are appended before the end. If that went past the length limit,
    // OnBuffer has already stopped the decoder and sent failed.
    OnBuffer();
    if (!m_decoder)
        return; // too long
    Stop();
    // The decoder ended without producing any samples, so this counts as a failure.
    if (m_samples.empty()) {
        emit failed(FailureText());
        return;
    }
    m_finished = true;
    emit finished(QString());
}
