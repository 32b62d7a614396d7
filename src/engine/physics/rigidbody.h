#pragma once

#include "engine/scene/component.h"

class b2Body;

namespace engine {

/// Static bodies stay put, kinematic ones follow their velocity, and dynamic ones also fall and are pushed by solids.
NAMED_ENUM(BodyType, Dynamic, Kinematic, Static);

/// Makes one body of the colliders at and below its object. Any body may be moved by its placement, and its fields
/// changed, at any time: every step reads them. Colliders that only need to report contacts can do without a body.
class Rigidbody2D : public Component {
public:
    static void Describe(Type<Rigidbody2D>& type);

    void OnEnable() override;
    /// Comes to rest, so that a pooled object does not return with the speed of its last life.
    void OnDisable() override;

    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    float drag = 0;
    bool freezeRotation = false;
    Vec2 velocity{};
    /// Degrees a second, anticlockwise.
    float angularVelocity = 0;

private:
    friend class Solver;

    b2Body* simulated = nullptr;
    /// The owner's placement when it and the simulated body last agreed.
    std::optional<std::uint32_t> syncedVersion;
    Vec2 syncedPosition{};
    float syncedAngle = 0;
};

}  // namespace engine
