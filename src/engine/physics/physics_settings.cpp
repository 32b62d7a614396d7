/*
 * Describes the physics settings for loading and works out from their rules which layers may
 * touch.
 */
#include "engine/physics/physics_settings.h"

namespace engine {

void PhysicsSettings::Rule::Describe(Type<Rule>& type) {
    type.Field("layer", &Rule::layer).Field("meets", &Rule::meets);
}

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) {
    type.Extends<Asset>();
    type.Field("gravity", &PhysicsSettings::gravity).Field("contacts", &PhysicsSettings::contacts);
}

// Reads each rule from both sides: if Bullet meets Enemy, asking for Enemy yields Bullet. Once one
// rule exists, layers that no rule names have no partners.
LayerMask PhysicsSettings::PartnersOf(Layer layer) const {
    LayerMask partners = contacts.empty() ? LayerMask::Everything() : LayerMask();
    for (const Rule& rule : contacts) {
        if (rule.layer == layer) {
            partners = partners | rule.meets;
        }
        if (rule.meets.Contains(layer)) {
            partners = partners | LayerMask::Of(rule.layer);
        }
    }
    return partners;
}

}  // namespace engine
