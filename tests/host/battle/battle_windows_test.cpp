#include "app/config/battle_tables.h"
#include "app/windows/ui_manager.h"
#include "battle/core/game_status.h"
#include "battle/core/modes/game_mode_base.h"
#include "battle/loadout/level_model.h"
#include "battle/screens/hud/ui_volleron.h"
#include "battle/screens/running_battle.h"
#include "battle/screens/skills/skill_ring.h"
#include "drive/pilot.h"
#include "engine/assets/resources.h"
#include "engine/platform/input.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "host/battle_wiring.h"
#include "host/home/home_screen_test.h"
#include "services/ads/ad_interface.h"
#include "shop/boosts/buff_controller.h"
#include "shop/guide/guide_controller.h"
#include "shop/purse/state_model.h"
#include "shop/rewards/reward_model.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

using Volleron::GameModeBase;

constexpr float kSettleSeconds = 1.5f;
constexpr float kLongestFight = 180;
constexpr int kStrongSnack = 8;
constexpr int kBossLevel = 10;

/// The real battle windows over the real home screen, worked through the pointer.
class BattleWindows : public HomeScreenTest {
protected:
    void SetUp() override {
        ConnectBattle();
        HomeScreenTest::SetUp();
        GetModel<GuideModel>().Finish(GuideStep::StartGuide);
        GetModel<GuideModel>().Finish(GuideStep::MergeGuide);
    }

    static UIManager& Windows() { return *UIManager::Instance(); }
    static bool IsOpen(WindowType window) { return Windows().IsOpen(Windows().GetView(window)); }
    /// The object in the window, shown or not, by its name or by a path of names: "SlotMachine/Skip".
    static SceneObject& Part(WindowType window, std::string_view names) {
        Ref<SceneObject> part = Windows().GetView(window)->Owner();
        for (const std::string_view name : Split(names, '/')) {
            part = part->FindDeep(name, Search::IncludeInactive);
        }
        return *part;
    }
    static Ref<Sprite> PictureOf(WindowType window, std::string_view name) {
        return Part(window, name).GetComponent<ui::Image>()->sprite;
    }
    static Ref<Sprite> Illustration(std::string_view name) {
        return Resources::Load<Sprite>(fmt::format("Sprites/Illustrations/{}", name));
    }

    void Click(WindowType window, std::string_view name) {
        const SceneObject& target = Part(window, name);
        ASSERT_TRUE(target.IsActive()) << name;
        Tap(Vec2(Windows().Owner().InverseTransformPoint(Vec3(target.WorldRect().Center(), 0))));
        RunSeconds(kSettleSeconds);
    }
    void WatchVideo() {
        ASSERT_TRUE(ADInterface::IsRewardedVideoShowing());
        while (ADInterface::IsRewardedVideoShowing()) {
            RunFrames();
        }
        RunFrames();
    }

    /// With the tank that is recommended for it, or else that of the snack level.
    void SkipTo(int level, int snack = 0) {
        GetModel<LevelModel>().SetLevel(level);
        GameModel& game = GetModel<GameModel>();
        game.MaxElementLevel = game.NowTankLevel = snack ? snack : GetRow<LevelInfoCfg>(level)->LvCannon;
        Dispatch(GameEvent::OnLevelGameUpdate);
        RunFrames();
    }
    /// Taps the launch button, which opens the slot machine or, before a boss, the chest, as a video is ready.
    void Launch(int level, int snack = 0) {
        SkipTo(level, snack);
        for (int frame = 0; frame < 600 && !ADInterface::IsRewardedVideoReady(); ++frame) {
            RunFrames();
        }
        Click(WindowType::Main, "Battle");
    }
    /// Steers the tank until that is so.
    template <class Condition>
    void Fight(Condition isOver) {
        for (float played = 0; played < kLongestFight && !isOver(); played += 1.0f / 60) {
            drive::SteerTank();
            RunFrames();
        }
        Input::ReleasePointer();
        RunSeconds(kSettleSeconds);
    }
    void FightToTheGift() {
        Fight([] { return IsOpen(WindowType::UIVolleronGift); });
        ASSERT_TRUE(IsOpen(WindowType::UIVolleronGift));
    }
};

