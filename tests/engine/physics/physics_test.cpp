/*
 * Drives the physics through whole engine frames and reads back what the colliders were told. Make
 * builds an object with a Recorder and a collider; Step runs some frames and takes the record, a
 * string such as "+ball =ball -ball ", so one comparison checks which events came, how often and
 * in what order. A record keeps growing until it is taken, so a collider that was not asked
 * earlier still holds its older events. Later tests cover queries, allocations and the cutting of
 * outlines into convex pieces.
 */
#include "engine/physics/physics.h"

#include <utility>

#include "engine/physics/convex_pieces.h"
#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

// By the fixture's settings a ball meets bullets and walls. Two balls, two bullets, or a bullet
// and a wall ignore each other, and several tests rely on that.
constexpr Layer kBall = 1;
constexpr Layer kBullet = 2;
constexpr Layer kWall = 3;

// Writes + for enter, = for stay and - for exit, followed by the other object's name and a space.
// Contacts between solids have "solid" in front.
class Recorder : public Component, public ContactListener {
public:
    // Empties the record as it returns it, so the next call gives only what was heard since.
    std::string Take() { return std::exchange(heard, {}); }

    Action onEnter;
    Vec2 point{};

private:
    void Note(std::string_view event, Ref<Collider2D> other) {
        heard.append(event).append(other ? other->Owner().Name() : "?").append(" ");
    }

    void OnTriggerEnter(Ref<Collider2D> other) override {
        Note("+", other);
        // Has to come last: a handler may destroy this very object, and the event is already noted
        // by then.
        onEnter();
    }
    void OnTriggerStay(Ref<Collider2D> other) override { Note("=", other); }
    void OnTriggerExit(Ref<Collider2D> other) override { Note("-", other); }
    void OnCollisionEnter(const Collision2D& collision) override {
        Note("solid+", collision.collider);
        point = collision.point;
    }
    void OnCollisionStay(const Collision2D& collision) override { Note("solid=", collision.collider); }
    void OnCollisionExit(const Collision2D& collision) override { Note("solid-", collision.collider); }

    std::string heard;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        WriteAsset("Engine/Physics.xml", R"(<PhysicsSettings gravity="0 -10">
            <contacts><Item layer="1" meets="2 3"/></contacts></PhysicsSettings>)");
        // One frame is now one physics step, which is why Step can count in frames.
        Time::SetFixedDelta(kFrame);
    }

    template <class Collider = CircleCollider2D>
    static Ref<Collider> Make(const std::string& name, Layer layer, Vec2 position) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->SetLayer(layer);
        object->SetPosition(Vec3(position, 0));
        object->AddComponent<Recorder>();
        const Ref<Collider> collider = object->AddComponent<Collider>();
        // Bullets are triggers and all else is solid. One trigger in a pair is enough to make both
        // sides hear trigger events.
        collider->isTrigger = layer == kBullet;
        return collider;
    }

    /// Its top is at y = 0.
    static Ref<BoxCollider2D> MakeGround() {
        const auto ground = Make<BoxCollider2D>("ground", kWall, {0, -0.5f});
        ground->size = {20, 1};
        return ground;
    }

    // Without gravity by default, so that a body stays where a test puts it.
    static Ref<Rigidbody2D> AddBody(Ref<Collider2D> collider, BodyType type, float gravityScale = 0) {
        const Ref<Rigidbody2D> body = collider->Owner().AddComponent<Rigidbody2D>();
        body->bodyType = type;
        body->gravityScale = gravityScale;
        return body;
    }

    static Recorder& Ears(Ref<Collider2D> collider) { return *collider->GetComponent<Recorder>(); }

    std::string Step(Ref<Collider2D> collider, int steps = 1) {
        RunFrames(steps);
        return Ears(collider).Take();
    }
};

TEST_F(PhysicsTest, TriggersEnterStayAndExitOnBothSidesWhereTheLayersMeet) {
    const auto ball = Make("ball", kBall, {0, 0});
    const auto bullet = Make("bullet", kBullet, {0.9f, 0});
    // Overlaps the first bullet, but their layers do not meet, and it is too far from the ball:
    // 1.5 against two radii of 0.5.
    Make("other bullet", kBullet, {1.5f, 0});

    EXPECT_EQ(Step(bullet, 2), "+ball =ball ");
    EXPECT_TRUE(bullet->IsTouching(*ball));
    // The distance is now about 1.13, more than the radii's sum of 1, although the bounding boxes
    // still overlap.
    bullet->Owner().SetPosition({0.8f, 0.8f, 0});
    EXPECT_EQ(Step(ball, 2), "+bullet =bullet -bullet ");
    EXPECT_FALSE(ball->IsTouching(*bullet));
}

