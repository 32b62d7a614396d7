#pragma once

#include "app/app.h"
#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace fendrake {

/// Glides its object to another, which may be moving.
class FollowTarget : public Component {
public:
    static void Describe(Type<FollowTarget>& type);

    void MoveToTarget(Ref<SceneObject> target, float seconds);

    /// How much of the gap a frame closes, over the share of the time that has passed.
    Curve curve = Curve::Linear(0, 0, 1, 1);
    Action onFinish;

private:
    void Update() override;

    Ref<SceneObject> _target;
    float startTime = 0;
    float time = 0;
};

/// After a while, draws the particles of its object to a target.
class ParticleTarget : public Component {
public:
    static void Describe(Type<ParticleTarget>& type);

    /// Without one, its own object.
    Ref<SceneObject> targetTransform;
    float speed = 1;
    float delay = 1;

private:
    void OnEnable() override { timer = delay; }
    void Update() override;

    float timer = 0;
};

/// Keeps a pooled object from dragging its old trail behind it.
class TrailRendererCtr : public Component {
    void OnDisable() override;
};

}  // namespace fendrake
