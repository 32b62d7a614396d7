// One field, stepped twice: by Box2D alone, with sensors for bullets, and by the engine. Both move every object by its
// transform, as the game does, and count the bullets' hits. BareBox2D/1000 is the yardstick for other benchmarks too.
#include <random>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/files.h"
#include "engine/core/temporary_folder.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kBalls = 40;
constexpr Vec2 kFieldSize{10.8f, 19.2f};

/// Flies straight, and comes back in at the opposite edge.
struct Flyer {
    // glm::mod takes the sign of the field size, so leaving by the low edge wraps as well: from x
    // = 0.01 at velocity -2 a step gives about -0.023, which becomes about 10.777.
    Vec2 Advance() { return position = glm::mod(position + velocity * kStep, kFieldSize); }

    bool isBullet;
    float radius;
    Vec2 position;
    Vec2 velocity;
};

// The generator starts from the same seed on each call, so both benchmarks move the same objects
// along the same paths and their hits can be compared. The balls come first, then the bullets:
// 1000 bullets give 1040 entries. The order of the draws is part of the field, so a new or moved
// call of between changes everything after it.
std::vector<Flyer> MakeField(std::int64_t bullets) {
    std::mt19937 random(1);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    std::vector<Flyer> field;
    for (int index = 0; index < kBalls + bullets; ++index) {
        const Vec2 position{between(0, kFieldSize.x), between(0, kFieldSize.y)};
        if (index < kBalls) {
            field.push_back({false, between(0.3f, 0.9f), position, {between(-2, 2), between(-6, 6)}});
        } else {
            field.push_back({true, 0.1f, position, {between(-1, 1), 15}});
        }
    }
    return field;
}

// Hits are summed over the whole run and divided by the iterations: 3000 hits in 1000 iterations
// are reported as 3.
void ReportHits(benchmark::State& state, int hits) {
    state.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}

struct Box2DHitCounter : b2ContactListener {
    // Box2D calls this when a pair starts to touch, not on each step while it overlaps, so a
    // bullet passing through a ball counts once.
    void BeginContact(b2Contact* /*contact*/) override { ++hits; }

    int hits = 0;
};

b2Body* AddToBox2D(b2World& world, const Flyer& flyer) {
    b2BodyDef definition;
    // Box2D makes contacts only where at least one body is dynamic. Were the balls kinematic too,
    // no hit would ever be reported.
    definition.type = flyer.isBullet ? b2_kinematicBody : b2_dynamicBody;
    definition.position = {flyer.position.x, flyer.position.y};
    b2CircleShape circle;
    circle.m_radius = flyer.radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1;
    fixture.isSensor = flyer.isBullet;
    // Each kind's mask names the other's category, so bullets meet balls, but no two balls and no
    // two bullets meet.
    fixture.filter.categoryBits = flyer.isBullet ? 1 : 2;
    fixture.filter.maskBits = flyer.isBullet ? 2 : 1;
    b2Body* body = world.CreateBody(&definition);
    body->CreateFixture(&fixture);
    return body;
}

void BareBox2D(benchmark::State& state) {
    Box2DHitCounter counter;
    b2World world({0, 0});
    // Objects move by SetTransform and keep a velocity of zero, which Box2D takes for rest. With
    // sleeping allowed the balls would drop off, and contacts between bodies that are not awake
    // are not updated.
    world.SetAllowSleeping(false);
    world.SetContactListener(&counter);
    std::vector<std::pair<Flyer, b2Body*>> field;
    for (const Flyer& flyer : MakeField(state.range())) {
        field.emplace_back(flyer, AddToBox2D(world, flyer));
    }

    for (auto _ : state) {
        for (auto& [flyer, body] : field) {
            const Vec2 position = flyer.Advance();
            body->SetTransform({position.x, position.y}, 0);
        }
        world.Step(kStep, 8, 3);
    }
    ReportHits(state, counter.hits);
}
BENCHMARK(BareBox2D)->Arg(1000)->Unit(benchmark::kMicrosecond);

struct HitCounter : Component, ContactListener {
    // One count is shared by all bullets. The pointer has to be set before the first tick, since
    // it is followed without a check.
    void OnTriggerEnter(Ref<Collider2D> /*other*/) override { ++*hits; }

    int* hits = nullptr;
};

Ref<SceneObject> AddToScene(const Flyer& flyer, int& hits) {
    const Ref<SceneObject> object = SceneObject::Create("Flyer");
    const Ref<CircleCollider2D> collider = object->AddComponent<CircleCollider2D>();
    collider->radius = flyer.radius;
    collider->isTrigger = flyer.isBullet;
    // These numbers must agree with the contact pair that PhysicsField writes into its settings: 1
    // is a bullet, 2 a ball.
    object->SetLayer(flyer.isBullet ? 1 : 2);
    // Only the bullet of a pair carries a counter, so that one meeting is not counted from both
    // sides.
    if (flyer.isBullet) {
        object->AddComponent<HitCounter>()->hits = &hits;
    } else {
        // Without gravity, the position comes from Flyer::Advance alone, as in the bare world.
        object->AddComponent<Rigidbody2D>()->gravityScale = 0;
    }
    return object;
}

/// A whole engine frame, not only its physics step.
void PhysicsField(benchmark::State& state) {
    const TemporaryFolder assets;
    WriteFile(assets.Path() / "Engine/Physics.xml",
              R"(<PhysicsSettings><contacts><Item layer="1" meets="2"/></contacts></PhysicsSettings>)");
    Engine engine({.assetFolders = {assets.Path()}});
    // The same length as the frame passed to Tick below, so that one frame's time is worth one
    // fixed step.
    Time::SetFixedDelta(kStep);
    int hits = 0;
    std::vector<std::pair<Flyer, Ref<SceneObject>>> field;
    for (const Flyer& flyer : MakeField(state.range())) {
        field.emplace_back(flyer, AddToScene(flyer, hits));
    }

    for (auto _ : state) {
        for (auto& [flyer, object] : field) {
            object->SetPosition(Vec3(flyer.Advance(), 0));
        }
        engine.Tick(kStep);
    }
    ReportHits(state, hits);
}
BENCHMARK(PhysicsField)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
