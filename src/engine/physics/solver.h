#pragma once

#include <memory>

#include "engine/physics/physics_settings.h"

namespace engine {

class Collider2D;
class Contacts;
class Rigidbody2D;

/// Moves the bodies and keeps dynamic ones out of solids, by mirroring both in a Box2D world.
class Solver {
public:
    /// Reports the solid contacts that involve a dynamic body to `contacts`.
    Solver(Vec2 gravity, const LayerMatrix& partners, Contacts& contacts);
    ~Solver();

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Remove(const Collider2D& collider);

    void Step(std::span<Collider2D* const> colliders, float seconds);

private:
    struct World;

    static void Push(Rigidbody2D& body);
    static void Pull(Rigidbody2D& body);
    void Mirror(Collider2D& collider);

    std::unique_ptr<World> world;
};

}  // namespace engine
