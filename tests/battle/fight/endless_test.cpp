#include "battle/battle_test.h"
#include "battle/core/battle_hooks.h"
#include "battle/loadout/level_model.h"
#include "drive/pilot.h"

namespace fendrake::Volleron {
namespace {

/// The two wave modes, with the buff panels answered by the test.
class EndlessTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        TestSetting::Ins()->Invincible = true;
        BattleHooks& hooks = BattleHooks::Current();
        hooks.isRewardedVideoReady = {this, [] { return true; }};
        hooks.openBuffSelector = {this, [this](std::vector<BuffPoolData>*, float) { ++panels; }};
        hooks.openBossBuffSelector = {this, [this](float) { ++panels; }};
    }

    void Start(GameMode mode) {
        Leave();
        VolleronScene::Ins()->Owner().SetActive(true);
        const auto level =
            std::make_shared<LevelData>(mode == GameMode::NewEndLess ? ChallengeChapter().StartLevelID : 1);
        level->IsEndlessMode = mode == GameMode::Endless;
        level->IsNewEndlessMode = mode == GameMode::NewEndLess;
        GameModeBase::GetGameModeBase(mode)->GameInit(level, TankData::OfElement(10));
        Game().GameStart();
        RunFrames();
    }

    static void ChooseBuff() { VolleronScene::Ins()->OnSelectBuff({}); }

    void RunUntilGaming() {
        for (int frame = 0; frame < 600 && Game().GamePhase != GamePhase::Gaming; ++frame) {
            RunFrames();
        }
        ASSERT_EQ(Game().GamePhase, GamePhase::Gaming);
    }

    /// Takes the rest of the wave off the field at once.
    void ClearWave() {
        Game().Status->EnemyDataList.clear();
        for (const Ref<EnemyBase>& ball : std::vector(Enemies())) {
            ball->Health->DieNoSplit();
        }
        RunFrames();
    }

    /// Keeps a finger on the field, so that time runs at its usual pace, whatever the phase.
    void HoldOn(float seconds) {
        for (float held = 0; held < seconds; held += kFrame) {
            drive::SteerTank();
            RunFrames();
        }
    }

    static int Wave() { return Game().Status->EndlessWave; }

    int panels = 0;
};

TEST_F(EndlessTest, EveryThirdWaveOffersABuffAndEachWavePaysItsShareOfDiamonds) {
    const std::vector<int>& pay = GeneralSetting::Ins()->EndlessWaveRewardValue;
    Start(GameMode::Endless);
    ASSERT_EQ(panels, 1);
    ChooseBuff();
    RunUntilGaming();
    ASSERT_EQ(Wave(), 1);
    EXPECT_EQ(Game().Status->CollectDiamond, pay[0]);

    for (int wave = 1; wave <= 3; ++wave) {
        ClearWave();
        const bool offers = wave == 3;
        EXPECT_EQ(Game().GamePhase, offers ? GamePhase::BuffSelect : GamePhase::Gaming) << "wave " << wave;
        EXPECT_EQ(Wave(), offers ? 3 : wave + 1);
    }
    EXPECT_EQ(panels, 2);
    ChooseBuff();
    EXPECT_EQ(Wave(), 4);
    EXPECT_EQ(Game().Status->CollectDiamond, pay[0] + pay[1] + pay[2] + pay[0]);

    Game().EndlessReStart();
    RunUntilGaming();
    EXPECT_EQ(Wave(), 4);
    EXPECT_EQ(Game().Status->CollectDiamond, pay[0]);
}

TEST_F(EndlessTest, ANewChallengeIsSavedAtItsFirstWaveBeforeTheBuffIsChosen) {
    LevelModel& progress = GetModel<LevelModel>();
    progress.InitChapter(1, "Chapter/CandyMeadow");
    progress.ResumeGame.ResumeLevel = 7;
    progress.ResumeGame.IsResume = false;
    Start(GameMode::NewEndLess);
    EXPECT_EQ(Game().GamePhase, GamePhase::BuffSelect);
    EXPECT_TRUE(progress.ResumeGame.IsResume);
    EXPECT_EQ(progress.ResumeGame.ResumeLevel, 1);
    EXPECT_EQ(progress.ResumeGame.PlayCount, Game().LevelData->PlayCount.Value());
}

TEST_F(EndlessTest, AResumedChallengePlaysItsWaveWithoutABuff) {
    LevelModel& progress = GetModel<LevelModel>();
    progress.InitChapter(1, "Chapter/CandyMeadow");
    progress.SetResume(4, 2);
    Start(GameMode::NewEndLess);
    RunUntilGaming();
    EXPECT_EQ(panels, 0);
    EXPECT_EQ(Wave(), 4);
    EXPECT_EQ(Game().LevelData->LevelIndex, 4);
    EXPECT_EQ(Game().LevelData->PlayCount.Value(), 2);
}

TEST_F(EndlessTest, AWaveWonAndThenLostFailsTheChallengeAndOpensNothing) {
    LevelModel& progress = GetModel<LevelModel>();
    progress.InitChapter(1, "Chapter/CandyMeadow");
    // The wave after the third offers a buff.
    progress.SetResume(3, 1);
    Start(GameMode::NewEndLess);
    RunUntilGaming();
    ClearWave();
    HoldOn(1);
    TestSetting::Ins()->Invincible = false;
    Tank().Health->Hit({{}, Tank(), 1});
    // Past the pause between waves, and short of the result.
    HoldOn(1.3f);
    EXPECT_EQ(Game().GamePhase, GamePhase::Complete);
    EXPECT_EQ(panels, 0);
    EXPECT_EQ(Wave(), 3);
    Game().StopAllRoutines();
}

TEST_F(EndlessTest, TheLastWaveCompletesTheChapterAndMovesThePlayerOn) {
    LevelModel& progress = GetModel<LevelModel>();
    progress.Chapter = 1;
    progress.InitChapter(1, "Chapter/CandyMeadow");
    const ChapterData& chapter = ChallengeChapter();
    progress.SetResume(chapter.EndLevelID - chapter.StartLevelID + 1, 1);
    Start(GameMode::NewEndLess);
    RunUntilGaming();
    ASSERT_TRUE(Game().LevelData->IsBossLevel());
    ClearWave();
    EXPECT_EQ(Game().GamePhase, GamePhase::Complete);
    EXPECT_EQ(progress.Chapter, 2);
    EXPECT_EQ(progress.ChapterLevel, 1);
}

TEST_F(EndlessTest, AChallengeWaveAnnouncesItselfAndStartsTwoSecondsLater) {
    LevelModel& progress = GetModel<LevelModel>();
    progress.InitChapter(1, "Chapter/CandyMeadow");
    progress.SetResume(1, 1);
    Start(GameMode::NewEndLess);
    RunUntilGaming();
    ClearWave();
    Play(2.1f);
    EXPECT_EQ(panels, 0);
    EXPECT_EQ(Wave(), 2);
    EXPECT_TRUE(Game().Status->EnemyDataList.empty());
    EXPECT_EQ(progress.ResumeGame.ResumeLevel, 2);
    Play(2.1f);
    EXPECT_FALSE(Game().Status->EnemyDataList.empty());
}

}  // namespace
}  // namespace fendrake::Volleron
