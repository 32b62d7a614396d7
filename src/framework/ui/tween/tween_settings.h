#pragma once

#include <string>

#include "engine/animation/curve.h"
#include "engine/animation/easing.h"
#include "framework/framework.h"

namespace Zanvo {

NAMED_ENUM(PlayType, Once, Loop, LoopCount = 11, PingPong = 2, PingPongCount);
NAMED_ENUM(AutoPlayType, None, Awake, Enable, Start);
NAMED_ENUM(UpdateType, Update, LateUpdate, FixedUpdate);
/// The screen transition that plays a tween.
NAMED_ENUM(ZvUIControlType, None, Show, Hide, ShowHide);
/// The pointer event that plays a tween.
NAMED_ENUM(ZvUITriggerType, None, Enter, Leave, Hover, Down, Up, Click, DoubleClick);

/// From (0, 0) straight to (1, 1), and level beyond, so it cuts off an ease's overshoot.
const Curve& DefaultTweenCurve();

inline const Curve& CurveOrDefault(const Curve& curve) {
    return curve.IsEmpty() ? DefaultTweenCurve() : curve;
}

/// How a tween is timed and shaped.
struct TweenSettings {
    /// A label for whoever writes the template.
    std::string Tag;
    /// Applied after the ease, unless it is empty.
    engine::Curve Curve = DefaultTweenCurve();
    Zanvo::PlayType PlayType = Zanvo::PlayType::Once;
    engine::EaseType EaseType = engine::EaseType::Linear;
    /// The runs of LoopCount and the round trips of PingPongCount; less than 1 is endless.
    int Count = 0;
    /// Of one run in one direction, in seconds.
    float Duration = 1;
    /// Waited before every play of a Once tween, and only before the first of any other.
    float StartDelay = 0;
    AutoPlayType AutoPlay = AutoPlayType::None;
    Zanvo::UpdateType UpdateType = Zanvo::UpdateType::Update;
    /// False runs on real time.
    bool TimeScale = true;
    /// Destroys the component when it ends, unless it is the pool's.
    bool AutoKill = false;
    ZvUIControlType Control = ZvUIControlType::None;
    ZvUITriggerType Trigger = ZvUITriggerType::None;
};

}  // namespace Zanvo
