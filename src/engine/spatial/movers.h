#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Carries its object along at a velocity. Nothing pushes it.
class Rigidbody3D : public Component {
public:
    static void Describe(Type<Rigidbody3D>& type);

    Vec3 velocity{};

private:
    void FixedUpdate() override;
};

/// Walks its object straight towards a destination, and stops short of it.
class NavMeshAgent : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type);

    float RemainingDistance() const;

    std::optional<Vec3> destination;
    float speed = 3.5f;
    float stoppingDistance = 0;

private:
    void Update() override;
};

}  // namespace engine
