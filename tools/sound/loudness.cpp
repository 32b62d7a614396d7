#include "sound/loudness.h"

#include <numeric>
#include <span>

#include "sound/filter.h"

namespace sound {
namespace {

constexpr size_t kSliceFrames = kSampleRate / 20;
constexpr size_t kSlicesPerWindow = 4;
/// Windows with less than this share of the strongest one's power are pauses and tails, and do not count.
constexpr double kGate = 0.1;

/// The power of each slice as the ear weighs it: deaf to rumble, and 4 dB keener in the treble.
std::vector<double> SlicePowers(const Samples& samples) {
    Filter<Frame> withoutRumble(Pass::High, 38, 0.5);
    Filter<Frame> bass(Pass::Low, 2400, 0.5);
    const double trebleGain = GainOf(4);
    std::vector<double> powers(samples.size() / kSliceFrames + kSlicesPerWindow);
    for (size_t frame = 0; frame < samples.size(); ++frame) {
        const Frame audible = withoutRumble(samples[frame]);
        const Frame weighted = trebleGain * audible - (trebleGain - 1) * bass(audible);
        powers[frame / kSliceFrames] += glm::dot(weighted, weighted) / kSliceFrames;
    }
    return powers;
}

double Mean(std::span<const double> values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace

double Loudness(const Samples& samples) {
    const std::vector<double> slices = SlicePowers(samples);
    std::vector<double> windows;
    for (size_t first = 0; first + kSlicesPerWindow <= slices.size(); ++first) {
        windows.push_back(Mean(std::span(slices).subspan(first, kSlicesPerWindow)));
    }
    std::erase_if(windows, [gate = kGate * std::ranges::max(windows)](double power) { return power < gate; });
    return DecibelsOf(std::sqrt(Mean(windows)));
}

double Peak(const Samples& samples) {
    double peak = 0;
    for (const Frame& frame : samples) {
        peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    }
    return DecibelsOf(peak);
}

}  // namespace sound