// With a tank well above the levels', so that both battles are won whatever the balls do.
TEST_F(BattleWindows, TheGiftIsWrappedAgainForTheNextWin) {
    Launch(1, kStrongSnack);
    Click(WindowType::UIVolleron, "SlotMachine/Skip");
    FightToTheGift();
    EXPECT_EQ(PictureOf(WindowType::UIVolleronGift, "Box"), Illustration("gift_closed"));
    Click(WindowType::UIVolleronGift, "Ready");
    WatchVideo();
    EXPECT_EQ(PictureOf(WindowType::UIVolleronGift, "Box"), Illustration("gift_open"));
    RunSeconds(3);
    Click(WindowType::UIVolleronLevelWin, "Collect");
    ASSERT_EQ(UIManager::CurrentWindowType(), WindowType::Main);

    Launch(2, kStrongSnack);
    Click(WindowType::UIVolleron, "SlotMachine/Skip");
    FightToTheGift();
    EXPECT_EQ(PictureOf(WindowType::UIVolleronGift, "Box"), Illustration("gift_closed"));
}

/// The gold of every reward queued while it listens.
struct GoldWatcher : Object {
    void OnReward(const RewardData& reward) {
        if (reward.type == RewardType::Glod) {
            gold.push_back(reward.value);
        }
    }

    std::vector<double> gold;
};

// The shop earns more while the window is open, as when the player has bought a rush just before the win.
TEST_F(BattleWindows, TheWinWindowPaysTheGoldThatItShowed) {
    GetModel<StateModel>().BoxTimer = 3600;  // A gift box landing on the table would raise the income too.
    Launch(1, kStrongSnack);
    Click(WindowType::UIVolleron, "SlotMachine/Skip");
    FightToTheGift();
    RunSeconds(1);
    Click(WindowType::UIVolleronGift, "Refuse");
    ASSERT_TRUE(IsOpen(WindowType::UIVolleronLevelWin));
    const std::string shown = TextOf(Part(WindowType::UIVolleronLevelWin, "Gold"));
    const double worth = RunningBattle::GoldWorth(RunningBattle::Status().CollectGold);

    BuffController::Ins().AddBuff(BuffId::kSpeed);
    RunFrames();
    ASSERT_GT(RunningBattle::GoldWorth(RunningBattle::Status().CollectGold), worth);
    EXPECT_EQ(TextOf(Part(WindowType::UIVolleronLevelWin, "Gold")), shown);
    GoldWatcher watcher;
    EventManager::Instance().AddListener(RewardEvent::OnHandleReward, watcher, &GoldWatcher::OnReward);
    Click(WindowType::UIVolleronLevelWin, "Receive");
    EXPECT_THAT(watcher.gold, testing::ElementsAre(worth));
}

TEST_F(BattleWindows, TheBossChestIsClosedAgainAtTheNextBoss) {
    Launch(kBossLevel);
    EXPECT_EQ(PictureOf(WindowType::UIVolleron, "BossChest/Chest"), Illustration("chest_closed"));
    Click(WindowType::UIVolleron, "BossChest/Open");
    WatchVideo();
    EXPECT_EQ(PictureOf(WindowType::UIVolleron, "BossChest/Chest"), Illustration("chest_open"));
    RunSeconds(4);
    Click(WindowType::UIVolleron, "Pause");
    Click(WindowType::UIVolleronPause, "Home");
    ASSERT_EQ(UIManager::CurrentWindowType(), WindowType::Main);

    Launch(kBossLevel);
    EXPECT_EQ(PictureOf(WindowType::UIVolleron, "BossChest/Chest"), Illustration("chest_closed"));
}

