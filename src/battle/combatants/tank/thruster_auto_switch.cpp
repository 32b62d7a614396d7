#include "battle/combatants/tank/thruster_auto_switch.h"

#include "engine/particles/particle_system.h"

namespace fendrake::Volleron {

void ThrusterAutoSwitch::Describe(Type<ThrusterAutoSwitch>& type) {
    type.Extends<Component>().Field("Thrusters", &ThrusterAutoSwitch::Thrusters);
    type.Field("SwitchAngle", &ThrusterAutoSwitch::SwitchAngle).Field("SwitchSpeed", &ThrusterAutoSwitch::SwitchSpeed);
}

void ThrusterAutoSwitch::LateUpdate() {
    const Vec3 position = Owner().Position();
    const Vec3 backwards = std::exchange(_lastPosition, position) - position;
    for (const Ref<SceneObject>& flame : Thrusters) {
        const float agreement = glm::dot(Normalized(flame->Position() - position), Normalized(backwards));
        const bool lit = glm::length(backwards) >= SwitchSpeed && agreement >= std::cos(glm::radians(SwitchAngle));
        const Ref<ParticleSystem> particles = flame->GetComponent<ParticleSystem>();
        flame->SetActive(lit || particles);
        if (particles) {
            particles->emitting = lit;
        }
    }
}

}  // namespace fendrake::Volleron