TEST_F(PhysicsTest, SolidsReportContactsWhateverTheirBodies) {
    MakeGround();
    for (const BodyType type : EnumValues<BodyType>()) {
        SCOPED_TRACE(EnumName(type));
        // Balls from earlier rounds stay in the scene; they do not disturb this one, because balls
        // do not meet.
        const auto ball = Make("ball", kBall, {3, 2});
        AddBody(ball, type);
        EXPECT_EQ(Step(ball), "");

        // Sinks the ball 0.2 into the ground. A dynamic body is pushed out to 0.5, the others stay
        // at 0.3, and z is left alone.
        ball->Owner().SetPosition({3, 0.3f, 7});
        EXPECT_EQ(Step(ball, 2), "solid+ground solid=ground ");
        EXPECT_LT(glm::distance(Ears(ball).point, Vec2(3, 0)), 0.11f);
        EXPECT_NEAR(ball->Owner().Position().y, type == BodyType::Dynamic ? 0.5f : 0.3f, 0.02f);
        EXPECT_EQ(ball->Owner().Position().z, 7);

        // Brings each type to 0.6, just clear of the ground: 0.5 + 0.1 or 0.3 + 0.3.
        ball->Owner().Translate({0, 0.1f + (type == BodyType::Dynamic ? 0 : 0.2f), 0});
        EXPECT_EQ(Step(ball), "solid-ground ");
    }
}

TEST_F(PhysicsTest, AFastBodyBouncesOffAConcaveFloorAndComesToRestInIt) {
    const auto floor = Make<PolygonCollider2D>("floor", kWall, {0, 0});
    // A cup with walls 3 high, an opening 2 wide and a bottom only 0.1 thick.
    floor->points = {{-2, 3}, {-1, 3}, {-1, 0}, {1, 0}, {1, 3}, {2, 3}, {2, -0.1f}, {-2, -0.1f}};
    const auto coin = Make("coin", kBall, {0, 5});
    coin->bounciness = 0.1f;
    const Ref<Rigidbody2D> body = AddBody(coin, BodyType::Dynamic, 1);
    // At 60 steps a second this is 1.5 units a step, fifteen times the thickness of the bottom.
    body->velocity = {0, -90};

    EXPECT_THAT(Step(coin, 8), testing::StartsWith("solid+floor "));
    EXPECT_GT(body->velocity.y, 0);
    RunSeconds(4);
    EXPECT_NEAR(coin->Owner().Position().y, 0.5f, 0.02f);

    // As a trigger it is no longer held up. A second of free fall at 10 takes it about 5 units
    // down, from 0.5 to well below -3.
    coin->isTrigger = true;
    RunSeconds(1);
    EXPECT_LT(coin->Owner().Position().y, -3);
}

TEST_F(PhysicsTest, FlagLayerAndScaleChangeAtRunTime) {
    MakeGround();
    const auto ball = Make("ball", kBall, {0, 0.99f});
    AddBody(ball, BodyType::Dynamic);
    EXPECT_EQ(Step(ball), "");
    // Doubles the radius to 1, so the ball, with its centre at 0.99, now reaches the ground.
    ball->Owner().SetLocalScale({2, 2, 1});
    EXPECT_EQ(Step(ball), "solid+ground ");
    ball->isTrigger = true;
    ball->Owner().Translate({0, -0.1f, 0});
    // Changing the flag ends the old kind of contact before the new kind begins.
    EXPECT_EQ(Step(ball), "solid-ground +ground ");
    ball->isTrigger = false;
    EXPECT_EQ(Step(ball), "-ground solid+ground ");
    // Two walls do not meet, so the contact ends although nothing has moved.
    ball->Owner().SetLayer(kWall);
    EXPECT_EQ(Step(ball), "solid-ground ");
}

TEST_F(PhysicsTest, DegenerateSolidsAreHarmless) {
    const auto ground = MakeGround();
    const auto ball = Make("ball", kBall, {0, 0.4f});
    AddBody(ball, BodyType::Dynamic);
    // Widths of 0 and 0.002, a mirrored box and one that is not a number, with a ball that starts
    // 0.1 inside it. No result is compared; the frames have to run through.
    for (const float scale : {0.0f, 1e-4f, -1.0f, std::nanf("")}) {
        ground->Owner().SetLocalScale({scale, 1, 1});
        RunFrames();
    }
    ball->Owner().SetPosition({std::nanf(""), 0, 0});
    RunFrames();
}

