#pragma once

#include "app/app.h"
#include "engine/scene/scene_object.h"

namespace fendrake::Volleron {

/// Keeps one object circling another, on an ellipse that passes in front of it and behind.
class Revolution : public Component {
public:
    static void Describe(Type<Revolution>& type);

    Ref<SceneObject> RevolutionTarget;
    Ref<SceneObject> RevolutionSelf;
    float XDeviation = 0;
    float YDeviation = 0;
    float ZDeviation = 0;
    /// Factors on the radius, not speeds.
    float XRotateSpeed = 2;
    float YRotateSpeed = 2;
    float ZRotateSpeed = 2;
    /// Degrees a second.
    float RevolutionSpeed = 50;
    bool ShowGizmos = false;

private:
    void Start() override;
    void Update() override;

    float _radius = 0;
    float _Angle = 0;
};

}  // namespace fendrake::Volleron
