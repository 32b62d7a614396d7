/*
 * Mirrors the scene into a Box2D world, steps it and copies the results back. Each Step pushes
 * placements and settings to the simulated bodies, brings the solids in line with their colliders,
 * simulates, and pulls positions and speeds. Solids are kept from step to step by the collider's
 * life and rebuilt only when they differ. Box2D holds raw pointers to bodies and colliders as user
 * data, so both have to be taken out through Remove before they go away.
 */
#include "engine/physics/solver.h"

#include <map>
#include <utility>

#include <box2d/box2d.h>

#include "engine/physics/contacts.h"
#include "engine/physics/convex_pieces.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
// A body moved by its placement lands deep inside a wall, and should be out again after one step.
constexpr int kPositionIterations = 20;
// A collider's shape is worked out anew in its body's frame at every step, and rounding shifts it
// a little as the body moves. Without some tolerance, the fixtures would be rebuilt for that
// alone.
constexpr float kReshapeTolerance = 1e-3f;

b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

b2BodyType ToBox2D(BodyType type) {
    if (type == BodyType::Dynamic) {
        return b2_dynamicBody;
    }
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// The type must be the one whose address was stored: Rigidbody2D for bodies and Collider2D for
// fixtures.
template <class T>
T* OwnerOf(auto& bodyOrFixture) {
    return reinterpret_cast<T*>(bodyOrFixture.GetUserData().pointer);
}

/// Box2D stops the program on a polygon that it finds degenerate, as one scaled to nothing is.
bool IsSolvable(std::span<const Vec2> piece) {
    float perimeter = 0;
    for (std::size_t index = 0; index < piece.size(); ++index) {
        perimeter += glm::distance(piece[index], piece[(index + 1) % piece.size()]);
    }
    // Sets the area against the perimeter, so thin slivers fail as well as tiny pieces. At Box2D's
    // default slop of 0.005, a strip of 1 by 0.004 has an area of 0.004 against 2.008 * 0.005,
    // about 0.01, and is left out.
    return SignedArea(piece) > perimeter * b2_linearSlop;
}

/// A solid collider as Box2D has it. When any of this changes, its fixtures are made anew.
struct Solid {
    // The layer counts because Box2D asks the filter when a pair of fixtures is made, not at every
    // step; new fixtures make it ask again.
    bool Matches(const Solid& other) const {
        return body == other.body && layer == other.layer && friction == other.friction &&
               bounciness == other.bounciness && shape.IsCloseTo(other.shape, kReshapeTolerance);
    }

    /// Cuts a polygon with `pieces`.
    void CreateFixtures(ConvexPieces& pieces) const {
        if (shape.IsCircle() && !shape.IsEmpty()) {
            b2CircleShape circle;
            circle.m_p = ToBox2D(shape.Center());
            circle.m_radius = shape.Radius();
            CreateFixture(circle);
        } else if (!shape.IsCircle()) {
            // The limit also keeps each piece within the fixed array in CreatePolygon.
            pieces.Cut(shape.Outline(), b2_maxPolygonVertices);
            for (std::size_t index = 0; index < pieces.Count(); ++index) {
                CreatePolygon(pieces[index]);
            }
        }
    }

    void CreatePolygon(std::span<const Vec2> piece) const {
        if (IsSolvable(piece)) {
            std::array<b2Vec2, b2_maxPolygonVertices> corners;
            std::ranges::transform(piece, corners.begin(), [](Vec2 corner) { return ToBox2D(corner); });
            b2PolygonShape polygon;
            polygon.Set(corners.data(), static_cast<int>(piece.size()));
            CreateFixture(polygon);
        }
    }

    void CreateFixture(const b2Shape& piece) const {
        b2FixtureDef fixture;
        // Box2D clones the shape when it makes the fixture, so the callers' local shapes may end
        // with their scope.
        fixture.shape = &piece;
        fixture.density = 1;
        fixture.friction = friction;
        fixture.restitution = bounciness;
        fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(collider);
        body->CreateFixture(&fixture);
    }

    void DestroyFixtures() const {
        for (b2Fixture* next = body ? body->GetFixtureList() : nullptr; next;) {
            // Steps on before destroying, as a destroyed fixture can't be asked for the next. The
            // body may carry fixtures of several colliders, hence the check of the owner.
            b2Fixture* fixture = std::exchange(next, next->GetNext());
            if (OwnerOf<Collider2D>(*fixture) == collider) {
                body->DestroyFixture(fixture);
            }
        }
    }

    Collider2D* collider = nullptr;
    b2Body* body = nullptr;
    Layer layer;
    float friction = 0;
    float bounciness = 0;
    /// In the body's frame.
    Shape shape;
};

}  // namespace

