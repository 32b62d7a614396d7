/*
 * Runs the physics step: the solver moves the bodies and reports contacts between solids, then the
 * remaining pairs are searched layer by layer, and last the gathered contacts are delivered. The
 * search must follow the solver, because it compares colliders where the bodies have ended up.
 * Colliders join and leave through Add and Remove, which keep each one's index in the list up to
 * date.
 */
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

/// Where a grid costs less than comparing every pair.
bool IsWorthAGrid(std::size_t firstCount, std::size_t secondCount) {
    // Two layers of 16 give 256 pairs against 8 * 32 = 256 and go pair by pair; two of 17 give 289
    // against 272 and use the grid. A layer of 8 or fewer stays below the limit whatever the other
    // holds.
    constexpr std::size_t kPairsAnEntry = 8;
    return firstCount * secondCount > kPairsAnEntry * (firstCount + secondCount);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : PhysicsWorld(LoadSettings()) {}

// The solver holds references to `partners` and `contacts`, so the matrix filled in below reaches
// it although it is built first.
PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : solver(settings.gravity, partners, contacts) {
    for (int layer = 0; layer < Layer::kCount; ++layer) {
        partners[layer] = settings.PartnersOf(layer);
    }
    Engine::On(Phase::PhysicsStep, {this, &PhysicsWorld::Step});
}

void PhysicsWorld::Add(Collider2D& collider) {
    // Counting starts at 1, which leaves 0 to mark a collider outside the world.
    collider.life = ++lastLife;
    collider.worldIndex = colliders.size();
    colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    // Has to come before the life is cleared, as the solver finds its solid by that number.
    solver.Remove(collider);
    // The last collider fills the gap, so removal takes constant time but changes the list's
    // order.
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
        // Starting at `first` visits each pair of layers once, which is enough because partnership
        // holds both ways.
        for (int second = first; second < Layer::kCount && layers[first].Size() > 0; ++second) {
            if (partners[first].Contains(second)) {
                FindOverlaps(first, second);
            }
        }
    }
    contacts.Deliver();
}

void PhysicsWorld::SortByLayer() {
    for (LayerList& layer : layers) {
        layer.Clear();
    }
    for (Collider2D* collider : colliders) {
        LayerList& layer = layers.at(collider->Owner().GetLayer());
        layer.bounds.push_back(collider->Bounds());
        layer.colliders.push_back(collider);
    }
}

void PhysicsWorld::FindOverlaps(Layer first, Layer second) {
    const LayerList& entries = layers[first];
    const LayerList& candidates = layers[second];
    // Within one layer a grid would find each pair twice and each collider against itself; the
    // pairwise loop starts past the entry instead.
    if (first == second || !IsWorthAGrid(entries.Size(), candidates.Size())) {
        FindOverlapsPairwise(first, second);
        return;
    }
    grid.Build(candidates.bounds);
    for (std::size_t entry = 0; entry < entries.Size(); ++entry) {
        grid.FindOverlapping(entries.bounds[entry], overlapping);
        for (const std::uint32_t candidate : overlapping) {
            Test(*entries.colliders[entry], *candidates.colliders[candidate]);
        }
    }
}

void PhysicsWorld::FindOverlapsPairwise(Layer first, Layer second) {
    const LayerList& entries = layers[first];
    const LayerList& candidates = layers[second];
    for (std::size_t entry = 0; entry < entries.Size(); ++entry) {
        for (std::size_t candidate = first == second ? entry + 1 : 0; candidate < candidates.Size(); ++candidate) {
            if (Overlap(entries.bounds[entry], candidates.bounds[candidate])) {
                Test(*entries.colliders[entry], *candidates.colliders[candidate]);
            }
        }
    }
}

void PhysicsWorld::Test(Collider2D& first, Collider2D& second) {
    const bool areSolid = !first.isTrigger && !second.isTrigger;
    // Two solids with a dynamic body among them are the solver's to report, in its PreSolve.
    if (areSolid && (IsDynamic(first.Body()) || IsDynamic(second.Body()))) {
        return;
    }
    const std::optional<Vec2> point = first.worldShape.Meet(second.worldShape);
    // Colliders of one body make no contact with each other, but two that both lack a body do.
    if (point && (!first.Body() || first.Body() != second.Body())) {
        contacts.Report(first, second, *point);
    }
}

}  // namespace engine
