/*
 * Tries ball features in a live sandbox by writing each one as an asset, attaching it to a ball's
 * data and dropping the ball. The tests then step frames and watch what the feature leaves on its
 * owner and on other balls: colour, velocity, size, hit points and buffs. Some of them need full
 * speed and therefore hold a finger down, while the dive relies on the slow time of an untouched
 * field.
 */
#include "battle/battle_test.h"
#include "battle/behaviours/buffs/character_buff.h"
#include "battle/behaviours/features/feature_setting.h"
#include "battle/behaviours/items/hazards.h"
#include "battle/behaviours/tasks/line_manager.h"
#include "battle/combatants/enemy/enemy_model.h"
#include "battle/combatants/parts/character_parts.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/core/battle_pools.h"
#include "battle/core/effects/fx_board.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"

namespace fendrake::Volleron {
namespace {

class FeaturesTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartSandbox();
    }

    /// A ball of `hp` that carries the feature written as `feature`.
    EnemyBase& Featured(std::string_view name, std::string_view feature, int hp = 1000, Vec2 position = {3, 3}) {
        // Two assets are needed: the feature itself, and ball data that refers to it by path. Both
        // are named after `name`, so each feature in a test needs a name of its own.
        WriteAsset(fmt::format("Tests/Features/{}.xml", name), feature);
        WriteAsset(fmt::format("Tests/Balls/{}.xml", name),
                   fmt::format(R"(<FeatureEnemyData Features="Tests/Features/{}" Level="2"/>)", name));
        const auto data = BallData(2, hp);
        Resources::Load<FeatureEnemyData>(fmt::format("Tests/Balls/{}", name))->ApplyTo(*data);
        return Drop(data, position);
    }

    /// Full speed, with the tank's guns at rest.
    void HoldFireAtFullSpeed() {
        // The finger that brings full speed also makes the tank fire, so the guns are stopped only
        // after it is down.
        HoldFinger();
        Tank().Attack->AttackEnd();
    }
};

// A feature that is not copied for each ball outlives the field that was cleared under it, and starts afresh.
TEST_F(FeaturesTest, AFadeThatOutlivedItsFieldLeavesNoFadingBehindOnTheNext) {
    const auto fader = [this] {
        return &Featured("Fader", R"(<TransparentFeature Type="Transparent" NeedInstantiate="false" ChangeSelf="false"
            Mode="Time" AlphaMin="0.2" GradientTime="0.1" TransparentTime="0.3" SolidTime="0.3"/>)");
    };
    // This ball has no feature; it is the one that the fader's feature makes transparent.
    const auto faded = [] { return &Drop(BallData(1, 1000), {-3, 3}); };
    const Ref<EnemyBase> first = faded();
    fader();
    RunSeconds(0.5f);
    ASSERT_LT(first->Model->Material->Color.a, 1);

    // Clears the field while the fade is still under way, so the feature loses its ball without
    // the ball having died.
    StartSandbox();
    const Ref<EnemyBase> again = faded();
    // Only the same pooled object could still carry fading from the field before, so another ball
    // would make the test pointless.
    ASSERT_EQ(again, first) << "the pool should hand the same ball back";
    EnemyBase& owner = *fader();
    RunSeconds(0.5f);
    ASSERT_LT(again->Model->Material->Color.a, 1);
    // With the owner gone, nothing may hold the other ball's alpha down. The smallest value over
    // 90 frames is kept, so even a dip of a single frame is caught.
    owner.Health->DieNoSplit();
    float least = 1;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        least = std::min(least, again->Model->Material->Color.a);
    }
    EXPECT_EQ(least, 1);
}

TEST_F(FeaturesTest, TheFirstInLineLeadsOffAtTheLostHeadsPaceEvenIfItLedAlready) {
    EnemyBase& head = Featured("Chain", R"(<ChainStyleFeature Type="ChainStyle" FollowCount="2" FollowDistance="1"
                                               RepairSpeed="1" AllowSplit="true"/>)",
                               90);
    RunSeconds(3);
    ASSERT_EQ(Enemies().size(), 3u);
    EnemyBase& middle = *Enemies()[1];
    EnemyBase& last = *Enemies()[2];
    // A hit for all its remaining hit points kills the middle ball and splits the chain, leaving
    // the head alone and the last ball leading.
    middle.Health->Hit({Ref<CharacterBase>(Tank()), middle, middle.Health->Hp});
    ASSERT_TRUE(last.Move->Active) << "the last should lead a chain of its own";

    // An unusual velocity, so that finding it on the last ball shows it was handed over when the
    // head died.
    head.Move->Velocity = {1.5f, 2.5f, 0};
    head.Health->Hit({Ref<CharacterBase>(Tank()), head, head.Health->Hp});
    EXPECT_EQ(last.Move->Velocity, Vec3(1.5f, 2.5f, 0));
}

