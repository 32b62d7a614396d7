/*
 * Starts battles in the different modes and checks what the field does at the outset: which ball
 * sizes are drawn, how many balls may be out at once, when the tank appears and what the pools
 * hold ready. BattlefieldTest replaces the hooks for videos and buff selectors with its own and
 * counts how often the tank is shown. Start leaves the earlier battle first, so one test can go
 * through several modes in a row.
 */
#include "battle/battle_test.h"
#include "battle/core/battle_hooks.h"
#include "battle/core/battle_pools.h"
#include "battle/loadout/level_model.h"
#include "engine/assets/resources.h"

namespace fendrake::Volleron {
namespace {

class BattlefieldTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        BattleHooks& hooks = BattleHooks::Current();
        // The flag is read when the hook is called, so a test can change it between battles.
        hooks.isRewardedVideoReady = {this, [this] { return videoReady; }};
        // The selectors open nothing and choose nothing, so a battle that waits for a buff keeps
        // waiting until the test itself reports a choice.
        hooks.openBuffSelector = {this, [](std::vector<BuffPoolData>*, float) {}};
        hooks.openBossBuffSelector = {this, [](float) {}};
        VolleronScene::Ins()->OnTankShow += {this, [this] { ++tankShown; }};
    }

    /// Prepares a battle of that mode on level 1 or the chapter's first, and starts it.
    void Start(GameMode mode) {
        Leave();
        VolleronScene::Ins()->Owner().SetActive(true);
        const auto level = std::make_shared<LevelData>(1);
        level->IsEndlessMode = mode == GameMode::Endless;
        level->IsNewEndlessMode = mode == GameMode::NewEndLess;
        GameModeBase::GetGameModeBase(mode)->GameInit(level, TankData::OfElement(10));
        // Comes after GameInit, which has to give the mode its level and its tank first.
        Game().GameStart();
    }

    bool videoReady = true;
    int tankShown = 0;
};

// The balls of every mode are drawn by the one weight of their size.
TEST_F(BattlefieldTest, EveryModeDrawsBallSizesByTheTablesWeight) {
    // Row 1 alone has a weight, so each draw must give its size, 3. Ids and sizes differ on
    // purpose: mistaking one for the other would give a ball of 1.
    WriteAsset("Configs/BallSizeCfg.csv", "id,size,weight\n3,4,0\n1,3,5\n2,1,0\n");
    for (const GameMode mode : {GameMode::Level, GameMode::Endless}) {
        Start(mode);
        if (mode == GameMode::Endless) {
            Game().Status->InitEnemyParam();
        }
        const auto& queue = Game().Status->EnemyDataList;
        // The loop leaves out the first and the last ball, so three are the fewest that give it
        // something to check. In a queue of five it looks at balls 1, 2 and 3.
        ASSERT_GT(queue.size(), 2u);
        // A feature may bring a size of its own.
        for (std::size_t ball = 1; ball + 1 < queue.size(); ++ball) {
            if (queue[ball]->Features.empty()) {
                EXPECT_EQ(queue[ball]->Level(), 3) << "mode " << static_cast<int>(mode) << ", ball " << ball;
            }
        }
    }
}

TEST_F(BattlefieldTest, AnEndlessWaveKeepsThreeBallsOnTheFieldAtOnce) {
    Start(GameMode::Endless);
    EXPECT_EQ(Game().Status->EnmeyExistNumLimited, 3);
    Start(GameMode::Level);
    // A level takes its limit from its own row in the table, so the 3 of the endless battle before
    // it must not linger.
    EXPECT_EQ(Game().Status->EnmeyExistNumLimited, GetRow<LevelInfoCfg>(1)->EnemyCount);
}

// Without a video that could pay for a buff, or when a challenge resumes, nothing waits for the choice of a buff.
TEST_F(BattlefieldTest, TheTankComesAtOnceUnlessABuffMayBeChosenFirst) {
    struct Case {
        GameMode mode;
        bool videoReady;
        bool resuming;
        bool atOnce;
    };
    // In the last case a video is ready, yet the tank comes at once, because resuming outweighs
    // it.
    const Case cases[] = {
        {GameMode::Level, true, false, false},      {GameMode::Level, false, false, true},
        {GameMode::Endless, true, false, false},    {GameMode::Endless, false, false, true},
        {GameMode::NewEndLess, true, false, false}, {GameMode::NewEndLess, false, false, true},
        {GameMode::Level, true, true, true},
    };
    LevelModel& progress = GetModel<LevelModel>();
    progress.InitChapter(1, "Chapter/CandyMeadow");
    for (const Case& test : cases) {
        // Both conditions and the count have to be set before Start, as the tank may come from
        // that moment on.
        videoReady = test.videoReady;
        progress.ResumeGame.IsResume = test.resuming;
        tankShown = 0;
        Start(test.mode);
        RunSeconds(2);
        const std::string name =
            fmt::format("mode {}, video {}, resuming {}", static_cast<int>(test.mode), test.videoReady, test.resuming);
        EXPECT_EQ(tankShown, test.atOnce ? 1 : 0) << name;
        // Reports a choice without a buff in it. A tank that was waiting comes now, and one
        // already there must not be shown a second time, so the count is 1 in both cases.
        VolleronScene::Ins()->OnSelectBuff({});
        RunSeconds(2);
        EXPECT_EQ(tankShown, 1) << name;
    }
}

TEST_F(BattlefieldTest, TheFirstBattleFindsItsShotsCoinsAndFirstBossesWaiting) {
    VolleronScene::PreLoad();
    // Counts the copies that lie unused in the pool, so it has to be asked before a battle takes
    // some out.
    const auto waiting = [](const BattlePool& pool, std::string_view path) {
        return pool->Item(Resources::Load<SceneObject>(path)).DespawnPrefabsCount();
    };
    EXPECT_EQ(waiting(BulletPool, "Item/Item_Collect_Gold"), 50);
    EXPECT_EQ(waiting(GamePool, "Boss/Boss_001"), 1);
    EXPECT_EQ(waiting(GamePool, "Boss/Boss_002"), 1);
    // The third boss has no copy waiting, which shows that the preparation stops after the first
    // two.
    EXPECT_EQ(waiting(GamePool, "Boss/Boss_003"), 0);
}

}  // namespace
}  // namespace fendrake::Volleron
