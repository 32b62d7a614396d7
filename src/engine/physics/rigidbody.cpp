/*
 * Describes the body's fields and ties its stay in the physics world to the component being
 * enabled.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"

namespace engine {

void Rigidbody2D::Describe(Type<Rigidbody2D>& type) {
    type.Extends<Component>();
    type.Field("bodyType", &Rigidbody2D::bodyType).Field("gravityScale", &Rigidbody2D::gravityScale);
    type.Field("drag", &Rigidbody2D::drag).Field("freezeRotation", &Rigidbody2D::freezeRotation);
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
    // Cleared here because the solver copies both speeds into the simulated body at each step.
    velocity = {};
    angularVelocity = 0;
}

}  // namespace engine
