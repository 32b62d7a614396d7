#pragma once

#include "sound/samples.h"

namespace sound {

/// How loud the sound seems, in decibels below full scale. Close to the broadcasters' LUFS, but over a window short
/// enough to compare a click with a fanfare.
double Loudness(const Samples& samples);

/// The largest sample, in decibels below full scale.
double Peak(const Samples& samples);

}  // namespace sound
