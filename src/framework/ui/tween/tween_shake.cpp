/*
 * Shakes an object by adding a fading sine to the pose it had when Play was called. Begin resets
 * the tween and fills in target, arguments and duration before it calls Play, which records the
 * pose that Write then swings about and Stop goes back to.
 */
#include "framework/ui/tween/tween_shake.h"

#include <numbers>

#include "framework/core/maths/rand_util.h"
#include "framework/ui/tween/tween_starters.h"

namespace Zanvo {

void TweenShake::Describe(Type<TweenShake>& type) {
    type.Extends<BoundTween>().Field("ShakeArgs", &TweenShake::ShakeArgs);
}

TweenShake& TweenShake::Begin(TweenShake& tween, SceneObject& go, const TweenShakeArgs& shakeArgs, float duration) {
    tween.Reset();
    tween.SetTarget(go);
    tween.ShakeArgs = shakeArgs;
    tween.Duration = duration;
    tween.Play();
    return tween;
}

TweenShake& TweenShake::Begin(TweenShake& tween, SceneObject& go, Vec3 powerPos, Vec3 powerRot, int count,
                              float duration) {
    return Begin(tween, go, {powerPos, powerRot, count}, duration);
}

TweenShake& TweenShake::Begin(SceneObject& go, const TweenShakeArgs& shakeArgs, float duration) {
    return Begin(TweenStarters::AddForOneRun<TweenShake>(go, duration), go, shakeArgs, duration);
}

TweenShake& TweenShake::Begin(SceneObject& go, Vec3 powerPos, Vec3 powerRot, int count, float duration) {
    return Begin(go, {powerPos, powerRot, count}, duration);
}

void TweenShake::Play() {
    if (ShakeArgs.ShakePos && Target()) {
        position = Swing::From(Target()->Position());
    }
    if (ShakeArgs.ShakeRot && Target()) {
        angles = Swing::From(Target()->EulerAngles());
    }
    BoundTween::Play();
}

void TweenShake::Stop(bool destroy) {
    if (IsUnderWay()) {
        // At strength 0 the sine term vanishes, which leaves exactly the recorded pose.
        SetValue(0);
    }
    TweenBase::Stop(destroy);
}

void TweenShake::Reset() {
    TypedTween::Reset();
    // The base has just set both ends to zero, and the strength would stay at 0 if From did too.
    From = 1;
}

void TweenShake::Write(SceneObject& object, float strength) {
    // With Count 3 and no easing, the middle of the run is at 1.5 half turns and strength 0.5; an
    // axis of phase 0 is then at rest minus half its power.
    const float halfTurns = NowFactor * static_cast<float>(ShakeArgs.Count);
    if (ShakeArgs.ShakePos) {
        object.SetPosition(position.At(ShakeArgs.PowerPos * Clamp01(strength), halfTurns));
    }
    if (ShakeArgs.ShakeRot) {
        object.SetEulerAngles(angles.At(ShakeArgs.PowerRot * Clamp01(strength), halfTurns));
    }
}

TweenShake::Swing TweenShake::Swing::From(Vec3 rest) {
    // Whole half turns make every axis start at rest, as the sine is 0 there. An even phase swings
    // towards plus power first, an odd one towards minus.
    return {rest, Vec3{RandUtil::RandInt(0, 3), RandUtil::RandInt(0, 3), RandUtil::RandInt(0, 3)}};
}

Vec3 TweenShake::Swing::At(Vec3 power, float halfTurns) const {
    return rest + power * glm::sin((phase + halfTurns) * std::numbers::pi_v<float>);
}

}  // namespace Zanvo
