#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "home/screens/rewards/charm_view.h"
#include "home/screens/widgets/ad_buttons.h"
#include "host/home/shop_window_test.h"
#include "services/ads/ad_interface.h"
#include "services/ads/local_ad_client.h"
#include "services/analytics/local_analysis_clients.h"
#include "shop/boosts/buff_controller.h"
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

TEST_F(VideoButtonsTest, TheCharmItemChoosesItsButtonWhenShownAndAfterItsOwnVideoOnly) {
    const Ref<SceneObject> item =
        Instantiate(*Resources::Load<SceneObject>("Prefabs/Widgets/CharmItem"), UIManager::CurrentWindow()->Owner());
    RunFrames();
    const auto watching = [&] { return item->Find("Watch")->IsActiveSelf(); };
    const auto reshow = [&] {
        item->SetActive(false);
        item->SetActive(true);
    };
    bool& inStock = dynamic_cast<LocalAdClient&>(*Zanvo::AdMobClient::Current()).inStock;
    ASSERT_TRUE(watching());

    // Another window's video leaves none to follow it, and the item does not notice until it is shown again.
    inStock = false;
    for (int shown = 0; shown < 10 && ADInterface::IsRewardedVideoReady(); ++shown) {
        ADInterface::ShowRewardedVideo("Elsewhere", {});
        WatchVideo();
    }
    ASSERT_FALSE(ADInterface::IsRewardedVideoReady());
    EXPECT_TRUE(watching());
    reshow();
    EXPECT_FALSE(watching());
    EXPECT_TRUE(item->Find("Pay")->IsActiveSelf());

    inStock = true;
    for (int frame = 0; frame < 600 && !ADInterface::IsRewardedVideoReady(); ++frame) {
        RunFrames();
    }
    EXPECT_FALSE(watching());
    reshow();
    ASSERT_TRUE(watching());

    // Its own video chooses again once it has paid.
    inStock = false;
    item->GetComponent<CharmItem>()->OnClickVideo();
    WatchVideo();
    EXPECT_FALSE(watching());
    EXPECT_GT(BuffController::Ins().GetBuffTimeByType(BuffType::SpeedMultiplied), 0);
}

}  // namespace
}  // namespace fendrake