TEST_F(BattleWindows, TheEndlessBarRewardsNothingBeforeTheFirstWave) {
    SkipTo(5);
    Click(WindowType::Main, "Endless");
    ASSERT_EQ(GameModeBase::Ins()->Status->EndlessWave, 0);
    const ui::Slider& bar = UIVolleron::Find()->Bar(Volleron::GameMode::Endless);
    const int parts = bar.Owner().ChildCount();

    // As a screen-wide hit chosen at the opening slot machine does.
    Dispatch(GameEvent::RefreshProgressBar, false);
    RunFrames();
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(bar.Owner().ChildCount(), parts) << "a reward flew off";
    for (const Ref<SceneObject>& marker : bar.Owner().Children()) {
        if (marker->Name().starts_with("WaveMarker")) {
            EXPECT_FALSE(marker->Child(0)->IsActive()) << marker->Name();
        }
    }
}

TEST_F(BattleWindows, TheSkillRingSpinsInAndThenBringsItsButtonsIn) {
    SkipTo(5);
    Click(WindowType::Main, "Endless");
    RunSeconds(5);
    Volleron::UISkill& skills = *Part(WindowType::UIVolleron, "Skills").GetComponent<Volleron::UISkill>();
    SceneObject& ring = Part(WindowType::UIVolleron, "Ring");
    ring.SetActive(true);
    skills.UiStart(ring);
    RunFrames();
    ASSERT_GT(ring.ChildCount(), 0);
    EXPECT_FALSE(ring.Child(0)->IsActiveSelf());
    EXPECT_LT(ring.LocalScale().x, 1);
    RunSeconds(0.8f);
    EXPECT_FLOAT_EQ(ring.LocalScale().x, 1);
    for (const Ref<SceneObject>& button : ring.Children()) {
        EXPECT_TRUE(button->IsActiveSelf());
        EXPECT_FLOAT_EQ(button->LocalScale().x, 1);
    }
}

TEST_F(BattleWindows, OpenedWithoutABattleTheWinAndWaveWindowsShowNoLeftovers) {
    Windows().ShowView(WindowType::UIVolleronLevelWin);
    RunSeconds(kSettleSeconds);
    EXPECT_TRUE(Part(WindowType::UIVolleronLevelWin, "Receive").IsActive());
    EXPECT_FALSE(Part(WindowType::UIVolleronLevelWin, "Collect").IsActive()) << "behind the buttons";
    Windows().ShowView(WindowType::UIVolleronWaveStart);
    RunSeconds(kSettleSeconds);
    EXPECT_FALSE(Part(WindowType::UIVolleronWaveStart, "Ribbon").IsActive()) << "with no wave to name";
}

/// A level table that ends after its first row, well within the first chapter.
class ShortLevelTable : public BattleWindows {
protected:
    ShortLevelTable() {
        WriteAsset("Configs/LevelInfoCfg.csv",
                   "id,Count,BallMaxHp,EnemyCount,LvCannon,IsSelectBuff,CoinCoe\n1,7,34,2,1,true,1.01\n");
    }
};

TEST_F(ShortLevelTable, AChallengePastTheLastRowNeitherMarksNorOffersABuff) {
    SkipTo(10, 10);
    Click(WindowType::Main, "Challenge");
    Click(WindowType::Chapter, "Start");
    ASSERT_TRUE(Part(WindowType::UIVolleron, "ChallengeMode").IsActive());
    EXPECT_FALSE(Part(WindowType::UIVolleron, "ChallengeMode/Buff").IsActive());
    EXPECT_TRUE(Part(WindowType::UIVolleron, "ChallengeMode/Next").IsActive());
    EXPECT_EQ(TextOf(Part(WindowType::UIVolleron, "ChallengeMode/Next")), "2");

    RunSeconds(2);  // the reels come to a stop
    Click(WindowType::UIVolleron, "SlotMachine/Reel0/Take");
    const auto& status = *GameModeBase::Ins()->Status;
    Fight([&] { return status.EndlessWave > 1; });
    Fight([&] { return IsOpen(WindowType::UIVolleronWaveStart); });
    EXPECT_EQ(TextOf(Part(WindowType::UIVolleronWaveStart, "Ribbon")), "Wave 2");
    EXPECT_EQ(status.EndlessWave, 2);
    EXPECT_FALSE(Part(WindowType::UIVolleron, "SlotMachine").IsActive());
    EXPECT_EQ(TextOf(Part(WindowType::UIVolleron, "ChallengeMode/Next")), "3");
}

}  // namespace
}  // namespace fendrake
