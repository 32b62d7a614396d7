#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr auto kPeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
constexpr auto kJitter = std::chrono::milliseconds(2);

}  // namespace

FramePacer::FramePacer(TimePoint now) : lastStart(now - kPeriod), nextStart(now) {}

float FramePacer::BeginFrame(TimePoint now) {
    const auto elapsed = now - lastStart;
    lastStart = now;
    // A late frame is not made up for by hurrying the ones after it.
    nextStart = std::max(nextStart, now - kJitter) + kPeriod;
    const bool isOnTime = std::chrono::abs(elapsed - kPeriod) <= kJitter;
    return isOnTime ? 1.0f / kFramesPerSecond : std::chrono::duration<float>(elapsed).count();
}

}  // namespace engine
