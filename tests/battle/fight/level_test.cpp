#include "battle/battle_test.h"
#include "battle/behaviours/features/feature_setting.h"
#include "battle/behaviours/items/hazards.h"
#include "battle/behaviours/items/pickups.h"
#include "battle/combatants/enemy/enemy_move.h"
#include "battle/core/effects/blast_particle.h"
#include "engine/animation/animator.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/text/world_text.h"

namespace fendrake::Volleron {
namespace {

template <class T>
std::size_t CountOnField() {
    return VolleronScene::Ins()->Owner().Parent()->GetComponentsInChildren<T>().size();
}

void Hit(EnemyBase& ball, int damage) {
    ball.Health->Hit({Ref<CharacterBase>(GameModeBase::Ins()->Tank), ball, damage});
}

TEST_F(BattleTest, ThePointerAloneWinsTheFirstLevel) {
    StartLevel(1);
    Play(90);
    EXPECT_TRUE(Game().IsGameWin());
    EXPECT_FALSE(Game().IsGameFail());
    EXPECT_FLOAT_EQ(Game().Status->Progress(), 1);
    EXPECT_GT(Game().Status->CollectGold, 0);
}

TEST_F(BattleTest, ABallSplitsIntoTwoHalvesAndDiesOnlyOnce) {
    StartSandbox();
    const auto data = BallData(3, 41);
    data->AllowSplit = true;
    EnemyBase& ball = Drop(data);
    Hit(ball, 100);
    Hit(ball, 100);

    ASSERT_EQ(Enemies().size(), 2u);
    EXPECT_EQ(Enemies()[0]->Health->Hp, 20);
    EXPECT_EQ(Enemies()[1]->GetEnemyData()->Level(), 2);
    EXPECT_LT(Enemies()[0]->Move->Velocity.x * Enemies()[1]->Move->Velocity.x, 0);
    EXPECT_EQ(Game().Status->DamageCount, 41);
    EXPECT_EQ(CountOnField<ItemGold>(), 1u);
}

TEST_F(BattleTest, BallsKeepBouncingInsideTheFieldInSlowMotionToo) {
    StartSandbox();
    Tank().Health->SetInvincible(true);
    int bounces = 0;
    for (int size = 1; size <= 4; ++size) {
        Drop(BallData(size, 1000), {size * 2 - 5, 2}).Get<EnemyMove>().GroundBounced += [&] { ++bounces; };
    }
    for (int frame = 0; frame < 3000; ++frame) {
        RunFrames();
        for (const Ref<EnemyBase>& ball : Enemies()) {
            ASSERT_LT(std::abs(ball->Owner().Position().x), 5.2f);
            ASSERT_GT(ball->Owner().Position().y, -5.9f);
        }
    }
    EXPECT_NEAR(Time::Scale(), GeneralSetting::Ins()->UntouchedTimeScale, 0.01f);
    EXPECT_GE(bounces, 18);
}

TEST_F(BattleTest, ABallKillsTheTankAndAReviveShieldsItForAWhile) {
    StartSandbox();
    TestSetting::Ins()->Invincible = false;
    Drop(BallData(2, 1000), {0, -2});
    for (int frame = 0; frame < 300 && Game().GamePhase == GamePhase::Gaming; ++frame) {
        RunFrames();
    }
    ASSERT_EQ(Game().GamePhase, GamePhase::Complete);
    EXPECT_TRUE(Game().IsGameFail());

    Game().StopAllRoutines();
    Game().GameRevive();
    Drop(BallData(2, 1000), {0, -3});
    RunSeconds(2);
    EXPECT_EQ(Game().GamePhase, GamePhase::Gaming);
}

TEST_F(BattleTest, ALevelBeyondTheLastChapterStillStarts) {
    VolleronScene::Ins()->Owner().SetActive(true);
    GameModeBase::GetGameModeBase(GameMode::Level)->GameInit(std::make_shared<LevelData>(400), TankData::OfElement(40));
    EXPECT_EQ(Game().LevelData->Chapter->ChapterID, 5);
    EXPECT_GT(Game().Status->TotalHp, 0);
}

TEST_F(BattleTest, FiftyBattlesLeaveNoObjectsBehind) {
    const auto fight = [this](int battles) {
        for (int battle = 0; battle < battles; ++battle) {
            StartSandbox();
            Hit(Drop(BallData(2, 4)), 4);
            Drop(BallData(3, 400), {0, 2});
            Play(0.6f);
        }
        Leave();
        return Scene::FindComponents<Component>(Search::IncludeInactive).size();
    };
    const std::size_t warm = fight(5);
    EXPECT_LE(fight(45), warm + 10);
}

TEST_F(BattleTest, EveryFeatureRunsUntilItsBallDiesAndLeavesNothingBehind) {
    for (const FeaturePoolData& entry : FeatureSetting::Ins()->EndlessFeatureEnemies) {
        SCOPED_TRACE(entry.data->AssetName());
        StartSandbox();
        EnemyBase& bystander = Drop(BallData(1, 100000), {1, 3});
        const auto data = BallData(entry.data->Level, 5000);
        entry.data->ApplyTo(*data);
        Drop(data);
        Play(9);

        while (Enemies().size() > 1) {
            Hit(*Enemies()[1], 1000000);
            RunFrames(5);
        }
        Input::ReleasePointer();
        RunSeconds(8);
        ASSERT_EQ(Enemies().size(), 1u);
        EXPECT_FALSE(bystander.Health->IsInvincible);
        EXPECT_EQ(bystander.Model->Material->Color.a, 1);
        EXPECT_EQ(bystander.SelfTimeScale, 1);
        EXPECT_EQ(CountOnField<ItemHazard>(), 0u);
        EXPECT_EQ(CountOnField<BlastParticle>() - FxBoard::Ins()->GetComponentsInChildren<BlastParticle>().size(), 0u);
        EXPECT_EQ(Drop(BallData(entry.data->Level, 9)).Model->Scale.Value(), 1);
    }
}

TEST_F(BattleTest, AChainSharesItsHitPointsAndFindsANewHead) {
    StartSandbox();
    const auto data = BallData(1, 103);
    Resources::Load<FeatureEnemyData>("Features/Balls/Chain")->ApplyTo(*data);
    EnemyBase& head = Drop(data);
    RunSeconds(3);
    ASSERT_EQ(Enemies().size(), 5u);
    EXPECT_EQ(Enemies().back()->Health->Hp, 20);
    EXPECT_FALSE(Enemies()[1]->Move->Active);

    Hit(head, 20);
    EXPECT_TRUE(Enemies()[0]->Move->Active);
    EXPECT_FALSE(Enemies()[1]->Move->Active);
}

// A boss writes its hit points on its body as a ball does, short once they reach a thousand.
TEST_F(BattleTest, ABossShowsWhatIsLeftOfItsHitPoints) {
    TestSetting::Ins()->Invincible = true;
    StartLevel(30);
    Ref<EnemyBase> boss;
    for (float played = 0; !boss && played < 20; played += 0.5f) {
        Play(0.5f);
        const auto found = std::ranges::find_if(Enemies(), [](const Ref<EnemyBase>& enemy) { return enemy->IsBoss(); });
        boss = found == Enemies().end() ? Ref<EnemyBase>() : *found;
    }
    ASSERT_TRUE(boss);
    const WorldText& label = *boss->Owner().Find("Renderer/Hp")->GetComponent<WorldText>();
    boss->Health->Hp = 2345;
    RunFrames();
    EXPECT_EQ(label.text, "2.35K");
    Hit(*boss, 2345 - 999);
    RunFrames();
    EXPECT_EQ(label.text, "999");
}

/// What a boss's tree chose to do on its way down: whether it grew furious, and the balls it threw, by their feature.
struct BossBranches {
    int level;
    bool enrages;
    std::set<std::string> throws;
    /// Its first ice ball cannot be hurt until it throws a plain one, so that it finds ice on the field when it asks.
    bool keepsFirstIce = false;
};

void PrintTo(const BossBranches& boss, std::ostream* out) {
    *out << "level " << boss.level;
}

class BossTest : public BattleTest, public testing::WithParamInterface<BossBranches> {};

// Between them the bosses ask every condition: the Jelly its health, the Robot how many are on the field, the Yeti how
// many carry ice (the calm one's ice ball never lasts until it asks again; the furious one's first is kept until it
// does), and the Dragon how many hurry.
TEST_P(BossTest, FallsToTheRecommendedTankAfterTheBranchesItsConditionsChose) {
    TestSetting::Ins()->Invincible = true;
    StartLevel(GetParam().level);
    ASSERT_TRUE(Game().LevelData->IsBossLevel());
    const Ref<AnimationSet> furious = Resources::Load<AnimationSet>("Boss/Enraged");
    BossBranches seen{GetParam().level, false, {}};
    Ref<EnemyBase> keptIce;
    VolleronScene::Ins()->OnEnemySpawn +=
        {this, [&](EnemyBase& ball) {
             const auto& features = ball.GetEnemyData()->Features;
             if (ball.IsBoss()) {
                 return;
             }
             const std::string feature{features.empty() ? "" : features[0]->AssetName()};
             if (GetParam().keepsFirstIce && feature == "Ice" && !seen.throws.contains(feature)) {
                 keptIce = ball;
                 keptIce->Health->IsInvincible = true;
             } else if (keptIce && feature.empty()) {
                 std::exchange(keptIce, nullptr)->Health->IsInvincible = false;
             }
             seen.throws.emplace(feature);
         }};
    for (float played = 0; played < 150 && Game().GamePhase == GamePhase::Gaming; played += 1) {
        Play(1);
        for (const Ref<EnemyBase>& enemy : Enemies()) {
            seen.enrages |= enemy->IsBoss() && enemy->States->Animator->Controller() == furious;
        }
    }
    EXPECT_TRUE(Game().IsGameWin());
    EXPECT_TRUE(Enemies().empty());
    EXPECT_EQ(seen.enrages, GetParam().enrages);
    EXPECT_EQ(seen.throws, GetParam().throws);
}
INSTANTIATE_TEST_SUITE_P(Levels, BossTest,
                         testing::Values(BossBranches{10, true, {""}}, BossBranches{20, true, {""}},
                                         BossBranches{30, false, {""}}, BossBranches{40, false, {""}},
                                         BossBranches{50, false, {""}}, BossBranches{60, false, {""}},
                                         BossBranches{70, true, {"Ice"}}, BossBranches{80, true, {"", "Ice"}, true},
                                         BossBranches{90, true, {"", "Haste"}},
                                         BossBranches{100, true, {"", "Haste"}}));

// A survey to tune the levels by, too long for every run: battle-tests --gtest_also_run_disabled_tests
// --gtest_filter=*Survey*
TEST_F(BattleTest, DISABLED_SurveyOfEveryLevel) {
    int weakerLosses = 0;
    for (int level = 1; level <= 100; ++level) {
        std::string line = fmt::format("level {:3}", level);
        for (const int levelsShort : {0, 4}) {
            TestSetting::Ins()->Invincible = false;
            StartLevel(level, levelsShort);
            const float seconds = Play(240);
            line += fmt::format("   {} {:3.0f} s", Game().IsGameFail() ? "lost" : "won ", seconds);
            EXPECT_EQ(Game().GamePhase, GamePhase::Complete) << line;
            if (levelsShort == 0) {
                EXPECT_TRUE(Game().IsGameWin() && seconds >= 20 && seconds <= 60) << line;
            } else {
                weakerLosses += Game().IsGameFail();
            }
        }
        fmt::print("{}\n", line);
    }
    fmt::print("A tank four levels short lost {} of the 100.\n", weakerLosses);
}

}  // namespace
}  // namespace fendrake::Volleron
