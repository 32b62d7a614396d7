/*
 * Compares an object's movement over each frame with the directions of its flames, and lights
 * those facing backwards. AutoSet must run first to turn the listed Flames into Thrusters with
 * their directions.
 */
#include "battle/combatants/tank/thruster_auto_switch.h"

#include "engine/particles/particle_system.h"

namespace fendrake::Volleron {

void ThrusterAutoSwitch::Describe(Type<ThrusterAutoSwitch>& type) {
    // The template's "Thrusters" are the Flames here; the vector called Thrusters is built from
    // them by AutoSet.
    type.Extends<Component>().Field("Thrusters", &ThrusterAutoSwitch::Flames);
    type.Field("SwitchAngle", &ThrusterAutoSwitch::SwitchAngle).Field("SwitchSpeed", &ThrusterAutoSwitch::SwitchSpeed);
}

void ThrusterAutoSwitch::AutoSet() {
    Thrusters.clear();
    for (const Ref<SceneObject>& flame : Flames) {
        Thrusters.push_back(
            {flame, flame->GetComponent<ParticleSystem>(), Normalized(flame->Position() - Owner().Position())});
    }
}

void ThrusterAutoSwitch::LateUpdate() {
    const Vec3 now = Owner().Position();
    const Vec3 moved = now - _lastPosition;
    _lastPosition = now;
    const bool fast = glm::length(moved) >= SwitchSpeed;
    for (const Thruster& thruster : Thrusters) {
        // Both vectors have length 1, so their dot product is the cosine of the angle between
        // them. With SwitchAngle at 60 the bound is 0.5: moving right lights the flames within 60
        // degrees of left.
        if (fast && glm::dot(thruster.Direction, Normalized(-moved)) >= std::cos(glm::radians(SwitchAngle))) {
            thruster.Enable();
        } else {
            thruster.Disable();
        }
    }
}

void ThrusterAutoSwitch::Thruster::Enable() const {
    Target->SetActive(true);
    if (Particle) {
        Particle->emitting = true;
    }
}

void ThrusterAutoSwitch::Thruster::Disable() const {
    Target->SetActive(static_cast<bool>(Particle));
    if (Particle) {
        Particle->emitting = false;
    }
}

}  // namespace fendrake::Volleron
