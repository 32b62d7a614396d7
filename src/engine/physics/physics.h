#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"

namespace engine {

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;
};

/// Questions about the enabled colliders, triggers included, where they stand right now.
namespace Physics2D {

/// The nearest hit. `direction` may have any length. A ray that starts inside a collider hits it at once.
std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float length,
                                    LayerMask mask = LayerMask::Everything());
std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::Everything());
/// The same into a list of the caller's, which keeps its room from one question to the next.
void OverlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<Ref<Collider2D>>& found);

}  // namespace Physics2D
}  // namespace engine
