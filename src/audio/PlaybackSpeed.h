#pragma once

#include <QString>
#include <array>

// The playback speeds offered, in per cent of the recorded speed: 50 % to 150 % in
// steps of 10 %. Slower speeds keep the voice's pitch (TempoStretch).
namespace PlaybackSpeed {
inline constexpr int kNormal = 100;
inline constexpr std::array<int, 11> kSteps = {50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150};

// The step nearest to percent (a stored setting from elsewhere may be anything).
int Nearest(int percent);
// The menu item of a step ("mnuAudioSpeed70") and its caption ("70 %").
QString ItemName(int percent);
QString Caption(int percent);
} // namespace PlaybackSpeed
