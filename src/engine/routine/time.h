#pragma once

#include <cstdint>

/// The engine's clocks, in seconds. All of them move once a frame.
namespace engine::Time {

/// The frame's length at the current time scale; inside a physics step, that step's length.
float Delta();
float UnscaledDelta();
/// Delta, averaged over the last few frames.
float SmoothDelta();

/// Scaled time since the engine started.
float Elapsed();
/// Real time since the engine started.
float RealElapsed();
std::int64_t FrameCount();

/// 0 stops scaled time and the physics. A change shows in Delta from the next frame on.
float Scale();
void SetScale(float scale);

/// The length of a physics step in scaled time. It cannot be set below a small positive minimum.
float FixedDelta();
void SetFixedDelta(float seconds);
/// How much of the next physics step has passed already, 0..1.
float FixedFraction();

/// A frame that takes longer than this counts as this long, except in RealElapsed.
float MaxDelta();
void SetMaxDelta(float seconds);

}  // namespace engine::Time
