/*
 * Plays the endless mode and the chapter challenge through their whole flow: start, buff choice,
 * countdown, waves, retry, defeat and victory. The panels that would offer buffs are replaced by a
 * counter, so the battle rests in its choosing phase until the test answers. A typical test sets
 * the saved progress, starts a mode, runs to the gaming phase, clears waves and reads the phase,
 * wave number and rewards. Saved progress has to be set before the start, because a challenge
 * reads there which wave to resume. A long survey, disabled by default, plays whole runs with the
 * pilot instead.
 */
#include <numeric>

#include "app/events/event_manager.h"
#include "battle/battle_test.h"
#include "battle/behaviours/buffs/buff_setting.h"
#include "battle/behaviours/buffs/character_buff.h"
#include "battle/core/battle_hooks.h"
#include "battle/loadout/level_model.h"
#include "drive/pilot.h"
#include "engine/assets/resources.h"
#include "framework/core/maths/rand_util.h"
#include "shop/table/game_model.h"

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

    // Leaves the battle that is running, then starts the asked mode afresh, so a test may call it
    // repeatedly. The level's flags are set before `GameInit` receives it. A challenge begins from
    // its chapter's first level, the endless mode from level 1.
    void Start(GameMode mode, int tankLevel = 10) {
        Leave();
        VolleronScene::Ins()->Owner().SetActive(true);
        const auto level =
            std::make_shared<LevelData>(mode == GameMode::NewEndLess ? ChallengeChapter().StartLevelID : 1);
        level->IsEndlessMode = mode == GameMode::Endless;
        level->IsNewEndlessMode = mode == GameMode::NewEndLess;
        GameModeBase::GetGameModeBase(mode)->GameInit(level, TankData::OfElement(tankLevel));
        Game().GameStart();
        RunFrames();
    }

    // Answers the panel without picking a buff, so the waves go on and the tank stays as strong as
    // it was.
    static void ChooseBuff() { VolleronScene::Ins()->OnSelectBuff({}); }

    void RunUntilGaming() {
        for (int frame = 0; frame < 600 && Game().GamePhase != GamePhase::Gaming; ++frame) {
            RunFrames();
        }
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_EQ(Game().GamePhase, GamePhase::Gaming);
    }

    /// Takes the rest of the wave off the field at once.
    void ClearWave() {
        // The balls still to come are dropped first, or they would follow and the wave would not
        // be over.
        Game().Status->EnemyDataList.clear();
        // Works on a copy, since the deaths may change the list of enemies while the loop walks
        // it.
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
    // The first buff is offered before the first wave, so the panel count is one ahead of the
    // waves cleared.
    ASSERT_EQ(panels, 1);
    ChooseBuff();
    RunUntilGaming();
    ASSERT_EQ(Wave(), 1);
    EXPECT_EQ(Game().Status->CollectDiamond, pay[0]);

    for (int wave = 1; wave <= 3; ++wave) {
        ClearWave();
        const bool offers = wave == 3;
        EXPECT_EQ(Game().GamePhase, offers ? GamePhase::BuffSelect : GamePhase::Gaming) << "wave " << wave;
        // After waves 1 and 2 the next one begins at once. After wave 3 the number stays at 3
        // until a buff is chosen.
        EXPECT_EQ(Wave(), offers ? 3 : wave + 1);
    }
    EXPECT_EQ(panels, 2);
    ChooseBuff();
    EXPECT_EQ(Wave(), 4);
    // The pay repeats every three waves: wave 4 earns `pay[0]` again, on top of the three before
    // it.
    EXPECT_EQ(Game().Status->CollectDiamond, pay[0] + pay[1] + pay[2] + pay[0]);

    Game().EndlessReStart();
    RunUntilGaming();
    EXPECT_EQ(Wave(), 4);
    // A retry keeps the wave but not the diamonds: the total starts again from the share of wave 4
    // alone.
    EXPECT_EQ(Game().Status->CollectDiamond, pay[0]);
}

struct BarWatcher : Object {
    void OnRefresh(bool /*isWin*/) { ++refreshes; }

    int refreshes = 0;
};

// The bar is brought up to date by the wave that the countdown starts, not by the retry.
TEST_F(EndlessTest, AnEndlessRetryEndsWithItsCountdown) {
    Start(GameMode::Endless);
    ChooseBuff();
    RunUntilGaming();
    BarWatcher watcher;
    // Subscribed only after the first wave has begun, so that wave's own refresh is not counted.
    EventManager::Instance().AddListener(GameEvent::RefreshProgressBar, watcher, &BarWatcher::OnRefresh);
    Game().EndlessReStart();
    EXPECT_EQ(Game().GamePhase, GamePhase::Ready);
    EXPECT_EQ(watcher.refreshes, 0);
    RunUntilGaming();
    EXPECT_EQ(watcher.refreshes, 1);
}