TEST_F(PhysicsTest, CollidersOfOneBodyMoveWithItAndIgnoreEachOther) {
    const auto tank = Make("tank", kBall, {0, 0});
    const auto piece = Make("piece", kBullet, {0, 0});
    // The piece has no body of its own and so belongs to the tank's. The two overlap, on layers
    // that meet, yet report nothing until that body is destroyed.
    piece->Owner().SetParent(tank->Owner());
    AddBody(tank, BodyType::Kinematic)->velocity = {6, 0};

    EXPECT_EQ(Step(piece, 10), "");
    // 6 units a second for 10 steps of 1/60 second is 1 unit.
    EXPECT_NEAR(piece->Bounds().Center().x, 1, 1e-4f);
    DestroyNow(tank->Body());
    EXPECT_EQ(Step(piece), "+tank ");
}

TEST_F(PhysicsTest, DisablingEndsContactsAtOnce) {
    const auto beam = Make("beam", kBullet, {0, 0});
    const auto first = Make("first", kBall, {0, 0});
    const auto second = Make("second", kBall, {0, 0});
    EXPECT_EQ(Step(beam), "+first +second ");

    first->Owner().SetActive(false);
    DestroyNow(second->Owner());
    // Taken without a step in between: the exits are sent during the calls above, while the
    // destroyed object's name can still be read.
    EXPECT_EQ(Ears(beam).Take(), "-first -second ");
    first->Owner().SetActive(true);
    EXPECT_EQ(Step(beam), "+first ");
}

TEST_F(PhysicsTest, ABulletSpentAndReusedInItsHandlerHitsOnlyOneTarget) {
    const auto bullet = Make("bullet", kBullet, {0, 0});
    const auto first = Make("first", kBall, {0, 0});
    const auto second = Make("second", kBall, {0, 0});
    // Switching off ends the contact with `first` at once. Being active again at the end must not
    // revive the contact with `second` that was due in the same step.
    Ears(bullet).onEnter = [&] {
        bullet->Owner().SetActive(false);
        bullet->Owner().SetPosition({9, 9, 0});
        bullet->Owner().SetActive(true);
    };

    EXPECT_EQ(Step(bullet, 2), "+first -first ");
    EXPECT_EQ(Ears(first).Take(), "+bullet -bullet ");
    EXPECT_EQ(Ears(second).Take(), "");
}

TEST_F(PhysicsTest, AHandlerMayDestroyItsObjectAndThrow) {
    const auto bullet = Make("bullet", kBullet, {0, 0});
    Make("ball", kBall, {0, 0});
    const auto later = Make("later", kBullet, {0, 0});
    Ears(bullet).onEnter = [&] {
        DestroyNow(bullet->Owner());
        throw std::runtime_error("boom");
    };

    // The exception is logged and the step goes on, so the other bullet still hears of the ball.
    EXPECT_EQ(Step(later), "+ball ");
    EXPECT_THAT(TakeErrors(), HasSubstr("boom"));
}

TEST_F(PhysicsTest, AnOutlineThatCrossesItselfCoversTheCrossingButNotItsLoop) {
    const auto beam = Make<PolygonCollider2D>("beam", kBullet, {0, 0});
    // A band one unit wide: right, up, left, and down across its own start.
    beam->points = {{-5, -0.5f}, {4.5f, -0.5f}, {4.5f, 4.5f}, {-0.5f, 4.5f}, {-0.5f, -5},
                    {0.5f, -5},  {0.5f, 3.5f},  {3.5f, 3.5f}, {3.5f, 0.5f},  {-5, 0.5f}};
    // Lies wholly in the square around the origin that the band covers twice; a rule that counts
    // double cover as a hole would miss it.
    Make("crossing", kBall, {0, 0})->radius = 0.1f;
    // Fits inside the opening, which runs from 0.5 to 3.5 on both axes.
    Make("loop", kBall, {2, 2});
    Make<BoxCollider2D>("box", kBall, {4.9f, 2});

    EXPECT_EQ(Step(beam), "+crossing +box ");
    beam->points.clear();
    EXPECT_EQ(Step(beam), "-crossing -box ");
}

