/*
 * Drops balls and bosses onto a sandbox field, then hits them, lifts them or hands them contacts,
 * and reads the outcome from their health, move and model parts. ContactWith picks a real collider
 * of the field for such a contact, so a test can call the model's collision handlers directly
 * instead of waiting for the physics. StillBoss gives a boss a tree with nothing to do, so that
 * movement seen in a boss test comes from the test. Frames are run between setting up and checking
 * wherever an enemy reacts only from its second frame.
 */
#include "battle/battle_test.h"
#include "battle/combatants/enemy/enemy_model.h"
#include "battle/combatants/enemy/enemy_move.h"
#include "battle/core/effects/fx_board.h"
#include "battle/core/settings/asset_data.h"
#include "engine/assets/resources.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/text/world_text.h"

namespace fendrake::Volleron {
namespace {

/// A contact with a collider of the field on that layer, as the physics would report it: on the right of the field
/// for `side` 1, on the left for -1, anywhere for 0.
Collision2D ContactWith(LayerMask layer, float side = 0) {
    // The search starts one level above the scene's own object, so colliders that stand beside it
    // are found as well.
    for (const Ref<Collider2D>& collider :
         VolleronScene::Ins()->Owner().Parent()->GetComponentsInChildren<Collider2D>()) {
        const Vec2 centre = collider->Bounds().Center();
        // The product tests the side: a centre at x = 4 gives -4 for side -1 and is refused, while
        // side 0 makes it 0 and lets the collider through. A centre at exactly 0 passes for both
        // sides.
        if (layer.Contains(collider->Owner().GetLayer()) && centre.x * side >= 0) {
            return {.collider = collider, .point = centre};
        }
    }
    // Throwing ends the calling test here, before a contact without a collider can reach a
    // handler.
    throw std::logic_error("the field has no such collider");
}

Collision2D GroundContact() {
    return ContactWith(LayerSetting::Ins()->Ground);
}

class BossTest : public BattleTest {
protected:
    /// The boss of level 10 on an empty field, standing still but for what moves it from outside.
    EnemyBase& StillBoss() {
        StartSandbox();
        // A sequence without children gives the boss nothing to do. The asset has to be written
        // before the load below asks for it.
        WriteAsset("Battle/Trees/Still.xml", "<BehaviourAsset><root><Sequence/></root></BehaviourAsset>");
        return SpawnBoss(Resources::Load<BehaviourAsset>("Battle/Trees/Still"));
    }
};

/// The effects of that template that are playing now.
std::vector<Ref<SceneObject>> Playing(const SceneObject& effect) {
    std::vector<Ref<SceneObject>> playing;
    for (const auto& child : FxBoard::Ins()->Owner().ChildList()) {
        // The added space keeps out templates whose names merely begin alike: for "Burst" a child
        // "Burst 1" counts, but "BurstBig 1" does not.
        if (child->IsActive() && child->Name().starts_with(effect.Name() + " ")) {
            playing.emplace_back(*child);
        }
    }
    return playing;
}

// The texts come in the order of the search, so two results can be compared as whole lists.
std::vector<std::string> Labels(const SceneObject& object) {
    std::vector<std::string> texts;
    for (const Ref<WorldText>& text : object.GetComponentsInChildren<WorldText>()) {
        texts.push_back(text->text);
    }
    return texts;
}

TEST_F(BattleTest, ABallBurstsInTheColoursOfItsEffect) {
    StartSandbox();
    EnemyBase& ball = Drop(BallData(2, 5000));
    RunFrames(10);
    // The ball must not be white, or a burst multiplied by the ball's colour would look the same
    // as an untouched one.
    ASSERT_NE(ball.Model->Material->Color, Color::White());
    const Ref<SceneObject> burst = FxSetting::Ins()->EnemyDespawn->Get(ball);
    // Bursts of this template may be playing already, so the test counts the difference and not
    // the total.
    const std::size_t before = Playing(*burst).size();
    // A hit for exactly the remaining hit points kills the ball within this call, and the burst is
    // looked for without running another frame.
    ball.Health->Hit({Ref<CharacterBase>(Game().Tank), ball, ball.Health->Hp});
    const std::vector<Ref<SceneObject>> playing = Playing(*burst);
    ASSERT_EQ(playing.size(), before + 1);
    const std::vector<Ref<ParticleSystem>> authored = burst->GetComponentsInChildren<ParticleSystem>();
    const std::vector<Ref<ParticleSystem>> shown = playing.back()->GetComponentsInChildren<ParticleSystem>();
    // The loop below uses one index for both lists, so their sizes have to agree first.
    ASSERT_EQ(shown.size(), authored.size());
    for (std::size_t index = 0; index < shown.size(); ++index) {
        EXPECT_EQ(shown[index]->color, authored[index]->color) << index;
        EXPECT_EQ(shown[index]->colors, authored[index]->colors) << index;
    }
}

// The model comes straight from its template and is not set up as an enemy, so the answer has to
// be yes without data to consult.
TEST_F(BattleTest, AModelWithoutEnemyDataFollowsItsHitPointsInColour) {
    const Ref<SceneObject> bare = Instantiate(*Resources::Load<SceneObject>("Enemy/Enemy_01_Default_A"));
    EXPECT_TRUE(bare->GetComponent<EnemyModel>()->EnableChangeColor());
    Destroy(*bare);
}

TEST_F(BossTest, ABossCanBePushedFromItsSecondFrameAndKeepsItsLookWhenHit) {
    EnemyBase& boss = StillBoss();
    ASSERT_TRUE(boss.IsBoss());
    // Held by reference, so the checks after the frames see the body as it has become.
    const Rigidbody2D& body = *boss.Model->Rigidbody;
    EXPECT_EQ(body.bodyType, BodyType::Kinematic);
    RunFrames(2);
    EXPECT_EQ(body.bodyType, BodyType::Dynamic);
    // A dynamic body would fall under gravity; with a scale of 0 it can be pushed and still hangs
    // where it is.
    EXPECT_EQ(body.gravityScale, 0);

    // Taken before the first hit, so a text that follows the hit points would differ after five
    // hits of 10.
    const std::vector<std::string> labels = Labels(boss.Owner());
    for (int hit = 0; hit < 5; ++hit) {
        boss.Health->Hit({Ref<CharacterBase>(Game().Tank), boss, 10});
        RunFrames(5);
    }
    EXPECT_EQ(boss.Model->Material->Color, Color::White());
    EXPECT_EQ(Labels(boss.Owner()), labels);
}

// A boss stands still but for its tree, and a lift still raises it.
TEST_F(BossTest, ARepulseLiftsABossToo) {
    EnemyBase& boss = StillBoss();
    ASSERT_TRUE(boss.IsBoss());
    Play(0.2f);

    const float start = boss.Owner().Position().y;
    boss.Move.As<EnemyMove>()->Repulse(1.5f);
    // The extra 0.2 seconds carry the play past the end of the lift, so the height read next is
    // the final one and not a point on the way.
    Play(GeneralSetting::Ins()->RepulseIntervialTime + 0.2f);
    EXPECT_NEAR(boss.Owner().Position().y, start + 1.5f, 1e-3f);
}

// The score takes a hit once the ball has taken it, and died of it.
TEST_F(BattleTest, ABallThatDiesOfAHitIsScoredAfterItsDeath) {
    StartSandbox();
    EnemyBase& ball = Drop(BallData(1, 5));
    // A value that no score is expected to have: if the death handler does not run, the comparison
    // with the earlier score fails.
    std::int64_t scoreAtDeath = -1;
    ball.Health->OnDie += [&scoreAtDeath](CharacterBase&) { scoreAtDeath = GameModeBase::Ins()->Status->Score(); };
    const std::int64_t before = Game().Status->Score();
    // The handler runs inside this call. Starting from a score of 0, it has to read 0 at the
    // death, and the score is 5 once the call returns.
    ball.Health->Hit({Ref<CharacterBase>(Game().Tank), ball, 5});
    EXPECT_EQ(scoreAtDeath, before);
    EXPECT_EQ(Game().Status->Score(), before + 5);
}

TEST_F(BattleTest, ABallHearsItsContactsFromItsSecondFrameUntilItLeaves) {
    StartSandbox();
    const Collision2D ground = GroundContact();
    EnemyBase& ball = Drop(BallData(2, 50), {1, 2});
    // The vertical speed that a bounce gives this ball, used below to tell whether a contact was
    // heard.
    const float bounce = ball.MoveParam().Velocity.y;
    ball.Model->CollisionEntered(ground);
    EXPECT_NE(ball.Move->Velocity.y, bounce);

    RunFrames();
    ball.Model->CollisionEntered(ground);
    EXPECT_EQ(ball.Move->Velocity.y, bounce);

    ball.Health->DieNoSplit();
    // The speed is cleared so that a contact still heard after the death would show as a bounce
    // speed in place of 0.
    ball.Move->Velocity = {};
    ball.Model->CollisionEntered(ground);
    EXPECT_EQ(ball.Move->Velocity.y, 0);
}

// At a wall a ball reverses its run, whichever way it was going, and spins away from the wall, on every step of the
// contact. A lasting contact with the ground does nothing: only a landing bounces.
TEST_F(BattleTest, ABallReversesAtAWallOnEveryStepOfTheContactAndBouncesOnlyAsItLands) {
    StartSandbox();
    EnemyBase& ball = Drop(BallData(2, 50), {0, 2});
    RunFrames();
    auto& move = ball.Get<EnemyMove>();
    const EnemyMoveParam& param = ball.MoveParam();
    const float run = param.Velocity.x;
    struct Case {
        float wall;
        float before;
        float after;
    };
    for (const bool lasting : {false, true}) {
        // The new direction depends on the old speed and not on the wall: 1 turns into -run at
        // either wall, and -1 into run. A ball at rest also gets run. The size of the old speed is
        // dropped, since 1 comes back as the ball's own run.
        for (const Case& turn : {Case{1, 1, -run}, {1, -1, run}, {1, 0, run}, {-1, -1, run}, {-1, 1, -run}}) {
            SCOPED_TRACE(fmt::format("{} wall, {} at {}", turn.wall, lasting ? "staying" : "touching", turn.before));
            move.Velocity = {turn.before, 0, 0};
            // Cleared for each case, so a spin left from the previous case cannot satisfy the
            // range below.
            move.RotateVelocity = 0;
            const Collision2D wall = ContactWith(LayerSetting::Ins()->Wall, turn.wall);
            lasting ? ball.Model->CollisionStayed(wall) : ball.Model->CollisionEntered(wall);
            EXPECT_EQ(move.Velocity.x, turn.after);
            // Multiplying by the side folds both walls into one range: at the right wall the spin
            // lies from RotateMin to RotateMax, at the left wall from -RotateMax to -RotateMin.
            EXPECT_GE(move.RotateVelocity * turn.wall, param.RotateMin);
            EXPECT_LE(move.RotateVelocity * turn.wall, param.RotateMax);
        }
    }

    int bounces = 0;
    move.GroundBounced += [&bounces] { ++bounces; };
    move.IsMoving = true;
    // A falling speed of -1 shows which contact acts: the staying one must leave it alone, the
    // entering one replaces it with the bounce speed. The count covers both calls, so a bounce on
    // the first would make it 2.
    move.Velocity = {run, -1, 0};
    ball.Model->CollisionStayed(GroundContact());
    EXPECT_EQ(move.Velocity.y, -1);
    ball.Model->CollisionEntered(GroundContact());
    EXPECT_EQ(move.Velocity.y, param.Velocity.y);
    EXPECT_EQ(bounces, 1);
}

}  // namespace
}  // namespace fendrake::Volleron