TEST_F(BattleTest, TheTanksOverlayTestWaitsOnlyBetweenItsBuffs) {
    TestSetting& test = *TestSetting::Ins();
    const Ref<BuffDataSetting> buff = Resources::Load<BuffDataSetting>("Buffs/Power");
    // The settings must be in place before the sandbox starts, because the first buff is given
    // during the start.
    test.TestTank = true;
    test.TankOverlayBuff = buff;
    test.TankOverlayBuffNum = 3;
    test.TankOverlayBuffIntervial = 1;
    test.TankOverlayBuffAutoRemove = true;
    StartSandbox();
    EXPECT_EQ(Tank().Buff->EndlessBuffs.at(buff->Type), 1);
    EXPECT_EQ(Tank().Buff->GetBuffs(buff->Type).size(), 1u);
    // The offers fall at 0, 1 and 2 seconds, and the extra 0.05 lets the third one through. The
    // automatic removal follows at once: waiting another second for it would leave the list filled
    // here.
    Play(2.05f);
    EXPECT_EQ(Tank().Buff->EndlessBuffs.at(buff->Type), 3);
    EXPECT_TRUE(Tank().Buff->GetBuffs(buff->Type).empty());
}

TEST_F(EndlessTest, AChallengeReportsTheChosenTanksLevel) {
    std::vector<BattleHooks::Pairs> reports;
    BattleHooks::Current().sendAnalytics = {this, [&reports](std::string_view event, const BattleHooks::Pairs& pairs) {
                                                if (event == "Level") {
                                                    reports.push_back(pairs);
                                                }
                                            }};
    // The chosen tank is level 7 while the battle is started with level 10, so the report shows
    // which of the two it used.
    GetModel<GameModel>().NowTankLevel = 7;
    LevelModel& progress = GetModel<LevelModel>();
    progress.InitChapter(1, "Chapter/CandyMeadow");
    progress.SetResume(2, 1);
    Start(GameMode::NewEndLess, 10);
    RunUntilGaming();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0], testing::Contains(std::pair<std::string, std::string>("MergeLV", "07")));
    EXPECT_THAT(reports[0], testing::Contains(std::pair<std::string, std::string>("Level", "002")));
}

TEST_F(EndlessTest, ANewChallengeIsSavedAtItsFirstWaveBeforeTheBuffIsChosen) {
    LevelModel& progress = GetModel<LevelModel>();
    progress.InitChapter(1, "Chapter/CandyMeadow");
    // A leftover level with `IsResume` off must be ignored: the new challenge is saved as wave 1,
    // not 7, while the choice is still open.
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
    // Wave 4 on its second attempt; both numbers have to come back in the level's data.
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
    // One second falls within the pause after the cleared wave, so the tank is lost before the
    // next wave or the buff panel can come.
    HoldOn(1);
    TestSetting::Ins()->Invincible = false;
    Tank().Health->Hit({{}, Tank(), 1});
    // Past the pause between waves, and short of the result.
    HoldOn(1.3f);
    EXPECT_EQ(Game().GamePhase, GamePhase::Complete);
    EXPECT_EQ(panels, 0);
    EXPECT_EQ(Wave(), 3);
    // The result is still pending, so its routine is stopped before the test ends.
    Game().StopAllRoutines();
}

TEST_F(EndlessTest, TheLastWaveCompletesTheChapterAndMovesThePlayerOn) {
    LevelModel& progress = GetModel<LevelModel>();
    progress.Chapter = 1;
    progress.InitChapter(1, "Chapter/CandyMeadow");
    const ChapterData& chapter = ChallengeChapter();
    // Waves are counted from 1 within the chapter: one that ran from level 11 to level 30 would
    // end with wave 20.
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
    // After the first 2.1 seconds the wave has its number and is saved, but its balls are not yet
    // lined up; they are after the second stretch.
    EXPECT_TRUE(Game().Status->EnemyDataList.empty());
    EXPECT_EQ(progress.ResumeGame.ResumeLevel, 2);
    Play(2.1f);
    EXPECT_FALSE(Game().Status->EnemyDataList.empty());
}

