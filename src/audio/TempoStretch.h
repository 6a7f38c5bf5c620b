#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace soundtouch {
class SoundTouch;
}

// Plays mono 16-bit samples faster or slower at the same pitch (SoundTouch's time
// stretch): a slowed voice stays a voice. At the recorded speed the samples pass as they are.
class TempoStretch
{
public:
    explicit TempoStretch(int sampleRate);
    ~TempoStretch();
    TempoStretch(const TempoStretch &) = delete;
    TempoStretch &operator=(const TempoStretch &) = delete;

    // 1.0 is the recorded speed; 0.7 plays 70 % as fast.
    void SetTempo(double tempo);
    double Tempo() const { return m_tempo; }

    // Hands in source samples.
    void Put(std::span<const std::int16_t> samples);
    // Hands in the end of the source: what is still held comes out.
    void Finish();
    // Takes up to out.size() stretched samples; returns how many were written.
    std::size_t Take(std::span<std::int16_t> out);
    // Stretched samples ready to take.
    std::size_t Ready() const;
    // Source samples put in whose sound has not been taken yet (the delay of the stretch,
    // in source samples), so that a position can be told for what is heard.
    double HeldSourceSamples() const;
    // Forgets everything put in (a seek).
    void Clear();

private:
    std::unique_ptr<soundtouch::SoundTouch> m_touch;
    double m_tempo = 1.0;
    std::vector<float> m_floats;
};
