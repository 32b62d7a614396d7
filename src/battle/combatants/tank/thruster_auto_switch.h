#pragma once

#include "app/app.h"
#include "engine/scene/scene_object.h"

namespace engine {
class ParticleSystem;
}

namespace fendrake::Volleron {

/// Lights the flames that point away from where its object is going.
class ThrusterAutoSwitch : public Component {
public:
    static void Describe(Type<ThrusterAutoSwitch>& type);

    /// One flame. With a particle system it only stops emitting, so that what is out fades; any other is hidden.
    struct Thruster {
        void Enable() const;
        void Disable() const;

        Ref<SceneObject> Target;
        Ref<ParticleSystem> Particle;
        /// From the object to the flame.
        Vec3 Direction{};
    };

    /// Finds each flame's direction and particles. The template's flames may be moved, so it is also an authoring
    /// command.
    void AutoSet();

    /// The flames, as the template lists them.
    std::vector<Ref<SceneObject>> Flames;
    float SwitchAngle = 0;
    /// How far the object must move in a frame.
    float SwitchSpeed = 0;

private:
    void OnCreate() override { AutoSet(); }
    void OnEnable() override { _lastPosition = Owner().Position(); }
    void LateUpdate() override;

    std::vector<Thruster> Thrusters;
    Vec3 _lastPosition{};
};

}  // namespace fendrake::Volleron
