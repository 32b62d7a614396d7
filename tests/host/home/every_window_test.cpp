/*
 * Opens the window types in turn over the home screen and runs the UI audit on them in two
 * languages, first on a fresh game and then on one pushed far ahead. Both passes share one running
 * game, so the late pass begins with whatever the fresh one left behind.
 */
#include "app/windows/ui_manager.h"
#include "battle/loadout/level_model.h"
#include "engine/localization/localization.h"
#include "engine/ui/audit.h"
#include "host/home/home_screen_test.h"
#include "shop/purse/state_model.h"
#include "shop/store/store_model.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

/// Every window of the real game, over the real home screen.
class EveryWindow : public HomeScreenTest {
protected:
    /// Far along, with the biggest numbers that the windows are to show.
    static void SkipAhead() {
        GameModel& game = GetModel<GameModel>();
        game.MaxElementLevel = game.NowTankLevel = static_cast<int>(GetConfig<ElemtValueCfg>()->Count());
        GetModel<StoreModel>().StoreLevel = static_cast<int>(GetConfig<StoreLevelInfoCfg>()->Count());
        GetModel<LevelModel>().SetLevel(99);
        StateModel& purse = GetModel<StateModel>();
        purse.Level = 60;
        purse.Diamond = 987'654'321;
        purse.CurrentMoney = purse.TotleMoney = Money(8.88e30);
        // The fields above are written straight into the models, so the level event is sent by
        // hand for whatever listens to it.
        Dispatch(GameEvent::OnLevelGameUpdate);
    }

    /// Opens each in turn, looks at it in both languages, and goes home again.
    void OpenEachWindow() {
        for (const WindowType type : EnumValues<WindowType>()) {
            if (type == WindowType::None || type == WindowType::Main) {
                continue;
            }
            const std::string name = EnumName(type);
            const Ref<UIWindow> window = UIManager::Instance()->ShowView(type);
            // A failure here leaves only this helper: the remaining windows are skipped, but the
            // calling test goes on.
            ASSERT_TRUE(window) << name << " has no template";
            RunSeconds(0.8f);
            EXPECT_TRUE(window->Owner().IsActive()) << name;
            for (const char* language : {"Chinese", "English"}) {
                Localization::SetLanguage(language);
                // The window stays open while the language changes, so the audit sees texts
                // switched in place. English comes last and is still set when the next window
                // opens.
                RunFrames(2);
                EXPECT_THAT(ui::Audit(), testing::IsEmpty()) << name << " in " << language;
            }
            UIManager::Instance()->CloseView(window);
            UIManager::Instance()->GoHome();
            RunSeconds(0.5f);
        }
    }
};

TEST_F(EveryWindow, OpensPresentablyOnAFreshAndOnALateGame) {
    {
        // The inner braces end this trace before the late pass, whose failures would otherwise
        // carry both labels.
        SCOPED_TRACE("fresh");
        OpenEachWindow();
    }
    SkipAhead();
    RunSeconds(1);
    SCOPED_TRACE("late");
    OpenEachWindow();
}

}  // namespace
}  // namespace fendrake
