#pragma once

#include "framework/ui/tween/tween_manager.h"
#include "framework/ui/tween/typed_tween.h"

// The forms that the Tween functions share. Given a tween, they use it and leave its other settings alone; otherwise
// they take one from the pool. Without `from`, they start from the present value. An empty curve is the straight one.
namespace Zanvo::Tween {

template <class T>
TweenHandle<T> Spawn() {
    TweenHandle<T> tween = TweenManager::Ins()->Spawn<T>();
    tween->AutoKill = true;
    return tween;
}

/// Aims the tween at an object, or at a component and its object.
template <class T, class Target>
T& Aim(T& tween, Target& target) {
    if constexpr (std::is_same_v<Target, SceneObject>) {
        tween.SetTarget(target);
        if constexpr (requires { tween.SetComponent(Ref<SceneObject>(target)); }) {
            tween.SetComponent(target);
        }
    } else {
        tween.SetTarget(target.Owner());
        tween.SetComponent(target);
    }
    return tween;
}

template <std::derived_from<TweenBase> T>
TweenHandle<T> Do(T& tween, std::derived_from<Object> auto& target, typename T::Value from, typename T::Value to,
                  float duration, const Curve& curve = {}) {
    const TweenHandle<T> handle(Aim(tween, target));
    tween.From = from;
    tween.To = to;
    tween.Duration = duration;
    tween.Curve = CurveOrDefault(curve);
    tween.Play();
    return handle;
}

template <class T>
TweenHandle<T> Do(
    std::derived_from<Object> auto& target, typename T::Value from, typename T::Value to, float duration,
    const Curve& curve = {}) requires(!std::derived_from<std::remove_cvref_t<decltype(target)>, TweenBase>) {
    return Do(*Spawn<T>(), target, from, to, duration, curve);
}

// Without a target, the tween is tied to the driver's own object, which is always active.
template <std::derived_from<TweenBase> T>
TweenHandle<T> Do(T& tween, typename T::Value from, typename T::Value to, float duration, const Curve& curve = {}) {
    return Do(tween, TweenManager::Ins()->Owner(), from, to, duration, curve);
}

template <class T>
TweenHandle<T> Do(typename T::Value from, typename T::Value to, float duration, const Curve& curve = {}) {
    return Do(*Spawn<T>(), from, to, duration, curve);
}

/// Callable as ([tween,] target, [from,] to, duration [, curve]).
template <class T>
struct Family {
    using Target = typename T::Bound;
    using Value = typename T::Value;

    TweenHandle<T> operator()(T& tween, Target& target, Value from, Value to, float duration,
                              const Curve& curve = {}) const {
        return Do(tween, target, from, to, duration, curve);
    }
    TweenHandle<T> operator()(T& tween, Target& target, Value to, float duration, const Curve& curve = {}) const {
        return Do(tween, target, Aim(tween, target).GetValue(), to, duration, curve);
    }
    TweenHandle<T> operator()(Target& target, Value from, Value to, float duration, const Curve& curve = {}) const {
        return (*this)(*Spawn<T>(), target, from, to, duration, curve);
    }
    TweenHandle<T> operator()(Target& target, Value to, float duration, const Curve& curve = {}) const {
        return (*this)(*Spawn<T>(), target, to, duration, curve);
    }
};

/// Callable as ([tween,] target, [from,] to, duration [, worldSpace [, curve]]).
template <class T>
struct SpatialFamily {
    TweenHandle<T> operator()(T& tween, SceneObject& target, Vec3 from, Vec3 to, float duration, bool worldSpace = true,
                              const Curve& curve = {}) const {
        tween.WorldSpace = worldSpace;
        return Family<T>()(tween, target, from, to, duration, curve);
    }
    TweenHandle<T> operator()(T& tween, SceneObject& target, Vec3 to, float duration, bool worldSpace = true,
                              const Curve& curve = {}) const {
        tween.WorldSpace = worldSpace;
        return Family<T>()(tween, target, to, duration, curve);
    }
    TweenHandle<T> operator()(SceneObject& target, Vec3 from, Vec3 to, float duration, bool worldSpace = true,
                              const Curve& curve = {}) const {
        return (*this)(*Spawn<T>(), target, from, to, duration, worldSpace, curve);
    }
    TweenHandle<T> operator()(SceneObject& target, Vec3 to, float duration, bool worldSpace = true,
                              const Curve& curve = {}) const {
        return (*this)(*Spawn<T>(), target, to, duration, worldSpace, curve);
    }
};

}  // namespace Zanvo::Tween
