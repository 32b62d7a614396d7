#pragma once

#include "sound/samples.h"

namespace sound {

/// Adds the echo of a small, warm room, and the time it takes to die away. At `amount` 1 the echo is about as strong
/// as the sound itself.
void AddRoom(Samples& samples, double amount);

}  // namespace sound
