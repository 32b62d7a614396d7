/*
 * Scales the engine's eases from a 0 to 1 progress to a given range, one component at a time for
 * vectors.
 */
#include "framework/ui/tween/tween_ease_util.h"

#include <numbers>

namespace Zanvo::TweenEaseUtil {

float EasingFromType(EaseType type, float from, float to, float delta) {
    float change = to - from;
    if (type == EaseType::Circular && std::abs(change) > 180) {
        // From 350 to 10 the change of -340 becomes 20, so the result heads for 370 and is not
        // wrapped.
        change -= std::copysign(360.0f, change);
    }
    return from + change * Ease(type, delta);
}

Vec2 Lerp(EaseType type, Vec2 from, Vec2 to, float delta) {
    return {Lerp(type, from.x, to.x, delta), Lerp(type, from.y, to.y, delta)};
}

Vec3 Lerp(EaseType type, Vec3 from, Vec3 to, float delta) {
    return {Lerp(type, Vec2(from), Vec2(to), delta), Lerp(type, from.z, to.z, delta)};
}

float Punch(float amplitude, float delta) {
    constexpr float kPeriod = 0.3f;
    // At 1 the sine is not zero, so both ends are pinned to finish exactly at rest.
    if (std::abs(delta) < 1e-6f || std::abs(delta - 1) < 1e-6f) {
        return 0;
    }
    return amplitude * std::exp2(-10 * delta) * std::sin(delta * 2 * std::numbers::pi_v<float> / kPeriod);
}

}  // namespace Zanvo::TweenEaseUtil
