#pragma once

#include <chrono>

namespace engine {

/// Decides when each frame starts and how long it counts as, for 60 frames a second on any display.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit FramePacer(TimePoint now);

    TimePoint NextStart() const { return nextStart; }
    /// The seconds since the last frame began. One that is about on time counts as exactly one period, so that the
    /// timer's jitter does not show in movement, nor give a frame two physics steps and the next none.
    float BeginFrame(TimePoint now);

private:
    TimePoint lastStart;
    TimePoint nextStart;
};

}  // namespace engine
