/*
 * Offers eases as plain functions and as named constants that can be called or passed on like
 * functions. Everything but Punch comes down to EasingFromType, which scales the engine's ease by
 * the distance between the two ends. The vector forms go through the same function for each
 * component, and each Easing constant holds just the type to hand to it.
 */
#pragma once

#include "engine/animation/easing.h"
#include "engine/core/math.h"
#include "framework/framework.h"

/// The engine's eases, between any two numbers.
namespace Zanvo::TweenEaseUtil {

/// Circular takes its numbers for degrees, and goes the short way round.
float EasingFromType(EaseType type, float from, float to, float delta);

// Delta is passed on unclamped, so keeping it between 0 and 1 is up to the caller.
inline float Lerp(EaseType type, float from, float to, float delta) {
    return EasingFromType(type, from, to, delta);
}
// With Circular, each component picks its own short way, so x may turn up while y turns down.
Vec2 Lerp(EaseType type, Vec2 from, Vec2 to, float delta);
Vec3 Lerp(EaseType type, Vec3 from, Vec3 to, float delta);

/// A swing about zero that dies away.
float Punch(float amplitude, float delta);

/// One ease as a function of (from, to, delta).
struct Easing {
    // Being const and without state beyond the type, one Easing can be shared by callers.
    float operator()(float from, float to, float delta) const { return EasingFromType(type, from, to, delta); }

    // The only member, which lets the constants below be built from a braced EaseType at compile
    // time.
    EaseType type;
};

// Linear(2, 6, 0.25f) gives 3: a quarter of the distance of 4, added to 2.
inline constexpr Easing Linear{EaseType::Linear};
// For degrees only. From 10 to 350 it heads for -10, so a caller that needs 0 to 360 has to wrap
// the result.
inline constexpr Easing Clerp{EaseType::Circular};
inline constexpr Easing Spring{EaseType::Spring};
// From here on, each constant bears the name of its EaseType value.
inline constexpr Easing EaseInQuad{EaseType::EaseInQuad};
inline constexpr Easing EaseOutQuad{EaseType::EaseOutQuad};
inline constexpr Easing EaseInOutQuad{EaseType::EaseInOutQuad};
inline constexpr Easing EaseInCubic{EaseType::EaseInCubic};
inline constexpr Easing EaseOutCubic{EaseType::EaseOutCubic};
inline constexpr Easing EaseInOutCubic{EaseType::EaseInOutCubic};
inline constexpr Easing EaseInQuart{EaseType::EaseInQuart};
inline constexpr Easing EaseOutQuart{EaseType::EaseOutQuart};
inline constexpr Easing EaseInOutQuart{EaseType::EaseInOutQuart};
inline constexpr Easing EaseInQuint{EaseType::EaseInQuint};
inline constexpr Easing EaseOutQuint{EaseType::EaseOutQuint};
inline constexpr Easing EaseInOutQuint{EaseType::EaseInOutQuint};
inline constexpr Easing EaseInSine{EaseType::EaseInSine};
inline constexpr Easing EaseOutSine{EaseType::EaseOutSine};
inline constexpr Easing EaseInOutSine{EaseType::EaseInOutSine};
inline constexpr Easing EaseInExpo{EaseType::EaseInExpo};
inline constexpr Easing EaseOutExpo{EaseType::EaseOutExpo};
inline constexpr Easing EaseInOutExpo{EaseType::EaseInOutExpo};
inline constexpr Easing EaseInCirc{EaseType::EaseInCirc};
inline constexpr Easing EaseOutCirc{EaseType::EaseOutCirc};
inline constexpr Easing EaseInOutCirc{EaseType::EaseInOutCirc};
inline constexpr Easing EaseInBack{EaseType::EaseInBack};
inline constexpr Easing EaseOutBack{EaseType::EaseOutBack};
inline constexpr Easing EaseInOutBack{EaseType::EaseInOutBack};
inline constexpr Easing EaseInBounce{EaseType::EaseInBounce};
inline constexpr Easing EaseOutBounce{EaseType::EaseOutBounce};
inline constexpr Easing EaseInOutBounce{EaseType::EaseInOutBounce};
inline constexpr Easing EaseInElastic{EaseType::EaseInElastic};
inline constexpr Easing EaseOutElastic{EaseType::EaseOutElastic};
inline constexpr Easing EaseInOutElastic{EaseType::EaseInOutElastic};

}  // namespace Zanvo::TweenEaseUtil