TEST_F(FeaturesTest, AMeteoriteBallHangsOnceMoreWhenItCanPayNoMoreAndItsStonesLieWhereTheyFell) {
    HoldFireAtFullSpeed();
    // A stone costs 40 of its 100: it pays for two series of one, then cannot pay.
    EnemyBase& ball = Featured("Meteor", R"(<MeteoriteFeature Type="Meteorite" StayIntervial="0.2" StayAir="0.2"
        SpawnAreaSize="1 1" SpawnNumber="1" SpawnIntervialMin="0.1" SpawnIntervialMax="0.1" SpawnHpRate="0.4"
        Bullet="Item/Item_Meteorite" Time="0.5" FxSubHp="Buffs/Fx/Burning" StartScale="1" EndScale="1.1"
        ScaleTime="0.1"><RushShakeArgs PowerPos="0.04 0.04 0" ShakeRot="false" Count="4"/></MeteoriteFeature>)",
                               100);
    int hangs = 0;
    bool moving = true;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        RunFrames();
        // Counts the change from moving to hanging, not the frames spent hanging.
        if (moving && !ball.Move->Active) {
            ++hangs;
        }
        moving = ball.Move->Active;
    }
    // Two stones take the ball from 100 to 60 to 20. The third hang finds 20, less than the 40 a
    // stone costs, so it drops nothing but is still counted.
    EXPECT_EQ(ball.Health->Hp, 20);
    EXPECT_EQ(hangs, 3);

    ItemBullet& stone = *GamePool->Spawn<ItemBullet>(Resources::Load<SceneObject>("Item/Item_Meteorite"),
                                                     VolleronScene::Ins()->GameTrans);
    stone.Owner().SetPosition({-3, 3, 0});
    // The flight takes 0.2 seconds, so after a whole second the stone has long landed and must
    // still be lying there.
    stone.Move({-3, 0, 0}, 0.2f);
    RunSeconds(1);
    EXPECT_TRUE(stone.Owner().IsActive());
    EXPECT_EQ(stone.Owner().Position(), Vec3(-3, 0, 0));
}

