#include "engine/animation/easing.h"

#include <numbers>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

// Each family is written once, as its "in" form; the other two are that curve turned round or mirrored.
using Shape = float (*)(float);

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}

float InOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

template <int exponent>
float Power(float t) {
    return static_cast<float>(std::pow(t, exponent));
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Overshooting(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Back(float t) {
    return Overshooting(t, kOvershoot);
}

/// Half the time is left for each swing of the in-out form, so it pulls back harder.
float WideBack(float t) {
    return Overshooting(t, kOvershoot * 1.525f);
}

float Bounce(float t) {
    const float left = 1 - t;
    const auto arc = [left](float middle, float floor) {
        return 1 - (7.5625f * (left - middle / 2.75f) * (left - middle / 2.75f) + floor);
    };
    if (left < 2 / 2.75f) {
        return left < 1 / 2.75f ? arc(0, 0) : arc(1.5f, 0.75f);
    }
    return left < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    if (std::abs(t) < 1e-6f || std::abs(t - 1) < 1e-6f) {
        return std::round(t);
    }
    return -Expo(t) * std::sin((t - 1 - kPeriod / 4) * 2 * kPi / kPeriod);
}

float Springing(float t) {
    return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

struct Family {
    /// The out and in-out types follow this one.
    EaseType in;
    Shape shape;
    Shape inOutShape = shape;
};

constexpr Family kFamilies[] = {
    {EaseType::EaseInQuad, Power<2>},   {EaseType::EaseInCubic, Power<3>},      {EaseType::EaseInQuart, Power<4>},
    {EaseType::EaseInQuint, Power<5>},  {EaseType::EaseInSine, Sine},           {EaseType::EaseInExpo, Expo},
    {EaseType::EaseInCirc, Circ},       {EaseType::EaseInBack, Back, WideBack}, {EaseType::EaseInBounce, Bounce},
    {EaseType::EaseInElastic, Elastic},
};

}  // namespace

float Ease(EaseType type, float progress) {
    // The in-out elastic rests at its start a little longer than the in form would: its first half runs twice as fast.
    if (type == EaseType::EaseInOutElastic && std::abs(static_cast<double>(progress)) < 1e-6) {
        return 0;
    }
    for (const Family& family : kFamilies) {
        switch (static_cast<int>(type) - static_cast<int>(family.in)) {
            case 0:
                return family.shape(progress);
            case 1:
                return Out(family.shape, progress);
            case 2:
                return InOut(family.inOutShape, progress);
        }
    }
    if (type == EaseType::Circular) {
        return progress;
    }
    return type == EaseType::Spring ? Springing(Clamp01(progress)) : Clamp01(progress);
}

}  // namespace engine