// A wave's lives share its hit points out unevenly, the last ball taking a fifth; a strong tank's later waves hold more
// than an int, and keep growing.
TEST_F(EndlessTest, AWavesHitPointsGrowWithoutLimit) {
    std::vector<int> lives(10);
    GameStatus::InitEnmeyLife(lives, 300);
    // The ten shares add up to exactly 300, and the last is 300 / 5 = 60.
    EXPECT_EQ(lives, (std::vector{3, 27, 4, 41, 45, 4, 6, 35, 75, 60}));

    Start(GameMode::Endless, 40);
    ChooseBuff();
    RunUntilGaming();
    std::int64_t last = 0;
    for (int wave = 1; wave <= 7; ++wave) {
        const GameStatus& status = *Game().Status;
        ASSERT_EQ(Wave(), wave);
        // The starting value `0LL` makes the sum 64 bits wide; a plain `0` would add up in an int,
        // which the later waves overflow.
        const std::int64_t whole = std::accumulate(status.EnemyLifeList.begin(), status.EnemyLifeList.end(), 0LL);
        EXPECT_GT(whole, last) << "wave " << wave;
        EXPECT_GE(status.TotalHp, whole) << "wave " << wave;
        last = whole;
        ClearWave();
        if (Game().GamePhase == GamePhase::BuffSelect) {
            ChooseBuff();
        }
    }
    EXPECT_GT(last, 2 * static_cast<std::int64_t>(std::numeric_limits<int>::max()));

    GameStatus& status = *Game().Status;
    const int most = std::numeric_limits<int>::max();
    // Two full ints of damage push the score past what an int holds, so it must be summed in a
    // wider type.
    status.CountDamage(most);
    status.CountDamage(most);
    EXPECT_EQ(status.Score(), 2 * static_cast<std::int64_t>(most));
    EXPECT_FLOAT_EQ(status.Progress(), static_cast<float>(2.0 * most / static_cast<double>(status.TotalHp)));
    LevelModel& progress = GetModel<LevelModel>();
    progress.SetMaxScore(status.Score());
    // The saved best score is an int, so the larger score is held at the int's maximum instead of
    // wrapping round.
    EXPECT_EQ(progress.MaxScore, most);
}

class EndlessSurveyTest : public EndlessTest, public testing::WithParamInterface<int> {
protected:
    /// Takes a buff of the endless mode's own, as the slot machine would.
    static void TakeABuff() {
        BuffSetting& buffs = *BuffSetting::Ins();
        const Ref<BuffDataSetting> buff = buffs.GetData(buffs.EndlessSelectBuffPool, false);
        // The tank gets the buff and the scene notes it before the choice is reported, because
        // reporting it lets the battle go on.
        Tank().Buff->AddBuff(*buff);
        VolleronScene::Ins()->buffs.emplace_back(buff);
        VolleronScene::Ins()->OnSelectBuff(buff);
    }
};

// A survey to tune the endless waves by, too long for every run: battle-tests --gtest_also_run_disabled_tests
// --gtest_filter='*EndlessSurvey*'. The pilot plays the endless mode with tanks of several levels, taking the buffs
// that the slot machine offers, until it dies or half an hour has passed. Each line shows the seconds that each
// cleared wave took and where the run ended; a run fails unless it clears the first three waves. The number after the
// slash draws another sample.
TEST_P(EndlessSurveyTest, DISABLED_EveryTank) {
    constexpr float kLongest = 1800;
    constexpr int kFirstWaves = 3;
    int clearing = 0;
    int lostLate = 0;
    for (const int tankLevel : {1, 8, 16, 24, 30, 36, 40}) {
        // Each pair of sample and level has its own seed, so a run can be repeated: sample 3 with
        // level 24 uses 3024.
        Zanvo::RandUtil::SetRandSeed(GetParam() * 1000 + tankLevel);
        TestSetting::Ins()->Invincible = true;
        Start(GameMode::Endless, tankLevel);
        TakeABuff();
        RunUntilGaming();
        // The tank is protected through the start and becomes mortal once the first wave is on.
        TestSetting::Ins()->Invincible = false;
        std::string line = fmt::format("tank {:2}:", tankLevel);
        float played = 0;
        float waveStart = 0;
        for (int wave = Wave(); played < kLongest && Game().GamePhase != GamePhase::Complete;) {
            if (Game().GamePhase == GamePhase::BuffSelect) {
                TakeABuff();
            }
            // When `Play` reports that no time was played, a plain frame is run so that the phases
            // between waves still move on. Both ways count as one frame of `played`, which is what
            // ends the loop.
            if (Play(kFrame) == 0) {
                RunFrames();
            }
            played += kFrame;
            if (Wave() != wave) {
                line += fmt::format(" {:.0f}", played - waveStart);
                waveStart = played;
                wave = Wave();
            }
        }
        line += fmt::format(" | {} in wave {} after {:.0f} s, {:.0f} s into it",
                            Game().IsGameFail() ? "lost" : "still on", Wave(), played, played - waveStart);
        EXPECT_GT(Wave(), kFirstWaves) << line;
        clearing += Wave() > kFirstWaves;
        lostLate += Wave() > kFirstWaves && Game().IsGameFail();
        fmt::print("{}\n", line);
        Game().StopAllRoutines();
    }
    fmt::print("Sample {}: {} of the 7 tanks cleared the first {} waves, and {} of those lost within half an hour.\n",
               GetParam(), clearing, kFirstWaves, lostLate);
}
// Samples 0 to 9, each of which plays all the tank levels.
INSTANTIATE_TEST_SUITE_P(Samples, EndlessSurveyTest, testing::Range(0, 10));

}  // namespace
}  // namespace fendrake::Volleron
