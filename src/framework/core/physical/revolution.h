#pragma once

#include "engine/render/gizmos.h"
#include "framework/framework.h"

namespace Zanvo {

/// Moves one object along an ellipse round another.
class Revolution : public Component, public GizmoSource {
public:
    static void Describe(Type<Revolution>& type);

    /// Takes the radius from the two objects' present distance, and starts from the angle 0.
    void Init();
    /// One frame's step.
    void Going();

    void OnDrawGizmos(Gizmos& gizmos) const override;

    Ref<SceneObject> revolutionTarget;
    Ref<SceneObject> revolutionSelf;
    /// The orbit's centre, from the target.
    Vec3 deviation{};
    /// Factors on the radius, by axis. Both y and z follow the sine.
    Vec3 rotateSpeed{2, 2, 2};
    /// Degrees a second.
    float revolutionSpeed = 50;
    bool showGizmos = false;

private:
    void OnCreate() override { Init(); }
    void Update() override { Going(); }

    bool HasBothEnds() const { return revolutionTarget && revolutionSelf; }
    Vec3 OrbitPoint(float radians) const;

    float radius = 0;
    float angle = 0;
};

}  // namespace Zanvo
