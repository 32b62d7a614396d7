#include "battle/battle_test.h"
#include "battle/behaviours/features/feature_setting.h"
#include "battle/behaviours/items/hazards.h"
#include "battle/behaviours/items/pickups.h"
#include "battle/behaviours/tasks/enemy_conditions.h"
#include "battle/combatants/enemy/enemy_move.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/core/effects/blast_particle.h"
#include "battle/core/settings/chapter_setting.h"
#include "engine/animation/animator.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/platform/input.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene.h"
#include "framework/core/maths/rand_util.h"

namespace fendrake::Volleron {
namespace {

template <class T>
std::size_t CountOnField() {
    return VolleronScene::Ins()->Owner().Parent()->GetComponentsInChildren<T>().size();
}

void Hit(EnemyBase& ball, int damage) {
    ball.Health->Hit({Ref<CharacterBase>(GameModeBase::Ins()->Tank), ball, damage});
}

// A new player's tank wins the first level whatever the draws.
TEST_F(BattleTest, ThePointerAloneWinsTheFirstLevel) {
    int wins = 0;
    for (int seed = 1; seed <= 90; ++seed) {
        Zanvo::RandUtil::SetRandSeed(seed);
        StartLevel(1);
        Play(90);
        EXPECT_NE(Game().IsGameWin(), Game().IsGameFail());
        if (Game().IsGameWin()) {
            ++wins;
            EXPECT_FLOAT_EQ(Game().Status->Progress(), 1);
            EXPECT_GT(Game().Status->CollectGold, 0);
        }
    }
    // Nine in ten or better: about 95 in a hundred over many seeds, which in any thirty can come out below 27.
    EXPECT_GE(wins, 81);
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

// Each of the tank's six pieces stops a ball, and a ball that meets two pieces at once costs one point of shield. A
// side gun that is off is out of play.
TEST_F(BattleTest, EveryPieceOfTheTankTakesABallsHitOnce) {
    StartSandbox();
    TestSetting::Ins()->Invincible = false;
    Tank().Health->ShieldHp = 10;
    const TankModel& model = Tank().Get<TankModel>();
    std::set<std::string> met;
    const auto drop = [&](const SceneObject& piece) {
        met.clear();
        // A ball hears its contacts from its second frame on, so it comes in from above.
        const Vec2 centre = piece.GetComponent<Collider2D>()->Bounds().Center();
        EnemyBase& ball = Drop(BallData(1, 1000), {centre.x, 4});
        RunFrames();
        ball.Launch(centre, {});
        ball.Model->CollisionEntered +=
            [&met](const Collision2D& contact) { met.insert(contact.collider->Owner().Name()); };
        RunFrames(2);
        Hit(ball, 1000);
        // The next ball may be this one again, and one ball hits only once in half a second.
        for (const float since = Time::Elapsed(); Time::Elapsed() < since + 0.5f;) {
            RunFrames();
        }
    };
    drop(*model.SubWeapon1);
    EXPECT_FALSE(met.contains("SubWeapon_1"));

    Tank().Attack->SetSubWeapon(true, 2);
    for (const Ref<SceneObject>& piece : model.Transforms) {
        SCOPED_TRACE(piece->Name());
        const int shield = Tank().Health->ShieldHp;
        drop(*piece);
        EXPECT_TRUE(met.contains(piece->Name()));
        EXPECT_GE(
            std::ranges::count_if(model.Transforms, [&](const auto& other) { return met.contains(other->Name()); }), 2)
            << "it should meet another piece too";
        EXPECT_EQ(Tank().Health->ShieldHp, shield - 1);
    }
    EXPECT_TRUE(Tank().Health->IsAlive());
}

// Every battle reads its level's row of the test table, and says so when there is none.
TEST_F(BattleTest, ALevelBeyondTheLastChapterStillStarts) {
    LogRecorder log;
    VolleronScene::Ins()->Owner().SetActive(true);
    GameModeBase::GetGameModeBase(GameMode::Level)->GameInit(std::make_shared<LevelData>(400), TankData::OfElement(40));
    EXPECT_EQ(Game().LevelData->Chapter->ChapterID, 5);
    EXPECT_GT(Game().Status->TotalHp, 0);
    EXPECT_FALSE(Game().Status->LevelCfg);
    EXPECT_THAT(log.lines, testing::Contains("Level Cfg Load Fail!"));

    log.lines.clear();
    StartLevel(5);
    EXPECT_TRUE(Game().Status->LevelCfg);
    EXPECT_THAT(log.lines, testing::Not(testing::Contains("Level Cfg Load Fail!")));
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

/// Stands in for a leaf of a boss's tree, and notes that it started and what it gave.
class LeafProbe : public CompositeTask {
public:
    static void Describe(Type<LeafProbe>& type) { type.Extends<CompositeTask>().Field("Leaf", &LeafProbe::Leaf); }

    /// Each leaf by its place in the tree, with the results that it has given.
    static std::map<std::string, std::set<TaskStatus>>& Seen() {
        static std::map<std::string, std::set<TaskStatus>> seen;
        return seen;
    }

    /// Puts a probe round every leaf below `composite`, and lists the places of the leaves.
    static void Wrap(CompositeTask& composite, const std::string& place, std::map<std::string, bool>& leaves) {
        for (std::size_t index = 0; index < composite.children.size(); ++index) {
            std::shared_ptr<BehaviourTask>& child = composite.children[index];
            const std::string below = fmt::format("{}/{}{}", place, ClassOf(*child).name, index);
            if (const auto inner = std::dynamic_pointer_cast<CompositeTask>(child)) {
                Wrap(*inner, below, leaves);
                continue;
            }
            leaves[below] = dynamic_cast<const ComparingCondition*>(child.get()) != nullptr;
            const auto probe = std::make_shared<LeafProbe>();
            probe->Leaf = below;
            probe->children = {std::exchange(child, probe)};
        }
    }

    std::string Leaf;

private:
    void OnStart() override {
        Seen()[Leaf];
        executed = false;
    }
    int CurrentChildIndex() const override { return 0; }
    bool CanExecute() const override { return !executed; }
    void OnChildExecuted(TaskStatus status) override {
        executed = true;
        Seen()[Leaf].insert(status);
    }

    bool executed = false;
};

class BossTest : public BattleTest, public testing::WithParamInterface<int> {
protected:
    void Prepare(TypeRegistry& registry) override {
        BattleTest::Prepare(registry);
        registry.Add<LeafProbe>();
    }
};

// An ordinary fight with the recommended tank takes every branch of the boss's tree: each leaf runs, and each
// condition both holds and fails.
TEST_P(BossTest, FallsToTheRecommendedTankAfterEveryBranchOfItsTree) {
    const int level = GetParam();
    std::map<std::string, bool> leaves;
    LeafProbe::Seen().clear();
    LeafProbe::Wrap(dynamic_cast<CompositeTask&>(*LevelSetting::Ins()->BossOf(level)->Behavior->root), "", leaves);
    TestSetting::Ins()->Invincible = true;
    StartLevel(level);
    ASSERT_TRUE(Game().LevelData->IsBossLevel());
    Play(150);
    EXPECT_TRUE(Game().IsGameWin());
    EXPECT_TRUE(Enemies().empty());
    for (const auto& [leaf, isCondition] : leaves) {
        const auto seen = LeafProbe::Seen().find(leaf);
        ASSERT_TRUE(seen != LeafProbe::Seen().end()) << leaf << " never ran";
        if (isCondition) {
            EXPECT_TRUE(seen->second.contains(TaskStatus::Success)) << leaf << " never held";
            EXPECT_TRUE(seen->second.contains(TaskStatus::Failure)) << leaf << " never failed";
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Levels, BossTest, testing::Range(10, 101, 10));

TEST_F(BattleTest, BetweenThemTheBossesUseEveryActionAndCondition) {
    std::set<std::string> unused;
    for (const ClassType* type : TypeRegistry::Current().Subclasses(typeid(BehaviourCondition))) {
        unused.insert(type->name);
    }
    // The bouncing of an ordinary ball, which a boss does not do.
    unused.erase("NromalEnemyMoveAction");
    const auto strike = [&](const auto& self, const BehaviourTask& task) -> void {
        unused.erase(ClassOf(task).name);
        if (const auto* composite = dynamic_cast<const CompositeTask*>(&task)) {
            for (const auto& child : composite->children) {
                self(self, *child);
            }
        }
    };
    for (const BossLevelSetting& boss : LevelSetting::Ins()->BossLevelList) {
        strike(strike, *boss.Behavior->root);
    }
    EXPECT_EQ(unused, std::set<std::string>{});
}

// With the recommended tank, which cannot be hurt here, every level ends: no ball escapes, sticks out of reach or
// outlives its hits.
TEST_F(BattleTest, TheRecommendedTankFinishesEveryLevel) {
    for (int level = 1; level <= 100; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Zanvo::RandUtil::SetRandSeed(level);
        TestSetting::Ins()->Invincible = true;
        StartLevel(level);
        Play(120);
        ASSERT_TRUE(Game().IsGameWin());
        ASSERT_TRUE(Enemies().empty());
    }
}

class SurveyTest : public BattleTest, public testing::WithParamInterface<int> {};

// A survey to tune the levels by, too long for every run: battle-tests --gtest_also_run_disabled_tests
// --gtest_filter=*Survey*/0. Each level is seeded by its number, so that a change to one leaves the others' draws;
// each sample, the number after the slash, draws the whole survey afresh.
TEST_P(SurveyTest, DISABLED_EveryLevel) {
    const int sample = GetParam();
    int wins = 0;
    int weakerLosses = 0;
    float fastest = std::numeric_limits<float>::infinity();
    float slowest = 0;
    for (int level = 1; level <= 100; ++level) {
        std::string line = fmt::format("level {:3}", level);
        for (const int levelsShort : {0, 4}) {
            TestSetting::Ins()->Invincible = false;
            Zanvo::RandUtil::SetRandSeed(sample * 1000 + level);
            StartLevel(level, levelsShort);
            const float seconds = Play(240);
            line += fmt::format("   {} {:3.0f} s", Game().IsGameFail() ? "lost" : "won ", seconds);
            EXPECT_EQ(Game().GamePhase, GamePhase::Complete) << line;
            if (levelsShort == 0) {
                const bool inTime = Game().IsGameWin() && seconds >= 20 && seconds <= 60;
                EXPECT_TRUE(inTime) << line;
                wins += inTime;
                if (Game().IsGameWin()) {
                    fastest = std::min(fastest, seconds);
                    slowest = std::max(slowest, seconds);
                }
            } else {
                weakerLosses += Game().IsGameFail();
            }
        }
        fmt::print("{}\n", line);
    }
    fmt::print(
        "Sample {}: the recommended tank won {} of the 100 in 20 to 60 s (its wins took {:.0f} to {:.0f} s); a tank "
        "four levels short lost {}.\n",
        sample, wins, fastest, slowest, weakerLosses);
}
INSTANTIATE_TEST_SUITE_P(Samples, SurveyTest, testing::Range(0, 5));

}  // namespace
}  // namespace fendrake::Volleron