struct Solver::World : b2ContactFilter, b2ContactListener {
    World(Vec2 gravity, const LayerMatrix& partners, Contacts& contacts)
        : box2d(ToBox2D(gravity)), scenery(CreateBody(nullptr)), partners(partners), contacts(contacts) {
        // Sleeping bodies would report no stays.
        box2d.SetAllowSleeping(false);
        box2d.SetContactFilter(this);
        box2d.SetContactListener(this);
    }

    b2Body* CreateBody(Rigidbody2D* owner) {
        b2BodyDef definition;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(owner);
        return box2d.CreateBody(&definition);
    }

    void ForEachBody(void (*visit)(Rigidbody2D&)) {
        // Stops at the scenery, which has no Rigidbody2D behind it to visit.
        for (b2Body* body = box2d.GetBodyList(); body != scenery; body = body->GetNext()) {
            visit(*OwnerOf<Rigidbody2D>(*body));
        }
    }

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
        const Layer layer = OwnerOf<Collider2D>(*first)->Owner().GetLayer();
        return partners[layer].Contains(OwnerOf<Collider2D>(*second)->Owner().GetLayer());
    }

    // Box2D calls this in each step for solids that touch, not only when they first do, which is
    // what lets a contact stay. It may call more than once for a pair, and Report allows for that.
    void PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) override {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        contacts.Report(*OwnerOf<Collider2D>(*contact->GetFixtureA()), *OwnerOf<Collider2D>(*contact->GetFixtureB()),
                        FromBox2D(manifold.points[0]));
    }

    // Declared before `scenery`, which is created from it during initialisation.
    b2World box2d;
    /// Carries the solids that have no body. Made first, it is the last in Box2D's list.
    b2Body* scenery;
    const LayerMatrix& partners;
    Contacts& contacts;
    /// By the collider's life.
    std::map<std::uint64_t, Solid> solids;
    // Kept between calls so that its outline reuses its storage.
    Solid wanted;
    ConvexPieces pieces;
};

Solver::Solver(Vec2 gravity, const LayerMatrix& partners, Contacts& contacts)
    : world(std::make_unique<World>(gravity, partners, contacts)) {}

Solver::~Solver() = default;

void Solver::Add(Rigidbody2D& body) {
    body.simulated = world->CreateBody(&body);
    // Without a version, the first Push sees a difference and places the new body at its object.
    body.syncedVersion.reset();
}

void Solver::Remove(Rigidbody2D& body) {
    // Destroying the body destroys its fixtures too, so the entries are simply dropped, and they
    // must be, or they would point to a body that is gone. Colliders still enabled are mirrored
    // again in the next step.
    std::erase_if(world->solids, [&](const auto& entry) { return entry.second.body == body.simulated; });
    world->box2d.DestroyBody(std::exchange(body.simulated, nullptr));
}

void Solver::Remove(const Collider2D& collider) {
    if (const auto solid = world->solids.extract(collider.Life())) {
        solid.mapped().DestroyFixtures();
    }
}

void Solver::Step(std::span<Collider2D* const> colliders, float seconds) {
    // Bodies are placed before the solids are mirrored, because a solid's shape is expressed in
    // the frame of its body.
    world->ForEachBody(&Solver::Push);
    // A solid that has become a trigger leaves the simulation here; the loop below passes triggers
    // over and would let its fixtures stay.
    std::erase_if(world->solids, [](const auto& entry) {
        const Solid& solid = entry.second;
        if (solid.collider->isTrigger) {
            solid.DestroyFixtures();
        }
        return solid.collider->isTrigger;
    });
    for (Collider2D* collider : colliders) {
        if (!collider->isTrigger) {
            Mirror(*collider);
        }
    }
    world->box2d.Step(seconds, kVelocityIterations, kPositionIterations);
    world->ForEachBody(&Solver::Pull);
}

