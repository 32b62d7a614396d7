#pragma once

#include <cstdint>

namespace engine {

/// The state behind Time, which the engine advances.
struct FrameClock {
    void BeginFrame(float seconds);
    /// Takes one physics step out of the time that has passed, if a whole one has.
    bool TakeFixedStep();

    float scale = 1;
    float fixedDelta = 0.02f;
    float maxDelta = 1.0f / 3;

    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 0;
    double elapsed = 0;
    double realElapsed = 0;
    std::int64_t frameCount = 0;

    double unsteppedTime = 0;
    int stepsThisFrame = 0;
    /// The length of the physics step under way; 0 outside one.
    float runningStep = 0;
};

}  // namespace engine
