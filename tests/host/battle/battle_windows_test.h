#pragma once

#include "app/config/battle_tables.h"
#include "app/windows/ui_manager.h"
#include "battle/core/game_status.h"
#include "battle/core/modes/game_mode_base.h"
#include "battle/loadout/level_model.h"
#include "battle/screens/hud/ui_volleron.h"
#include "battle/screens/running_battle.h"
#include "drive/pilot.h"
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/platform/input.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "host/battle_wiring.h"
#include "host/home/home_screen_test.h"
#include "services/ads/ad_interface.h"
#include "services/analytics/local_analysis_clients.h"
#include "shop/boosts/buff_controller.h"
#include "shop/guide/guide_controller.h"
#include "shop/purse/state_model.h"
#include "shop/rewards/reward_model.h"
#include "shop/table/game_model.h"

namespace fendrake {

inline constexpr float kSettleSeconds = 1.5f;
inline constexpr float kLongestFight = 180;
inline constexpr int kStrongSnack = 8;
inline constexpr int kBossLevel = 10;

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

    void TapOn(const SceneObject& target) {
        ASSERT_TRUE(target.IsActive()) << target.Name();
        Tap(Vec2(Windows().Owner().InverseTransformPoint(Vec3(target.WorldRect().Center(), 0))));
    }
    void Click(WindowType window, std::string_view name) {
        TapOn(Part(window, name));
        RunSeconds(kSettleSeconds);
    }
    /// The equipment page, with the details of the first piece on one of its shelves.
    void OpenEquipmentDetails(std::string_view shelf) {
        Windows().ShowView(WindowType::Equipment);
        RunSeconds(kSettleSeconds);
        TapOn(*Part(WindowType::Equipment, fmt::format("{}/Cells", shelf)).Child(0));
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
    /// Leaves the tank standing until the battle is lost, and lets the revive offer run out.
    void LoseTo(WindowType defeat) {
        for (float waited = 0; waited < kLongestFight && !IsOpen(WindowType::UIVolleronRestart); waited += 0.5f) {
            RunSeconds(0.5f);
        }
        ASSERT_TRUE(IsOpen(WindowType::UIVolleronRestart));
        RunSeconds(6);
        ASSERT_TRUE(IsOpen(defeat));
    }
    /// The last analytics event of that name, as it was written down.
    static std::string LastReport(std::string_view event) {
        const std::string log = ReadFile(Zanvo::LocalAnalysisFile()).value_or("");
        const std::size_t start = log.rfind(fmt::format(R"("event":"{}_)", event));
        return start == std::string::npos ? std::string() : log.substr(start, log.find('\n', start) - start);
    }

    void FightToTheGift() {
        Fight([] { return IsOpen(WindowType::UIVolleronGift); });
        ASSERT_TRUE(IsOpen(WindowType::UIVolleronGift));
    }
};

}  // namespace fendrake
