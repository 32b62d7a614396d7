#include "engine/routine/time.h"

#include "engine/core/math.h"
#include "engine/core/per_engine.h"
#include "engine/routine/frame_clock.h"

namespace engine {
namespace {

constexpr float kShortestFixedStep = 1e-4f;
// Time that more steps than this would cover is dropped, or one slow frame would make the next one slower still.
constexpr int kMostStepsPerFrame = 20;
constexpr float kSmoothing = 0.2f;
// Steps as long as the frames must come one to a frame, whatever rounding does to the sums.
constexpr double kStepTolerance = 1e-4;

FrameClock& TheClock() {
    return PerEngine<FrameClock>();
}

}  // namespace

void FrameClock::BeginFrame(float seconds) {
    unscaledDelta = std::min(seconds, maxDelta);
    delta = unscaledDelta * scale;
    smoothDelta = frameCount == 0 ? delta : Lerp(smoothDelta, delta, kSmoothing);
    elapsed += delta;
    realElapsed += seconds;
    unsteppedTime += delta;
    stepsThisFrame = 0;
    ++frameCount;
}

bool FrameClock::TakeFixedStep() {
    if (stepsThisFrame == kMostStepsPerFrame) {
        unsteppedTime = 0;
    }
    const bool isDue = delta > 0 && unsteppedTime >= fixedDelta * (1 - kStepTolerance);
    runningStep = isDue ? fixedDelta : 0;
    unsteppedTime -= runningStep;
    stepsThisFrame += isDue;
    return isDue;
}

float Time::Delta() {
    return TheClock().runningStep > 0 ? TheClock().runningStep : TheClock().delta;
}

float Time::UnscaledDelta() {
    return TheClock().unscaledDelta;
}

float Time::SmoothDelta() {
    return TheClock().smoothDelta;
}

float Time::Elapsed() {
    return static_cast<float>(TheClock().elapsed);
}

float Time::RealElapsed() {
    return static_cast<float>(TheClock().realElapsed);
}

std::int64_t Time::FrameCount() {
    return TheClock().frameCount;
}

float Time::Scale() {
    return TheClock().scale;
}

void Time::SetScale(float scale) {
    TheClock().scale = std::max(0.0f, scale);
}

float Time::FixedDelta() {
    return TheClock().fixedDelta;
}

void Time::SetFixedDelta(float seconds) {
    TheClock().fixedDelta = std::max(kShortestFixedStep, seconds);
}

float Time::FixedFraction() {
    return Clamp01(static_cast<float>(TheClock().unsteppedTime) / TheClock().fixedDelta);
}

float Time::MaxDelta() {
    return TheClock().maxDelta;
}

void Time::SetMaxDelta(float seconds) {
    TheClock().maxDelta = seconds;
}

}  // namespace engine
