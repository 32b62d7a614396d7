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
    float xDeviation = 0;
    float yDeviation = 0;
    float zDeviation = 0;
    /// Factors on the radius, not speeds. Both y and z follow the sine.
    float xRotateSpeed = 2;
    float yRotateSpeed = 2;
    float zRotateSpeed = 2;
    /// Degrees a second.
    float revolutionSpeed = 50;
    bool showGizmos = false;

protected:
    void OnCreate() override { Init(); }

private:
    void Update() override { Going(); }

    bool HasBothEnds() const { return revolutionTarget && revolutionSelf; }
    Vec3 OrbitPoint(float radians) const;

    float radius = 0;
    float angle = 0;
};

}  // namespace Zanvo
