/*
 * Runs mono 16-bit samples through a SoundTouch instance tuned for speech. Put converts samples to
 * floats and feeds them in, Take pulls stretched floats out as 16-bit, and Finish flushes the
 * tail. One float buffer is resized and reused for both directions.
 */
#include "audio/TempoStretch.h"

#include <algorithm>
#include <soundtouch/SoundTouch.h>

namespace {
// Maps the 16-bit range onto floats: -32768 becomes -1.0 and 32767 becomes just under 1.0.
constexpr float kScale = 32768.0f;
}

TempoStretch::TempoStretch(int sampleRate) : m_touch(std::make_unique<soundtouch::SoundTouch>())
{
    m_touch->setSampleRate(static_cast<unsigned>(sampleRate));
    m_touch->setChannels(1);
    // Speech: shorter sequences than SoundTouch's music defaults keep syllables crisp.
    m_touch->setSetting(SETTING_SEQUENCE_MS, 40);
    m_touch->setSetting(SETTING_SEEKWINDOW_MS, 15);
    m_touch->setSetting(SETTING_OVERLAP_MS, 8);
    m_touch->setTempo(m_tempo);
}

TempoStretch::~TempoStretch() = default;

void TempoStretch::SetTempo(double tempo)
{
    m_tempo = tempo;
    m_touch->setTempo(tempo);
}

void TempoStretch::Put(std::span<const std::int16_t> samples)
{
    m_floats.resize(samples.size());
    std::transform(samples.begin(), samples.end(), m_floats.begin(),
                   [](std::int16_t s) { return static_cast<float>(s) / kScale; });
    m_touch->putSamples(m_floats.data(), static_cast<unsigned>(m_floats.size()));
}

void TempoStretch::Finish()
{
    m_touch->flush();
}

std::size_t TempoStretch::Take(std::span<std::int16_t> out)
{
    m_floats.resize(out.size());
    const unsigned got = m_touch->receiveSamples(m_floats.data(), static_cast<unsigned>(out.size()));
    for (unsigned i = 0; i < got; ++i) {
        // Stretched output can go past full scale (1.0 scales to 32768, 1.2 to 39321.6), so the
        // value is clamped to 32767 before the cast.
        const float v = std::clamp(m_floats[i] * kScale, -32768.0f, 32767.0f);
        out[i] = static_cast<std::int16_t>(v);
    }
    return got;
}

std::size_t TempoStretch::Ready() const
{
    return m_touch->numSamples();
}

double TempoStretch::HeldSourceSamples() const
{
    // Unprocessed input counts one for one, and each ready output sample stands for tempo source
    // samples: 100 ready at tempo 0.7 count as 70.
    return static_cast<double>(m_touch->numUnprocessedSamples()) + static_cast<double>(m_touch->numSamples()) * m_tempo;
}

void TempoStretch::Clear()
{
    m_touch->clear();
}
