#include "framework/ui/tween/transform_tweens.h"

#include "framework/ui/tween/tween_ease_util.h"
#include "framework/ui/tween/tween_starters.h"

namespace Zanvo {

using namespace TweenStarters;

Vec3 PositionIn(const SceneObject& object, bool worldSpace) {
    return worldSpace ? object.Position() : object.LocalPosition();
}

void SetPositionIn(SceneObject& object, bool worldSpace, Vec3 position) {
    if (worldSpace) {
        object.SetPosition(position);
    } else {
        object.SetLocalPosition(position);
    }
}

Vec3 AnglesIn(const SceneObject& object, bool worldSpace) {
    return worldSpace ? object.EulerAngles() : object.LocalEulerAngles();
}

void SetAnglesIn(SceneObject& object, bool worldSpace, Vec3 degrees) {
    if (worldSpace) {
        object.SetEulerAngles(degrees);
    } else {
        object.SetLocalEulerAngles(degrees);
    }
}

void TweenPosition::Describe(Type<TweenPosition>& type) {
    type.Extends<BoundTween>().Field("WorldSpace", &TweenPosition::WorldSpace);
}

TweenPosition& TweenPosition::Begin(TweenPosition& tween, SceneObject& go, Vec3 to, float duration,
                                    const engine::Curve& curve, bool isWorldSpace) {
    tween.WorldSpace = isWorldSpace;
    return PlayTo(AfterReset(tween), go, to, duration, curve);
}

TweenPosition& TweenPosition::Begin(SceneObject& go, Vec3 to, float duration, const engine::Curve& curve,
                                    bool isWorldSpace) {
    return Begin(AddForOneRun<TweenPosition>(go, duration), go, to, duration, curve, isWorldSpace);
}

Vec3 TweenPosition::Read(SceneObject& object) const {
    return PositionIn(object, WorldSpace);
}

void TweenPosition::Write(SceneObject& object, Vec3 value) {
    SetPositionIn(object, WorldSpace, value);
}

void TweenRotation::Describe(Type<TweenRotation>& type) {
    type.Extends<BoundTween>().Field("WorldSpace", &TweenRotation::WorldSpace);
}

TweenRotation& TweenRotation::Begin(SceneObject& go, Vec3 to, float duration, const engine::Curve& curve,
                                    bool isWorldSpace) {
    TweenRotation& tween = ForOneRun(AfterReset(GetOrAdd<TweenRotation>(go)), duration);
    tween.WorldSpace = isWorldSpace;
    return PlayTo(tween, go, to, duration, curve);
}

Vec3 TweenRotation::Read(SceneObject& object) const {
    return AnglesIn(object, WorldSpace);
}

void TweenRotation::Write(SceneObject& object, Vec3 value) {
    SetAnglesIn(object, WorldSpace, value);
}

TweenScale& TweenScale::Begin(TweenScale& tween, SceneObject& go, Vec3 to, float duration, const engine::Curve& curve) {
    return PlayTo(AfterReset(tween), go, to, duration, curve);
}

TweenScale& TweenScale::Begin(SceneObject& go, Vec3 to, float duration, const engine::Curve& curve) {
    return Begin(AddForOneRun<TweenScale>(go, duration), go, to, duration, curve);
}

TweenPositionXYZ& TweenPositionXYZ::Begin(SceneObject& go, Vec3 to, float duration, const engine::Curve& curveX,
                                          const engine::Curve& curveY, const engine::Curve& curveZ, bool isWorldSpace) {
    TweenPositionXYZ& tween = AddForOneRun<TweenPositionXYZ>(go, duration);
    tween.CurveX = CurveOrDefault(curveX);
    tween.CurveY = CurveOrDefault(curveY);
    tween.CurveZ = CurveOrDefault(curveZ);
    tween.WorldSpace = isWorldSpace;
    return PlayTo(tween, go, to, duration);
}

TweenSize& TweenSize::Begin(SceneObject& go, Vec2 to, float duration) {
    return PlayTo(AfterReset(GetOrAdd<TweenSize>(go)), go, to, duration);
}

TweenWidth& TweenWidth::Begin(SceneObject& go, float to, float duration) {
    return PlayTo(AfterReset(GetOrAdd<TweenWidth>(go)), go, to, duration);
}

TweenHeight& TweenHeight::Begin(SceneObject& go, float to, float duration) {
    return PlayTo(AfterReset(GetOrAdd<TweenHeight>(go)), go, to, duration);
}

void TweenTransfrom::Describe(Type<TweenTransfrom>& type) {
    type.Extends<BoundTween>().Field("WorldSpace", &TweenTransfrom::WorldSpace);
}

Ref<SceneObject> TweenTransfrom::Evaluate(float /*factor*/) {
    throw std::logic_error("a TweenTransfrom has no value between its two objects");
}

void TweenTransfrom::SetValue(float factor) {
    if (!From || !To) {
        return;
    }
    const Vec3 position = Lerp(PositionIn(*From, WorldSpace), PositionIn(*To, WorldSpace), factor);
    const Vec3 angles =
        TweenEaseUtil::Lerp(engine::EaseType::Circular, AnglesIn(*From, WorldSpace), AnglesIn(*To, WorldSpace), factor);
    SetPositionIn(*Target(), WorldSpace, position);
    SetAnglesIn(*Target(), WorldSpace, angles);
    Target()->SetLocalScale(Lerp(From->LocalScale(), To->LocalScale(), factor));
}

void TweenTransfrom::SetNowFrom() {
    Write(*From, Target());
}

void TweenTransfrom::SetNowTo() {
    Write(*To, Target());
}

void TweenTransfrom::Write(SceneObject& object, Ref<SceneObject> reference) {
    SetPositionIn(object, WorldSpace, PositionIn(*reference, WorldSpace));
    SetAnglesIn(object, WorldSpace, AnglesIn(*reference, WorldSpace));
    object.SetLocalScale(reference->LocalScale());
}

}  // namespace Zanvo
