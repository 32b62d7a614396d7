/*
 * Moves objects and particles towards a target frame by frame, and clears a trail when its object
 * is disabled.
 */
#include "home/screens/widgets/followers.h"

#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"

namespace fendrake {
namespace {

constexpr float kCloseEnough = 0.95f;

}  // namespace

void FollowTarget::Describe(Type<FollowTarget>& type) {
    type.Extends<Component>().Field("curve", &FollowTarget::curve);
}

void FollowTarget::MoveToTarget(Ref<SceneObject> target, float seconds) {
    _target = target;
    time = seconds;
    startTime = Time::Elapsed();
}

void FollowTarget::Update() {
    if (!_target) {
        return;
    }
    // A time of zero or less evaluates the curve at its end, which avoids the division and, with
    // the default curve, arrives in one frame.
    const float blend = curve.Evaluate(time > 0 ? (Time::Elapsed() - startTime) / time : 1);
    // The blend starts from the present position, not from where the glide began. Halfway through
    // a linear curve, one frame closes half of the gap that is left, so the object arrives early.
    Owner().SetPosition(Lerp(Owner().Position(), _target->Position(), blend));
    if (blend >= kCloseEnough) {
        // The target is let go before the callback, so that onFinish may start another glide with
        // MoveToTarget.
        _target = {};
        onFinish();
    }
}

void ParticleTarget::Describe(Type<ParticleTarget>& type) {
    type.Extends<Component>().Field("targetTransform", &ParticleTarget::targetTransform);
    type.Field("speed", &ParticleTarget::speed).Field("delay", &ParticleTarget::delay);
}

void ParticleTarget::Update() {
    timer -= Time::Delta();
    if (timer <= 0) {
        const SceneObject& target = targetTransform ? *targetTransform : Owner();
        GetComponent<ParticleSystem>()->PullTowards(target.Position(), Time::Delta() * speed);
    }
}

void TrailRendererCtr::OnDisable() {
    if (const Ref<TrailRenderer> trail = GetComponent<TrailRenderer>()) {
        trail->Clear();
    }
}

}  // namespace fendrake
