#pragma once

#include "engine/core/per_engine.h"
#include "engine/physics/bounds_grid.h"
#include "engine/physics/contacts.h"
#include "engine/physics/solver.h"

namespace engine {

/// The enabled colliders and bodies, and the step that moves them and finds their contacts.
///
/// Only solids that need solving go through Box2D. Everything else, the many bullets above all, is sorted by layer and
/// compared by its bounds, which is several times faster than Box2D's sensors and needs no body. Two layers of more
/// than a few colliders each meet through a grid over the second, in the same order as pair by pair.
class PhysicsWorld : public Object {
public:
    static PhysicsWorld& Current() { return PerEngine<PhysicsWorld>(); }

    PhysicsWorld();

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& body) {
        solver.Add(body);
        ++bodiesVersion;
    }
    void Remove(Rigidbody2D& body) {
        solver.Remove(body);
        ++bodiesVersion;
    }
    /// Changes when a body is enabled or disabled.
    std::uint32_t BodiesVersion() const { return bodiesVersion; }

    std::span<Collider2D* const> Colliders() const { return colliders; }
    bool AreTouching(const Collider2D& first, const Collider2D& second) const {
        return contacts.AreTouching(first, second);
    }

private:
    /// One layer's colliders and their bounds, side by side.
    struct LayerList {
        void Clear() {
            bounds.clear();
            colliders.clear();
        }
        std::size_t Size() const { return colliders.size(); }

        std::vector<Rect> bounds;
        std::vector<Collider2D*> colliders;
    };

    explicit PhysicsWorld(const PhysicsSettings& settings);

    void Step();
    void SortByLayer();
    void FindOverlaps(Layer first, Layer second);
    void FindOverlapsPairwise(Layer first, Layer second);
    void Test(Collider2D& first, Collider2D& second);

    LayerMatrix partners;
    Contacts contacts;
    Solver solver;
    std::vector<Collider2D*> colliders;
    std::array<LayerList, Layer::kCount> layers;
    BoundsGrid grid;
    std::vector<std::uint32_t> overlapping;
    std::uint64_t lastLife = 0;
    std::uint32_t bodiesVersion = 0;
};

}  // namespace engine
