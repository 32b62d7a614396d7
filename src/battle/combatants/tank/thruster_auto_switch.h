#pragma once

#include "app/app.h"
#include "engine/scene/scene_object.h"

namespace fendrake::Volleron {

/// Lights the flames that point away from where its object is going.
class ThrusterAutoSwitch : public Component {
public:
    static void Describe(Type<ThrusterAutoSwitch>& type);

    /// The flames. One with a particle system only stops emitting; any other is hidden.
    std::vector<Ref<SceneObject>> Thrusters;
    float SwitchAngle = 0;
    /// How far the object must move in a frame.
    float SwitchSpeed = 0;

private:
    void OnEnable() override { _lastPosition = Owner().Position(); }
    void LateUpdate() override;

    Vec3 _lastPosition{};
};

}  // namespace fendrake::Volleron
