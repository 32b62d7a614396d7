/*
 * Two components that move their object by speed times elapsed time, one at fixed steps along a
 * velocity, the other at each update towards a point.
 */
#include "engine/spatial/movers.h"

#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Rigidbody3D::Describe(Type<Rigidbody3D>& type) {
    type.Extends<Component>().Field("velocity", &Rigidbody3D::velocity);
}

void Rigidbody3D::FixedUpdate() {
    Owner().Translate(velocity * Time::Delta());
}

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    type.Extends<Component>().Field("destination", &NavMeshAgent::destination).Field("speed", &NavMeshAgent::speed);
    type.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
}

float NavMeshAgent::RemainingDistance() const {
    return destination ? glm::distance(Owner().Position(), *destination) : 0;
}

void NavMeshAgent::Update() {
    // At speed 3.5 and 0.1 seconds a step is 0.35, but with 2.1 left and a stopping distance of 2
    // it is cut to 0.1.
    const float step = std::min(speed * Time::Delta(), RemainingDistance() - stoppingDistance);
    if (destination && step > 0) {
        Owner().SetPosition(MoveTowards(Owner().Position(), *destination, step));
    }
}

}  // namespace engine
