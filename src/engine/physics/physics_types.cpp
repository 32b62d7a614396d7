/*
 * Adds the settings asset, the body and the three collider types to the registry in one call.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "engine/reflect/type_registry.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Add<PhysicsSettings, Rigidbody2D, CircleCollider2D, BoxCollider2D, PolygonCollider2D>();
}

}  // namespace engine
