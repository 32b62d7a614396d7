#include "framework/ui/tween/queue_tweens.h"

#include "framework/ui/tween/transform_tweens.h"
#include "framework/ui/tween/tween_starters.h"

namespace Zanvo {

using namespace TweenStarters;

void TweenQueuePositon::Describe(Type<TweenQueuePositon>& type) {
    type.Extends<TweenQueueBase>().Field("WorldSpace", &TweenQueuePositon::WorldSpace);
}

TweenQueuePositon& TweenQueuePositon::Begin(TweenQueuePositon& tween, SceneObject& go, std::vector<Vec3> posQueue,
                                            float duration, const engine::Curve& curve, bool isWorldSpace) {
    const Vec3 end = posQueue.empty() ? PositionIn(go, isWorldSpace) : posQueue.back();
    tween.Params = std::move(posQueue);
    tween.WorldSpace = isWorldSpace;
    return PlayTo(AfterReset(tween), go, end, duration, curve);
}

TweenQueuePositon& TweenQueuePositon::Begin(SceneObject& go, std::vector<Vec3> posQueue, float duration,
                                            const engine::Curve& curve, bool isWorldSpace) {
    return Begin(AddForOneRun<TweenQueuePositon>(go, duration), go, std::move(posQueue), duration, curve, isWorldSpace);
}

Vec3 TweenQueuePositon::Read(SceneObject& object) const {
    return PositionIn(object, WorldSpace);
}

void TweenQueuePositon::Write(SceneObject& object, Vec3 value) {
    SetPositionIn(object, WorldSpace, value);
}

void TweenCurve::Describe(Type<TweenCurve>& type) {
    type.Extends<TweenQueueBase>().Field("WorldSpace", &TweenCurve::WorldSpace);
}

Vec3 TweenCurve::Evaluate(float factor) {
    if (Params.empty()) {
        return GetValue();
    }
    CurrentRange(factor);
    const Vec3 point = Stretches() < 1 || factor >= 1 ? Params.back() : PointOnStretch(CurrentFactor(factor));
    const Ref<SceneObject> parent = Owner().Parent();
    return parent && !WorldSpace ? parent->TransformPoint(point) : point;
}

float TweenCurve::CurrentFactor(float factor) const {
    return Place(factor) - static_cast<float>(CurrentIndex);
}

Vec3 TweenCurve::PointOnStretch(float fraction) const {
    const Vec3 start = Params[CurrentIndex];
    const Vec3 end = Params[CurrentIndex + 1];
    const Vec3 chord = end - start;
    // The path's two ends have no neighbour, and head straight for the next point.
    const Vec3 leaving = CurrentIndex > 0 ? (end - Params[CurrentIndex - 1]) / 2.0f : chord;
    const Vec3 arriving = CurrentIndex + 1 < Stretches() ? (Params[CurrentIndex + 2] - start) / 2.0f : chord;
    const Vec3 square = 3.0f * chord - 2.0f * leaving - arriving;
    const Vec3 cube = leaving + arriving - 2.0f * chord;
    return start + (leaving + (square + cube * fraction) * fraction) * fraction;
}

}  // namespace Zanvo
