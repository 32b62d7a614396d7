#include "home/screens/widgets/ad_buttons.h"
#include "host/battle/battle_windows_test.h"

namespace fendrake {
namespace {

using BtnState = ADBtnStateComponent::BtnState;

// A press on the video button that was ready counts as a click only if a video is still ready: here another one is
// showing.
TEST_F(BattleWindows, TheTicketsVideoButtonReportsAClickOnlyWhileAVideoIsReady) {
    for (int frame = 0; frame < 600 && !ADInterface::IsRewardedVideoReady(); ++frame) {
        RunFrames();
    }
    Windows().ShowView(WindowType::Tickets);
    RunSeconds(kSettleSeconds);
    ADBtnStateComponent& button = *Part(WindowType::Tickets, "Watch").GetComponent<ADBtnStateComponent>();
    ASSERT_EQ(button.State(), BtnState::Ready);
    ADInterface::ShowRewardedVideo("Elsewhere", {});
    const std::string before = LastReport("RewardVideo");
    button.onClickBtn(BtnState::Ready);
    EXPECT_EQ(LastReport("RewardVideo"), before);
}

}  // namespace
}  // namespace fendrake
