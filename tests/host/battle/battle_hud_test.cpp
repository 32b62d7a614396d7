#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/routine/time.h"
#include "engine/ui/audit.h"
#include "engine/ui/canvas.h"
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

// The opening slot machine stands the game still, and a screen-wide hit chosen there ends the first wave. The markers
// hang from the bar's left end; the reward rises 0.6 units from its marker as it fades.
TEST_F(BattleWindows, AWaveRewardFliesOffWhileTheGameStandsStill) {
    SkipTo(5);
    Click(WindowType::Main, "Endless");
    ASSERT_EQ(Time::Scale(), 0);
    const SceneObject& bar = UIVolleron::Find()->Bar(Volleron::GameMode::Endless).Owner();
    const auto parts = [&bar](std::string_view name) {
        std::vector<Ref<SceneObject>> found;
        for (const Ref<SceneObject>& part : bar.Children()) {
            if (part->IsActive() && part->Name().starts_with(name)) {
                found.push_back(part);
            }
        }
        return found;
    };
    const std::vector<Ref<SceneObject>> markers = parts("WaveMarker");
    ASSERT_EQ(markers.size(), 3u);
    for (std::size_t index = 0; index < markers.size(); ++index) {
        EXPECT_FLOAT_EQ(markers[index]->AnchoredPosition().x, bar.Size().x * static_cast<float>(index + 1) / 3);
        EXPECT_FLOAT_EQ(markers[index]->AnchoredPosition().y, -15);
    }

    GameModeBase::Ins()->Status->EndlessWave = 2;
    Dispatch(GameEvent::RefreshProgressBar, false);
    ASSERT_EQ(parts("FlyingReward").size(), 1u);
    const Ref<SceneObject> flyer = parts("FlyingReward").front();
    const Vec3 start = markers[0]->Position();
    EXPECT_EQ(flyer->Position(), start);
    EXPECT_EQ(TextOf(*flyer), fmt::format("+{}", Volleron::GeneralSetting::Ins()->EndlessWaveRewardValue[0]));
    RunSeconds(0.3f);
    EXPECT_LT(flyer->GetComponent<ui::CanvasGroup>()->alpha, 1);
    RunSeconds(0.28f);
    EXPECT_NEAR(flyer->Position().y, start.y + 0.6f, 0.01f);
    EXPECT_EQ(flyer->Position().x, start.x);
    RunSeconds(0.1f);
    EXPECT_TRUE(parts("FlyingReward").empty());
    EXPECT_EQ(TextOf(Part(WindowType::UIVolleron, "EndlessMode/Caption")), "Phase 2");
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
