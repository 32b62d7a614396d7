/*
 * Plays battles through the pointer and looks for what one leaves behind for the next, such as an
 * opened box or chest, and for amounts and buttons that do not fit the moment. A test sets the
 * level and the tank, launches, gets past the opening slot machine and steers until a window or a
 * counter says to stop. Where play would reach a moment late or by chance, the state is set or a
 * method is called directly.
 */
#include "host/battle/battle_windows_test.h"

#include "battle/loadout/prop_controller.h"
#include "battle/screens/skills/skill_button.h"
#include "battle/screens/skills/skill_ring.h"
#include "engine/ui/button.h"

namespace fendrake {
namespace {

using Volleron::GameModeBase;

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

    // The second win comes from another battle in the same run, as a window shown for the first
    // time starts with the box closed anyway.
    Launch(2, kStrongSnack);
    Click(WindowType::UIVolleron, "SlotMachine/Skip");
    FightToTheGift();
    EXPECT_EQ(PictureOf(WindowType::UIVolleronGift, "Box"), Illustration("gift_closed"));
}

/// The gold of every reward queued while it listens.
struct GoldWatcher : Object {
    void OnReward(const RewardData& reward) {
        // Rewards of other kinds may pass through the same event and are left out.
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
    // Without a real rise, the checks below would pass even if the window worked its gold out
    // anew.
    ASSERT_GT(RunningBattle::GoldWorth(RunningBattle::Status().CollectGold), worth);
    EXPECT_EQ(TextOf(Part(WindowType::UIVolleronLevelWin, "Gold")), shown);
    // Listens from here on, so that rewards queued earlier in the battle are not counted.
    GoldWatcher watcher;
    EventManager::Instance().AddListener(RewardEvent::OnHandleReward, watcher, &GoldWatcher::OnReward);
    Click(WindowType::UIVolleronLevelWin, "Receive");
    // Exactly one gold reward, equal to the worth taken before the rush; a second payment or the
    // raised sum fails.
    EXPECT_THAT(watcher.gold, testing::ElementsAre(worth));
}

TEST_F(BattleWindows, TheBossChestIsClosedAgainAtTheNextBoss) {
    Launch(kBossLevel);
    EXPECT_EQ(PictureOf(WindowType::UIVolleron, "BossChest/Chest"), Illustration("chest_closed"));
    Click(WindowType::UIVolleron, "BossChest/Open");
    WatchVideo();
    EXPECT_EQ(PictureOf(WindowType::UIVolleron, "BossChest/Chest"), Illustration("chest_open"));
    RunSeconds(4);
    // The battle is left without being fought out, and the chest has to be closed again even so.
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
    // A flying reward is added as a child of the bar, so an unchanged count means that none was
    // made.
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
    // Started by hand, so that the single frame and the 0.8 seconds below are measured from a
    // known moment.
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

// The bullet's button has no skill and still takes a tap. A skill fires whatever the phase, and the ring stays at the
// tank once the battle is over.
TEST_F(BattleWindows, EveryRingButtonWithAPropTakesATapAndASkillFiresAfterTheEnd) {
    SkipTo(9, 16);
    PropController& props = PropController::Ins();
    props.UnlockProp(*props.GetProp(23));
    // Goes into slot 0, which is why the first ring button with a prop must hold number 23 below.
    props.Install(*props.GetProp(23), 0);
    Launch(9, 16);
    Click(WindowType::UIVolleron, "SlotMachine/Skip");
    RunSeconds(4);
    Tap(Vec2(0, 0));  // on the battlefield
    RunSeconds(1);
    SceneObject& ring = Part(WindowType::UIVolleron, "Ring");
    ASSERT_TRUE(ring.IsActive());
    std::vector<Ref<UISkillItem>> withProps;
    for (const Ref<SceneObject>& button : ring.Children()) {
        // A button without a prop is passed over, so the ring may have empty places.
        if (const Ref<UISkillItem> item = button->GetComponent<UISkillItem>(); item->Prop) {
            EXPECT_TRUE(button->GetComponent<ui::Button>()->IsEnabled()) << item->Prop->setting->Name.key;
            withProps.push_back(item);
        }
    }
    ASSERT_GE(withProps.size(), 2u);
    ASSERT_EQ(withProps.front()->Prop->id, 23);

    // Set by hand, so that the battle is over while the ring is still out.
    GameModeBase::Ins()->GamePhase = Volleron::GamePhase::Complete;
    withProps.front()->FreedSkill();
    EXPECT_EQ(withProps.front()->State(), PropState::Use);
    RunFrames();
    EXPECT_TRUE(ring.IsActive());
}

TEST_F(BattleWindows, OpenedWithoutABattleTheWinAndWaveWindowsShowNoLeftovers) {
    Windows().ShowView(WindowType::UIVolleronLevelWin);
    RunSeconds(kSettleSeconds);
    // Receive and Collect are alternatives: the first is used after a refused gift, the second
    // after a watched video. With no battle behind the window, just Receive may stand.
    EXPECT_TRUE(Part(WindowType::UIVolleronLevelWin, "Receive").IsActive());
    EXPECT_FALSE(Part(WindowType::UIVolleronLevelWin, "Collect").IsActive()) << "behind the buttons";
    Windows().ShowView(WindowType::UIVolleronWaveStart);
    RunSeconds(kSettleSeconds);
    EXPECT_FALSE(Part(WindowType::UIVolleronWaveStart, "Ribbon").IsActive()) << "with no wave to name";
}

/// A level table that ends after its first row, well within the first chapter.
class ShortLevelTable : public BattleWindows {
protected:
    // The constructor runs before SetUp, so the short table is written before the windows and the
    // battle are set up. Its single row has id 1, and a lookup of a later level finds no row.
    ShortLevelTable() {
        WriteAsset("Configs/LevelInfoCfg.csv",
                   "id,Count,BallMaxHp,EnemyCount,LvCannon,IsSelectBuff,CoinCoe\n1,7,34,2,1,true,1.01\n");
    }
};

TEST_F(ShortLevelTable, AChallengePastTheLastRowNeitherMarksNorOffersABuff) {
    // The snack level has to be given: without it SkipTo would read LvCannon from the row of level
    // 10, which this table lacks.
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
    // The counter passes 1 before the window for the new wave is sure to be open, so a second
    // fight goes on until it is.
    Fight([&] { return status.EndlessWave > 1; });
    Fight([&] { return IsOpen(WindowType::UIVolleronWaveStart); });
    EXPECT_EQ(TextOf(Part(WindowType::UIVolleronWaveStart, "Ribbon")), "Wave 2");
    EXPECT_EQ(status.EndlessWave, 2);
    EXPECT_FALSE(Part(WindowType::UIVolleron, "SlotMachine").IsActive());
    // Next names the wave after the current one: 2 during the first, 3 during the second.
    EXPECT_EQ(TextOf(Part(WindowType::UIVolleron, "ChallengeMode/Next")), "3");
}

}  // namespace
}  // namespace fendrake
