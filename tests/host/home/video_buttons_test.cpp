#include "engine/core/files.h"
#include "home/screens/widgets/ad_buttons.h"
#include "host/home/shop_window_test.h"
#include "services/ads/ad_interface.h"
#include "services/analytics/local_analysis_clients.h"
#include "shop/rewards/reward_model.h"

namespace fendrake {
namespace {

using BtnState = ADBtnStateComponent::BtnState;

/// The video buttons of the reward windows, clicked through their own handlers.
class VideoButtonsTest : public ShopWindowTest {
protected:
    void SetUp() override {
        ShopWindowTest::SetUp();
        for (int frame = 0; frame < 600 && !ADInterface::IsRewardedVideoReady(); ++frame) {
            RunFrames();
        }
        ASSERT_TRUE(ADInterface::IsRewardedVideoReady());
        GetModel<RewardModel>().LeftLotteryTimes = 1;
    }

    static ADBtnStateComponent& Button() {
        return *UIManager::CurrentWindow()->GetComponentInChildren<ADBtnStateComponent>(Search::IncludeInactive);
    }
    /// The clicks of that state reported for the button so far, to one of the services.
    static int Reported(std::string_view state) {
        const std::string log = ReadFile(Zanvo::LocalAnalysisFile()).value_or("");
        const std::string wanted = fmt::format(R"("Type":"{}","State":"{}")", Button().eventName, state);
        return static_cast<int>(std::ranges::count_if(Split(log, '\n'), [&wanted](std::string_view line) {
            return line.starts_with(R"({"service":"analytics")") && line.find(wanted) != std::string_view::npos;
        }));
    }
};

TEST_F(VideoButtonsTest, AClickOnAReadyButtonIsReportedOnlyWhenTheVideoIsStillThere) {
    struct Case {
        WindowType window;
        int clicks;    // reported when the check finds no video after all
        int noClicks;  // likewise, as "UNClick"
    };
    // The box event reports every click, and the wheel a click that finds no video as well.
    for (const auto [window, clicks, noClicks] :
         {Case{WindowType::Charm, 0, 0}, Case{WindowType::Signin, 0, 0}, Case{WindowType::Reward, 0, 0},
          Case{WindowType::BoxEvent, 1, 0}, Case{WindowType::Lottery, 0, 1}}) {
        Open(window);
        ADBtnStateComponent& button = Button();
        const int clicked = Reported("Click");
        const int unclicked = Reported("UNClick");
        button.IsVideoReady = {this, [] { return false; }};
        button.onClickBtn(BtnState::Ready);
        RunFrames();
        EXPECT_EQ(Reported("Click") - clicked, clicks) << EnumName(window);
        EXPECT_EQ(Reported("UNClick") - unclicked, noClicks) << EnumName(window);
        button.IsVideoReady = {};
        while (ADInterface::IsRewardedVideoShowing()) {
            RunFrames();
        }
        UIManager::CurrentWindow()->Close();
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace fendrake
