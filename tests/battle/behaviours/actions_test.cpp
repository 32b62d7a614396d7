/*
 * Runs single behaviour tasks from small trees written as assets, and compares what they do with
 * values worked out beside them. The tasks are carried out by a ball whose own movement is off, or
 * by a boss, in a sandbox without other enemies. Time and random numbers are shared by the whole
 * engine, so the order of frames, seeds and draws is part of each test.
 */
#include "battle/battle_test.h"
#include "battle/behaviours/tasks/rush_action.h"
#include "battle/combatants/parts/character_parts.h"
#include "engine/assets/resources.h"
#include "engine/behaviour/behaviour_tree.h"
#include "framework/core/maths/rand_util.h"
#include "framework/core/scene/screen_space.h"

namespace fendrake::Volleron {
namespace {

class ActionsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartSandbox();
    }

    /// A ball that stands still at `position` and does nothing but the tasks of `root`.
    EnemyBase& Perform(std::string_view name, std::string_view root, Vec2 position = {3, 3}) {
        const std::string path = fmt::format("Tests/Trees/{}", name);
        WriteAsset(path + ".xml", fmt::format("<BehaviourAsset><root>{}</root></BehaviourAsset>", root));
        EnemyBase& ball = Drop(BallData(2, 1000), position);
        // With its own movement off, the ball is moved by the tree alone.
        ball.Move->Active = false;
        ball.Owner().GetOrAddComponent<BehaviourTree>()->Restart(Resources::Load<BehaviourAsset>(path));
        return ball;
    }
};

TEST_F(ActionsTest, ARushKeepsToTheSmoothedFrameTime) {
    EnemyBase& ball = Perform("Rush", R"(<RushAction Mode="Point" To="0.5 0.5" Duration="2"/>)");
    const Vec2 from = ball.Owner().Position();
    const Vec2 to = Zanvo::ScreenSpace::ScreenToWorldByZeroOne({0.5f, 0.5f});
    RunFrames();
    // Time slows from here on, and the smoothed frame time lags behind.
    Time::SetScale(1);
    // The sums start after the frame that began the rush, which adds nothing to the distance
    // covered.
    float smoothed = 0;
    float plain = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        smoothed += Time::SmoothDelta();
        plain += Time::Delta();
    }
    // If both clocks agreed, the check below could not tell which of them the rush follows.
    ASSERT_GT(std::abs(smoothed - plain), 0.01f);
    // The share of the way covered equals smoothed time over the Duration of 2: half a second
    // gives a quarter of the way.
    EXPECT_NEAR(glm::distance(Vec2(ball.Owner().Position()), from) / glm::distance(to, from), smoothed / 2, 1e-3f);
}

// As a tree or a log writes them.
TEST_F(ActionsTest, ARushsPhasesAreNumberedTipRushDrawLineEnd) {
    const std::string_view names[] = {"Tip", "Rush", "DrawLine", "End"};
    for (int number = 0; number < 4; ++number) {
        EXPECT_EQ(EnumName(static_cast<RushAction::RushPhase>(number)), names[number]);
    }
}

// However it has been moved since it was placed, a boss is born from its entry point.
TEST_F(ActionsTest, ABossIsBornFromItsEntryPoint) {
    // The long duration keeps the boss within 0.05 of its start after two frames.
    WriteAsset("Tests/Trees/Born.xml", R"(<BehaviourAsset><root>
        <BirthAction BossBirthTargetPos="0.5 0.3" Duration="100"/>
    </root></BehaviourAsset>)");
    EnemyBase& boss = SpawnBoss(Resources::Load<BehaviourAsset>("Tests/Trees/Born"));
    boss.Owner().SetPosition({-3, -2, boss.Owner().Position().z});
    RunFrames(2);
    const Vec2 entry = VolleronScene::Ins()->BossSpwanPos->Position();
    EXPECT_LT(glm::distance(Vec2(boss.Owner().Position()), entry), 0.05f);
}

TEST_F(ActionsTest, ASpawnedBallsLevelIsDrawnEvenWhenItsDataGivesOne) {
    WriteAsset("Tests/Middling.xml", R"(<FeatureEnemyData Level="2" EnableChangeColor="true" AllowSplit="true"/>)");
    constexpr int kSeed = 11;
    Zanvo::RandUtil::SetRandSeed(kSeed);
    Perform("Spawn", R"(<Sequence>
        <SpawnEnemyAction HpMin="1" HpMax="1000000" LevelMin="1" LevelMax="4" MaxExistNumber="10" Data="Tests/Middling"/>
        <SpawnEnemyAction HpMin="1" HpMax="1000000" LevelMin="1" LevelMax="4" MaxExistNumber="10"/>
        <IdleAction Duration="100"/>
    </Sequence>)");
    for (int frame = 0; frame < 10 && Enemies().size() < 3; ++frame) {
        RunFrames();
    }
    ASSERT_EQ(Enemies().size(), 3u);

    // Replays the draws from the same seed. Each spawn draws hit points, then a level, with an
    // upper bound one above the largest value, so 1 to 4 is drawn as (1, 5).
    Zanvo::RandUtil::SetRandSeed(kSeed);
    const int firstHp = Zanvo::RandUtil::RandInt(1, 1000001);
    // The result is dropped because the data's level 2 wins, but the draw must be made, or the
    // second ball's hit points would not match.
    Zanvo::RandUtil::RandInt(1, 5);
    const int secondHp = Zanvo::RandUtil::RandInt(1, 1000001);
    EXPECT_EQ(Enemies()[1]->Health->Hp, firstHp);
    EXPECT_EQ(Enemies()[1]->GetEnemyData()->Level(), 2);
    EXPECT_EQ(Enemies()[2]->Health->Hp, secondHp);
}

}  // namespace
}  // namespace fendrake::Volleron
