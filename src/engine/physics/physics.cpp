/*
 * Answers ray and circle queries by walking the current world's colliders through a lazy layer
 * filter, testing each world shape in turn. No grid or other index is used, so the cost of a query
 * grows with the number of enabled colliders.
 */
#include "engine/physics/physics.h"

#include <ranges>

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace engine::Physics2D {
namespace {

auto CollidersOn(LayerMask mask) {
    const auto isWanted = [mask](const Collider2D* collider) { return mask.Contains(collider->Owner().GetLayer()); };
    return PhysicsWorld::Current().Colliders() | std::views::filter(isWanted);
}

}  // namespace

std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    // Shape::Raycast needs a unit vector, and with one the distances are in world units whatever
    // length the caller's direction had.
    const Vec2 heading = Normalized(direction);
    std::optional<RaycastHit2D> nearest;
    for (Collider2D* collider : CollidersOn(mask)) {
        const std::optional<Shape::RayHit> hit = collider->WorldShape().Raycast(origin, heading, length);
        // On equal distances the collider that comes first in the world's list stays.
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = {collider, origin + heading * hit->distance, hit->normal, hit->distance};
        }
    }
    return nearest;
}

std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    std::vector<Ref<Collider2D>> found;
    OverlapCircle(center, radius, mask, found);
    return found;
}

void OverlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<Ref<Collider2D>>& found) {
    Shape circle;
    circle.SetCircle(center, radius);
    found.clear();
    for (Collider2D* collider : CollidersOn(mask)) {
        // A radius of zero or less makes an empty shape, which meets nothing, so the list comes
        // back empty.
        if (circle.Meet(collider->WorldShape())) {
            found.emplace_back(collider);
        }
    }
}

}  // namespace engine::Physics2D
