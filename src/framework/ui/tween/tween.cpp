/*
 * Turns the one-line calls for shakes, plain values and rotations into settings on a tween, then
 * starts it. Forms without a tween take one from the pool with Spawn and pass it to the form that
 * takes one, where Do sets the ends and plays. The Rotate functions end in Tween::Rotation, with
 * quaternions turned into angles first.
 */
#include "framework/ui/tween/tween.h"

namespace Zanvo::Tween {

TweenHandle<TweenShake> Shake(SceneObject& target, const TweenShakeArgs& shakeArgs, float duration) {
    // The temporary handle lives until the whole statement ends, so the spawned tween is still
    // held when the inner call makes the handle that is returned.
    return Shake(*Spawn<TweenShake>(), target, shakeArgs, duration);
}

TweenHandle<TweenShake> Shake(SceneObject& target, Vec3 powerPos, Vec3 powerRot, int count, float duration) {
    return Shake(target, {powerPos, powerRot, count}, duration);
}

TweenHandle<TweenShake> Shake(TweenShake& tween, SceneObject& target, const TweenShakeArgs& shakeArgs, float duration) {
    // Set before Do, because Do ends by calling Play.
    tween.ShakeArgs = shakeArgs;
    // The value falls from 1 to 0 over the run.
    return Do(tween, target, 1, 0, duration);
}

TweenHandle<TweenShake> Shake(TweenShake& tween, SceneObject& target, Vec3 powerPos, Vec3 powerRot, int count,
                              float duration) {
    return Shake(tween, target, {powerPos, powerRot, count}, duration);
}

TweenHandle<TweenValue> Value(float from, float to, float duration, TweenValue::Callback action, const Curve& curve) {
    return Value(*Spawn<TweenValue>(), from, to, duration, std::move(action), curve);
}

TweenHandle<TweenValue> Value(TweenValue& tween, float from, float to, float duration, TweenValue::Callback action,
                              const Curve& curve) {
    tween.OnValueCallback = std::move(action);
    // With no target given, Do ties the tween to the driver's own object.
    return Do(tween, from, to, duration, curve);
}

}  // namespace Zanvo::Tween

namespace Zanvo::TweenTransformExtension {

TweenHandle<TweenRotation> Rotate(SceneObject& object, Vec3 to, float duration, bool worldSpace, const Curve& curve) {
    return Tween::Rotation(object, to, duration, worldSpace, curve);
}

TweenHandle<TweenRotation> Rotate(SceneObject& object, Vec3 from, Vec3 to, float duration, bool worldSpace,
                                  const Curve& curve) {
    return Tween::Rotation(object, from, to, duration, worldSpace, curve);
}

TweenHandle<TweenRotation> Rotate(SceneObject& object, Quat to, float duration, bool worldSpace, const Curve& curve) {
    // As angles, the turn can go the long way: from 350 to 10 degrees it passes through 180.
    return Rotate(object, ToEuler(to), duration, worldSpace, curve);
}

TweenHandle<TweenRotation> Rotate(SceneObject& object, Quat from, Quat to, float duration, bool worldSpace,
                                  const Curve& curve) {
    return Rotate(object, ToEuler(from), ToEuler(to), duration, worldSpace, curve);
}

}  // namespace Zanvo::TweenTransformExtension
