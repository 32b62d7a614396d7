/*
 * Defines the stereo sample format and the sample rate, with conversions between seconds and
 * frames and between decibels and gains.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/glm.hpp>

namespace sound {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

/// One sample of the left and the right channel.
using Frame = glm::dvec2;
using Samples = std::vector<Frame>;

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

inline double SecondsIn(size_t frames) {
    return static_cast<double>(frames) / kSampleRate;
}

inline double GainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

// A gain of 0.5 gives about -6, and silence, a gain of 0, gives minus infinity.
inline double DecibelsOf(double gain) {
    return 20 * std::log10(gain);
}

}  // namespace sound
