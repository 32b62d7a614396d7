#include "engine/physics/physics_world.h"

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

PhysicsSettings LoadSettings() {
    const Ref<PhysicsSettings> settings = Resources::Load<PhysicsSettings>("Engine/Physics");
    return settings ? *settings : PhysicsSettings();
}

bool IsDynamic(Ref<Rigidbody2D> body) {
    return body && body->bodyType == BodyType::Dynamic;
}

/// Rect::Overlaps without its branches, which the processor cannot predict for bullets scattered over the field.
bool Overlap(const Rect& first, const Rect& second) {
    const Vec2 gap = glm::max(first.min, second.min) - glm::min(first.max, second.max);
    return std::max(gap.x, gap.y) <= 0;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : PhysicsWorld(LoadSettings()) {}

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : solver(settings.gravity, partners, contacts) {
    for (int layer = 0; layer < Layer::kCount; ++layer) {
        partners[layer] = settings.PartnersOf(layer);
    }
    Engine::On(Phase::PhysicsStep, {this, &PhysicsWorld::Step});
}

void PhysicsWorld::Add(Collider2D& collider) {
    collider.life = ++lastLife;
    collider.worldIndex = colliders.size();
    colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    solver.Remove(collider);
    colliders[collider.worldIndex] = colliders.back();
    colliders.back()->worldIndex = collider.worldIndex;
    colliders.pop_back();
    collider.life = 0;
    if (!Engine::IsQuitting()) {
        contacts.EndDisabled();
    }
}

void PhysicsWorld::Step() {
    solver.Step(colliders, Time::Delta());
    SortByLayer();
    for (int first = 0; first < Layer::kCount; ++first) {
        for (int second = first; second < Layer::kCount && !layers[first].empty(); ++second) {
            if (partners[first].Contains(second)) {
                FindOverlaps(first, second);
            }
        }
    }
    contacts.Deliver();
}

void PhysicsWorld::SortByLayer() {
    for (std::vector<Entry>& layer : layers) {
        layer.clear();
    }
    for (Collider2D* collider : colliders) {
        layers.at(collider->Owner().GetLayer()).push_back({collider->Bounds(), collider});
    }
}

void PhysicsWorld::FindOverlaps(Layer first, Layer second) {
    std::span<const Entry> candidates = layers[second];
    for (const Entry entry : layers[first]) {
        if (first == second) {
            candidates = candidates.subspan(1);
        }
        for (const Entry& candidate : candidates) {
            if (Overlap(entry.bounds, candidate.bounds)) {
                Test(*entry.collider, *candidate.collider);
            }
        }
    }
}

void PhysicsWorld::Test(Collider2D& first, Collider2D& second) {
    const bool areSolid = !first.isTrigger && !second.isTrigger;
    if (areSolid && (IsDynamic(first.Body()) || IsDynamic(second.Body()))) {
        return;
    }
    const std::optional<Vec2> point = first.worldShape.Meet(second.worldShape);
    if (point && (!first.Body() || first.Body() != second.Body())) {
        contacts.Report(first, second, *point);
    }
}

}  // namespace engine
