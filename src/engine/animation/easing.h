#pragma once

#include "engine/core/named_enum.h"

namespace engine {

NAMED_ENUM(EaseType, Linear, Circular, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic,
           EaseInOutCubic, EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint,
           EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseInCirc, EaseOutCirc,
           EaseInOutCirc, Spring, EaseInBack, EaseOutBack, EaseInOutBack, Punch, EaseInBounce, EaseOutBounce,
           EaseInOutBounce, EaseInElastic, EaseOutElastic, EaseInOutElastic);

/// Shapes a progress of 0..1. Only Linear and Spring clamp it; the exponential eases miss their ends by 1/1024.
/// Circular, Punch and unknown types do not bend it at all.
float Ease(EaseType type, float progress);

}  // namespace engine