void Solver::Push(Rigidbody2D& body) {
    b2Body& simulated = *body.simulated;
    const SceneObject& object = body.Owner();
    // A changed version means that something other than the solver moved the object since the last
    // Pull. Otherwise the simulated body keeps its own, more exact transform.
    if (body.syncedVersion != object.PlacementVersion()) {
        const Vec3 right = object.Right();
        const b2Vec2 position = ToBox2D(Vec2(object.Position()));
        const float angle = std::atan2(right.y, right.x);
        // A position or angle that is not finite is not handed on, and the body stays where it
        // was.
        if (position.IsValid() && b2IsValid(angle)) {
            simulated.SetTransform(position, angle);
        }
    }
    // Read back from Box2D, so that Pull sees only what the simulation changes.
    body.syncedPosition = FromBox2D(simulated.GetPosition());
    body.syncedAngle = simulated.GetAngle();

    simulated.SetType(ToBox2D(body.bodyType));
    // Comes before the angular velocity, which Box2D clears when this setting changes.
    simulated.SetFixedRotation(body.freezeRotation);
    simulated.SetGravityScale(body.gravityScale);
    simulated.SetLinearDamping(body.drag);
    simulated.SetLinearVelocity(ToBox2D(body.velocity));
    simulated.SetAngularVelocity(body.freezeRotation ? 0 : glm::radians(body.angularVelocity));
    // Mass comes from the solids, and without any a body would not fall.
    if (simulated.GetMass() == 0) {
        const b2MassData unitMass{1, {0, 0}, 0};
        simulated.SetMassData(&unitMass);
    }
}

void Solver::Pull(Rigidbody2D& body) {
    const b2Body& simulated = *body.simulated;
    SceneObject& object = body.Owner();
    // Writing only on a change leaves the placement version of a resting object alone. The
    // object's depth is kept.
    if (const Vec2 position = FromBox2D(simulated.GetPosition()); position != body.syncedPosition) {
        object.SetPosition(Vec3(position, object.Position().z));
    }
    // Only the difference is applied, about the z axis, so any tilt of the object survives: from
    // 0.5 to 0.7 radians turns it by 0.2.
    if (const float turn = simulated.GetAngle() - body.syncedAngle; turn != 0) {
        object.SetRotation(glm::normalize(glm::angleAxis(turn, Vec3(0, 0, 1)) * object.Rotation()));
    }
    // Taken after the writes above, or the next Push would mistake them for a move from outside.
    body.syncedVersion = object.PlacementVersion();
    body.velocity = FromBox2D(simulated.GetLinearVelocity());
    body.angularVelocity = glm::degrees(simulated.GetAngularVelocity());
}

void Solver::Mirror(Collider2D& collider) {
    const Ref<Rigidbody2D> body = collider.Body();
    Solid& wanted = world->wanted;
    wanted.collider = &collider;
    // A collider without a simulated body is fixed to the scenery, which does not move.
    wanted.body = body && body->simulated ? body->simulated : world->scenery;
    wanted.layer = collider.Owner().GetLayer();
    wanted.friction = collider.friction;
    wanted.bounciness = collider.bounciness;
    wanted.shape.SetRelative(collider.WorldShape(), FromBox2D(wanted.body->GetPosition()), wanted.body->GetAngle());
    // Bounds that are not finite turn the solid into an empty circle, for which no fixtures are
    // made.
    if (!ToBox2D(wanted.shape.Bounds().Size()).IsValid()) {
        wanted.shape.SetCircle({}, 0);
    }

    // A collider seen for the first time gets a blank entry without a body, which can't match, so
    // its fixtures are made here. The old ones are destroyed before the entry is overwritten,
    // since it alone knows which body carries them.
    if (Solid& solid = world->solids[collider.Life()]; !solid.Matches(wanted)) {
        solid.DestroyFixtures();
        solid = wanted;
        solid.CreateFixtures(world->pieces);
    }
}

}  // namespace engine