TEST_F(PhysicsTest, QueriesSeeTheMaskedCollidersWhereTheyStandNow) {
    const auto ground = MakeGround();
    const auto bullet = Make("bullet", kBullet, {0, 2});

    // The direction need not have length 1. The ray stops at the bullet's top, 2 + 0.5, so
    // triggers are found as well.
    const auto nearest = Physics2D::Raycast({0, 5}, {0, -3}, 100);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->collider, bullet);
    EXPECT_EQ(nearest->point, Vec2(0, 2.5f));
    EXPECT_EQ(nearest->normal, Vec2(0, 1));

    ground->Owner().SetEulerAngles({0, 0, 90});
    // No step has run since the turn. The upright ground now spans x from -0.5 to 0.5, so the hit
    // is 3.5 away; the bullet's edge is just as far, and the mask rules it out.
    const auto wall = Physics2D::Raycast({-4, 2}, {1, 0}, 100, LayerMask::Of(kWall));
    ASSERT_TRUE(wall);
    EXPECT_NEAR(wall->distance, 3.5f, 1e-4f);
    EXPECT_NEAR(wall->normal.x, -1, 1e-4f);

    EXPECT_FALSE(Physics2D::Raycast({-4, 2}, {1, 0}, 3));
    EXPECT_FALSE(Physics2D::Raycast({-4, 2}, {-1, 0}, 100));
    // A ray that starts inside a collider hits it at distance 0.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 1)->distance, 0);
    // Both colliders are 0.5 away from this point: a radius of 0.6 reaches them, 0.4 does not.
    EXPECT_EQ(Physics2D::OverlapCircle({1, 2}, 0.6f).size(), 2u);
    EXPECT_THAT(Physics2D::OverlapCircle({1, 2}, 0.6f, LayerMask::Of(kBullet)), testing::ElementsAre(bullet));
    EXPECT_THAT(Physics2D::OverlapCircle({1, 2}, 0.4f), testing::IsEmpty());
}

TEST_F(PhysicsTest, ASteadyStepAllocatesNothing) {
    const Ref<Collider2D> colliders[] = {MakeGround(), Make("ball", kBall, {0, 0.5f}), Make("shot", kBullet, {0, 1})};
    AddBody(colliders[1], BodyType::Dynamic, 1);
    for (const Ref<Collider2D>& collider : colliders) {
        // The recorders append to strings, which would count as allocations.
        DestroyNow(collider->GetComponent<Recorder>());
    }
    // Lets the buffers reach their size before the counting starts.
    RunFrames(3);

    EXPECT_EQ(AllocationsIn([&] { RunFrames(10); }), 0u);
    EXPECT_TRUE(colliders[1]->IsTouching(*colliders[0]) && colliders[1]->IsTouching(*colliders[2]));
}

TEST_F(PhysicsTest, AnOutlineTurningOnItsBodyIsCutAgainWithoutAllocating) {
    const auto tank = Make("tank", kBall, {0, 0});
    AddBody(tank, BodyType::Kinematic);
    const auto gun = Make<PolygonCollider2D>("gun", kBall, {0, 1});
    // A T shape: being concave, it has to be cut into convex pieces.
    gun->points = {{-0.2f, 0}, {0.2f, 0}, {0.2f, 1}, {0.3f, 1}, {0.3f, 1.3f}, {-0.3f, 1.3f}, {-0.3f, 1}, {-0.2f, 1}};
    gun->Owner().SetParent(tank->Owner());
    // Turns the outline against the tank's body, so the pieces cut for the last step no longer
    // fit.
    const auto turn = [&] { gun->Owner().SetEulerAngles(gun->Owner().EulerAngles() + Vec3(0, 0, 3)); };
    for (int step = 0; step < 3; ++step) {
        turn();
        RunFrames();
    }

    EXPECT_EQ(AllocationsIn([&] {
                  for (int step = 0; step < 10; ++step) {
                      turn();
                      RunFrames();
                  }
              }),
              0u);
    EXPECT_TRUE(Physics2D::Raycast({-2, 1.4f}, {1, 0}, 4));
}

TEST(ConvexPiecesTest, ThePiecesAddUpToTheOutline) {
    const Vec2 clockwiseL[] = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const Vec2 square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    ConvexPieces pieces;
    for (const auto& [outline, area] : {std::pair<std::span<const Vec2>, float>{clockwiseL, 3}, {square, 1}}) {
        // The same object is cut twice, so the second cut has to replace the first, or the square
        // would add up to 4. The 4 here is the most corners a piece may have.
        pieces.Cut(outline, 4);
        float covered = 0;
        for (std::size_t index = 0; index < pieces.Count(); ++index) {
            EXPECT_LE(pieces[index].size(), 4u);
            // The L is given clockwise, yet its pieces have to come out counter-clockwise.
            EXPECT_GT(SignedArea(pieces[index]), 0);
            covered += SignedArea(pieces[index]);
        }
        EXPECT_EQ(covered, area);
    }
}

}  // namespace
}  // namespace engine
