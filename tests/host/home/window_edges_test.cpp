/*
 * Puts panels and labels of the home screen in states at the edge of what they handle: an event
 * before there is content, income before time has passed, and weapon tables that are too short or
 * empty. What the game reads as it starts is set in the fixtures' constructors, which GoogleTest
 * runs before SetUp.
 */
#include "app/windows/ui_manager.h"
#include "engine/assets/resources.h"
#include "engine/platform/platform.h"
#include "engine/ui/text.h"
#include "home/screens/rewards/power_view.h"
#include "host/home/home_screen_test.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

using WindowEdges = HomeScreenTest;

// There is no expectation to meet: the test is that the event passes through a panel which has not
// been given a prop.
TEST_F(WindowEdges, TheWorkshopPanelIgnoresChangesToEquipmentBeforeItHasShownAProp) {
    Instantiate(*Resources::Load<SceneObject>("Prefabs/UI/DevelopUp/DevelopUpView"), UIManager::Instance()->Owner());
    RunFrames();
    Dispatch(GameEvent::OnPropStateUpdate);
    RunFrames();
}

/// The testers' panel, which shows only in a game started with --debug.
class TestersPanel : public HomeScreenTest {
protected:
    TestersPanel() { Platform::Current().debug = true; }
};

TEST_F(TestersPanel, AveragesIncomeOverTimeAndWaitsForTimeToPass) {
    const auto earn = [](double amount) { Dispatch(GameStateEvent::OnEarnMoney, amount); };
    earn(10);
    earn(10);
    // No time has passed between the first two payments, so there is nothing to divide by and the
    // label stays at 0. A second later 30 has been earned, yet 20.0 is shown, so one payment of
    // ten is left out of the average.
    EXPECT_EQ(Find<ui::Text>("Income")->GetText(), "0");
    RunSeconds(1);
    earn(10);
    EXPECT_EQ(Find<ui::Text>("Income")->GetText(), "20.0");
}

/// A home screen whose weapon table for the plain bullet is as given.
class PowerLabel : public HomeScreenTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    PowerLabel() { WriteAsset("Weapon/Normal.csv", GetParam().first); }
};

TEST_P(PowerLabel, ReadsTheLastRowBeyondTheTableAndNothingWithoutOne) {
    GameModel& game = GetModel<GameModel>();
    // Level 5 lies beyond the two rows of the longest table given, so the last row must serve.
    game.MaxElementLevel = game.NowTankLevel = 5;
    Dispatch(GameEvent::OnLaunchPlatformUpdate);
    RunFrames(3);
    EXPECT_EQ(TextOf(Scene::FindComponent<PowerView>()->Owner()), GetParam().second);
}

// The label is power times firing rate of the last row: 10 x 3 is 30, and 333333 x 3 is 999999,
// still written in full. 3731258 x 3 is 11193774, shortened to 11.2M. A table with a header alone
// gives 0.
INSTANTIATE_TEST_SUITE_P(Tables, PowerLabel,
                         testing::Values(std::pair("Power,FiringRate\n1,8\n10,3\n", "30"),
                                         std::pair("Power,FiringRate\n1,8\n333333,3\n", "999999"),
                                         std::pair("Power,FiringRate\n1,8\n3731258,3\n", "11.2M"),
                                         std::pair("Power,FiringRate\n", "0")));

}  // namespace
}  // namespace fendrake
