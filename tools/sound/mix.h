#pragma once

#include "sound/score.h"

namespace sound {

/// Plays the score at its loudness. A tune comes out exactly one loop long, and an effect ends in silence.
Samples Mix(const Score& score);

}  // namespace sound
