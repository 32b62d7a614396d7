#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/tank/tank_base.h"
#include "engine/routine/time.h"
#include "engine/ui/audit.h"
#include "host/battle/battle_windows_test.h"
#include "shop/presentation/extend.h"

namespace fendrake {
namespace {

using Volleron::GameModeBase;

TEST_F(BattleWindows, TheScoreShowsInFullAndTheTakingsKeepTheirDecimals) {
    GetModel<StateModel>().BoxTimer = 3600;  // A gift box landing on the table would raise the income.
    Launch(1, kStrongSnack);
    Click(WindowType::UIVolleron, "SlotMachine/Skip");
    // A strong tank's endless run sums to more than the largest int.
    for (const std::int64_t score : {std::int64_t{1696}, std::int64_t{98765432109}}) {
        GameModeBase::Ins()->Status->ScoreDamageCount = score;
        Dispatch(GameEvent::RefreshProgressBar, false);
        RunFrames();
        EXPECT_EQ(TextOf(Part(WindowType::UIVolleron, "Score")), std::to_string(score));
        EXPECT_THAT(ui::Audit(), testing::IsEmpty());
    }

    FightToTheGift();
    RunSeconds(1);
    Click(WindowType::UIVolleronGift, "Refuse");
    const double worth = RunningBattle::GoldWorth(RunningBattle::Status().CollectGold);
    ASSERT_LT(worth, 1000);
    EXPECT_EQ(TextOf(Part(WindowType::UIVolleronLevelWin, "Gold")), Extend::NumberToString(worth));
    EXPECT_THAT(TextOf(Part(WindowType::UIVolleronLevelWin, "Gold")), testing::HasSubstr("."));
}

// The opening slot machine stands the game still, and a screen-wide hit chosen there ends the first wave.
TEST_F(BattleWindows, AWaveRewardFliesOffWhileTheGameStandsStill) {
    SkipTo(5);
    Click(WindowType::Main, "Endless");
    ASSERT_EQ(Time::Scale(), 0);
    const SceneObject& bar = UIVolleron::Find()->Bar(Volleron::GameMode::Endless).Owner();
    const auto flying = [&bar] {
        return std::ranges::count_if(bar.Children(), [](const Ref<SceneObject>& part) {
            return part->IsActive() && part->Name().starts_with("FlyingReward");
        });
    };

    GameModeBase::Ins()->Status->EndlessWave = 2;
    Dispatch(GameEvent::RefreshProgressBar, false);
    RunFrames();
    EXPECT_EQ(flying(), 1);
    RunSeconds(0.7f);
    EXPECT_EQ(flying(), 0);
}

// No shipped buff counts its time on the strip, so this one is made to. A buff that no panel hands over flies in from
// nowhere, so its new icon waits for the next one of its kind; the seconds are written as it comes, and only the ring
// drains after that.
TEST_F(BattleWindows, TheBuffStripShowsANewIconWhenItsKindComesAgainAndWritesItsSecondsOnce) {
    Launch(1, kStrongSnack);
    Click(WindowType::UIVolleron, "SlotMachine/Skip");
    RunSeconds(4);
    const Ref<Volleron::BuffDataSetting> setting = Resources::Load<Volleron::BuffDataSetting>("Buffs/PowerFlat");
    setting->OverlayValue = false;
    setting->OverlayDuration = true;
    setting->Duration = 5;
    const auto buff = GameModeBase::Ins()->Tank->Buff->AddBuff(setting);
    ASSERT_TRUE(buff);
    RunFrames();
    const SceneObject& icon = Part(WindowType::UIVolleron, "BuffIcon(Clone)");
    EXPECT_FALSE(icon.IsActiveSelf());

    RunSeconds(0.5f);
    GameModeBase::Ins()->Tank->Buff->AddBuff(setting);
    const std::string written = fmt::format("{:.7g}", buff->RemainTime());
    RunFrames();
    ASSERT_TRUE(icon.IsActive());
    const ui::Image& ring = *icon.Find("Time")->GetComponent<ui::Image>();
    const float full = ring.fillAmount;
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf(*icon.Find("Count")), written);
    EXPECT_LT(ring.fillAmount, full);
}

}  // namespace
}  // namespace fendrake
