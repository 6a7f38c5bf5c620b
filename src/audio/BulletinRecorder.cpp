#include "audio/BulletinRecorder.h"

#include "audio/AudioTexts.h"

#include <QAudioInput>
#include <QAudioSource>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QUrl>
#include <algorithm>
#include <cstdlib>

namespace {
QAudioFormat LevelFormat()
{
    QAudioFormat format;
    format.setSampleRate(16000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}
} // namespace

BulletinRecorder::BulletinRecorder(QObject *parent) : QObject(parent)
{
    m_session.setRecorder(&m_recorder);
    connect(&m_recorder, &QMediaRecorder::recorderStateChanged, this, &BulletinRecorder::OnRecorderState);
    connect(&m_recorder, &QMediaRecorder::errorOccurred, this, &BulletinRecorder::OnError);
    connect(&m_recorder, &QMediaRecorder::durationChanged, this,
            [this](qint64 ms) { emit progress(ms, m_level); });
}

BulletinRecorder::~BulletinRecorder()
{
    StopLevel();
    m_recorder.disconnect(this);
    m_recorder.stop();
}

QMediaFormat BulletinRecorder::ChosenFormat()
{
    const struct
    {
        QMediaFormat::FileFormat file;
        QMediaFormat::AudioCodec codec;
    } kChoices[] = {
        {QMediaFormat::Ogg, QMediaFormat::AudioCodec::Opus},
        {QMediaFormat::Ogg, QMediaFormat::AudioCodec::Vorbis},
        {QMediaFormat::FLAC, QMediaFormat::AudioCodec::FLAC},
        {QMediaFormat::Wave, QMediaFormat::AudioCodec::Wave},
    };
    for (const auto &choice : kChoices) {
        QMediaFormat format(choice.file);
        format.setAudioCodec(choice.codec);
        if (format.isSupported(QMediaFormat::Encode))
            return format;
    }
    QMediaFormat wave(QMediaFormat::Wave);
    wave.setAudioCodec(QMediaFormat::AudioCodec::Wave);
    return wave;
}

QString BulletinRecorder::Suffix(const QMediaFormat &format)
{
    if (format.audioCodec() == QMediaFormat::AudioCodec::Opus)
        return QStringLiteral("opus");
    switch (format.fileFormat()) {
    case QMediaFormat::Ogg:
        return QStringLiteral("ogg");
    case QMediaFormat::FLAC:
        return QStringLiteral("flac");
    default:
        return QStringLiteral("wav");
    }
}

QString BulletinRecorder::Start(const QString &folder)
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return AudioTexts::kNoInput;
    if (!QDir().mkpath(folder))
        return AudioTexts::kRecordNotStarted.arg(
            QStringLiteral("フォルダー %1 を作れません。").arg(QDir::toNativeSeparators(folder)));
    const QMediaFormat format = ChosenFormat();
    m_path = QDir(folder).filePath(QStringLiteral("REC-%1.%2")
                                       .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                                            Suffix(format)));
    m_error.clear();
    m_reported = false;
    delete m_input;
    m_input = new QAudioInput(device, this);
    m_session.setAudioInput(m_input);
    m_recorder.setMediaFormat(format);
    m_recorder.setQuality(QMediaRecorder::HighQuality);
    m_recorder.setOutputLocation(QUrl::fromLocalFile(m_path));
    m_recorder.record();
    if (m_recorder.error() != QMediaRecorder::NoError)
        return AudioTexts::kRecordNotStarted.arg(m_recorder.errorString());

    // The level meter listens to the same input beside the recorder. Without a parent: its
    // platform part takes the source's parent as its own and would be deleted twice.
    m_levelSource = new QAudioSource(device, LevelFormat());
    m_levelSource->setBufferSize(3200);
    m_levelDevice = m_levelSource->start();
    if (m_levelDevice)
        connect(m_levelDevice, &QIODevice::readyRead, this, &BulletinRecorder::OnLevelData);
    return {};
}

void BulletinRecorder::Stop()
{
    StopLevel();
    m_recorder.stop();
}

bool BulletinRecorder::IsRecording() const
{
    return m_recorder.recorderState() == QMediaRecorder::RecordingState;
}

QString BulletinRecorder::Path() const
{
    return m_path;
}

qint64 BulletinRecorder::ElapsedMs() const
{
    return m_recorder.duration();
}

void BulletinRecorder::OnLevelData()
{
    const QByteArray bytes = m_levelDevice->readAll();
    const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
    int peak = 0;
    for (qsizetype i = 0; i < bytes.size() / 2; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    // Falls back slowly, as a level meter does, so that the needle can be read.
    m_level = std::max(peak / 32768.0, m_level * 0.85);
    emit progress(m_recorder.duration(), m_level);
}

void BulletinRecorder::StopLevel()
{
    if (!m_levelSource)
        return;
    m_levelSource->stop();
    m_levelSource->deleteLater();
    m_levelSource = nullptr;
    m_levelDevice = nullptr;
}

void BulletinRecorder::OnError(QMediaRecorder::Error error, const QString &text)
{
    if (error == QMediaRecorder::NoError)
        return;
    m_error = text.isEmpty() ? QStringLiteral("（理由不明）") : text;
    StopLevel();
    if (m_recorder.recorderState() == QMediaRecorder::StoppedState)
        OnRecorderState(QMediaRecorder::StoppedState);
    else
        m_recorder.stop();
}

void BulletinRecorder::OnRecorderState(QMediaRecorder::RecorderState state)
{
    if (state != QMediaRecorder::StoppedState || m_reported)
        return;
    m_reported = true;
    StopLevel();
    // Qt adds the suffix of the container's video type ("REC-….opus.ogv"): the file gets
    // the name it was given.
    const QUrl actual = m_recorder.actualLocation();
    const QString written = actual.isLocalFile() ? actual.toLocalFile() : m_path;
    if (written != m_path && QFile::exists(written) && !QFile::exists(m_path))
        QFile::rename(written, m_path);
    emit finished(QFile::exists(m_path) ? m_path : written, m_error);
}