TEST_F(FeaturesTest, ALowBallSwellsAfreshAtEachCrossingAndChangesTheOthersNewestFirst) {
    HoldFireAtFullSpeed();
    EnemyBase& ball = Featured("Swell", R"(<ChangeSizeFeature Type="ChangeSize" Mode="Height" Height="0"
                                               SizeToByHeight="2"/>)");
    // The ball is held still, so that it crosses the height of 0 only when the test places it on
    // the other side.
    ball.Move->Active = false;
    RunFrames(2);
    const SceneObject& body = *ball.Get<EnemyModel>().ColliderTrans;
    ball.Owner().SetPosition({3, -1, 0});
    RunFrames(12);
    // After 12 frames the growth from 1 to 2 must still be under way, or the next crossing would
    // not interrupt it.
    ASSERT_GT(body.LocalScale().x, 1.2f);
    ASSERT_LT(body.LocalScale().x, 1.8f);
    ball.Owner().SetPosition({3, 1, 0});
    RunFrames();
    // The way back starts from the full size 2, not from the size reached so far, and loses 1 in
    // 0.4 seconds. A frame of 0.02 seconds would give 1.95.
    EXPECT_NEAR(body.LocalScale().x, 2 - Time::Delta() / 0.4f, 1e-3f);

    // Each clip holds one key on a target called None. Only the names matter, as the test asks
    // which clip is current.
    std::string clips;
    for (const char* state : {"Idel", "EnemyZoom", "EnemyZoomOut", "ss", "Reset"}) {
        clips += fmt::format(R"(<Clip name="{}"><Track target="None" channel="X" keys="0: 0"/></Clip>)", state);
    }
    WriteAsset("Tests/Swelling.xml", fmt::format("<AnimationSet>{}</AnimationSet>", clips));
    EnemyBase& acted = Featured("ActedSwell", R"(<ChangeSizeFeature Type="ChangeSize" Mode="Height" Height="0"
                                                    SizeToByHeight="2" animationClip="Tests/Swelling"/>)",
                                1000, {-3, 3});
    acted.Move->Active = false;
    RunFrames(2);
    acted.Owner().SetPosition({-3, -1, 0});
    RunFrames();
    EXPECT_EQ(acted.States->Animator->CurrentClip()->name, "ss");
    acted.Owner().SetPosition({-3, 1, 0});
    RunFrames();
    EXPECT_EQ(acted.States->Animator->CurrentClip()->name, "EnemyZoomOut");

    EnemyBase& older = Drop(BallData(2, 1000), {-3, 3});
    EnemyBase& newer = Drop(BallData(2, 1000), {-1, 3});
    WriteAsset("Tests/Features/Shared.xml", R"(<ChangeStateFeature Type="ChangeOtherWithInvinable" ChangeWithBuff="true"
                                                   Buff="Buffs/Enemy/Armour"/>)");
    WriteAsset("Tests/Balls/Shared.xml", R"(<FeatureEnemyData Features="Tests/Features/Shared" Level="2"/>)");
    const auto data = BallData(2, 1000);
    Resources::Load<FeatureEnemyData>("Tests/Balls/Shared")->ApplyTo(*data);
    // Spawned without Drop, because the listeners below must be in place before Launch sets the
    // feature going.
    EnemyBase& sharer = *VolleronScene::Ins()->SpawnEnemy(data);
    std::vector<const EnemyBase*> changed;
    for (EnemyBase* enemy : {&ball, &older, &newer, &sharer}) {
        enemy->Buff->OnBuffAdded += {this, [&changed, enemy](BuffBase&) { changed.push_back(enemy); }};
    }
    sharer.Launch({1, 3}, {});
    RunFrames(2);
    // The owner comes first, then the others from the newest to the oldest. The ball called
    // `acted` is changed unseen, as it has no listener.
    EXPECT_THAT(changed, testing::ElementsAre(&sharer, &newer, &older, &ball));
}

TEST_F(FeaturesTest, ADiveTakesThePhysicsStepOfItsMomentAndMarksTheGroundBeforeTheTank) {
    const auto data = BallData(2, 1000);
    data->SpawnType = EnemySpawnType::BehaviourSpawn;
    WriteAsset("Tests/Features/Dive.xml", R"(<TrackFeature Type="Track" TrackSpeed="420 420" TipDuration="0.2">
        <TipShakeArgs PowerPos="0.08 0 0" ShakeRot="false" Count="4"/></TrackFeature>)");
    WriteAsset("Tests/Balls/Dive.xml", R"(<FeatureEnemyData Features="Tests/Features/Dive" Level="2"/>)");
    Resources::Load<FeatureEnemyData>("Tests/Balls/Dive")->ApplyTo(*data);
    EnemyBase& ball = Drop(data);
    ball.Move->Active = false;

    // Gives the first line drawn within 10 frames, or an empty reference, which the assertion
    // below catches before it is used.
    const Ref<LineManager> line = [this] {
        for (int frame = 0; frame < 10; ++frame) {
            RunFrames();
            for (const Ref<LineManager>& drawn : FxBoard::Ins()->Owner().GetComponentsInChildren<LineManager>()) {
                return drawn;
            }
        }
        return Ref<LineManager>();
    }();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Line->points.back().z, Tank().Owner().Position().z - 0.5f);

    // The feature switches the ball's movement on again when the dive begins, so this waits for
    // the moment at which the velocity is set.
    for (int frame = 0; frame < 120 && !ball.Move->Active; ++frame) {
        RunFrames();
    }
    ASSERT_TRUE(ball.Move->Active);
    // Untouched, the field runs slowly, and its physics step with it.
    ASSERT_LT(Time::FixedDelta(), GeneralSetting::Ins()->FixedDeltaTime * 0.9f);
    // The speed is 420 times the current physics step: a step of 0.01 would give 4.2, with 0.63
    // allowed either way.
    EXPECT_NEAR(glm::length(Vec2(ball.Move->Velocity)), 420 * Time::FixedDelta(), 0.15f * 420 * Time::FixedDelta());
}

}  // namespace
}  // namespace fendrake::Volleron
