#pragma once

#include "framework/ui/tween/typed_tween.h"

// The steps that the tweens' Begin functions are made of.
namespace Zanvo::TweenStarters {

template <class T>
T& GetOrAdd(SceneObject& object) {
    const Ref<T> existing = object.GetComponent<T>();
    return existing ? *existing : *object.AddComponent<T>();
}

/// Has the tween destroyed just after a run of that length.
template <class T>
T& ForOneRun(T& tween, float duration) {
    constexpr float kGrace = 0.01f;
    Destroy(tween, duration + kGrace);
    return tween;
}

template <class T>
T& AddForOneRun(SceneObject& object, float duration) {
    return ForOneRun(*object.AddComponent<T>(), duration);
}

template <class T>
T& AfterReset(T& tween) {
    tween.Reset();
    return tween;
}

/// Plays from the property's present value. An empty curve leaves the tween's own.
template <class T>
T& PlayTo(T& tween, SceneObject& object, typename T::Value to, float duration, const Curve& curve = {}) {
    tween.SetTarget(object);
    tween.SetComponent(nullptr);
    tween.SetNowFrom();
    tween.To = to;
    tween.Duration = duration;
    if (!curve.IsEmpty()) {
        tween.Curve = curve;
    }
    tween.Play();
    return tween;
}

}  // namespace Zanvo::TweenStarters
