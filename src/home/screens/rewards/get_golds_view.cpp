/*
 * Runs a window that suggests ways to get gold and carries out the one the player picks. The view
 * keeps a queue of entry indices that it turns at every opening, and shows the video entry only
 * while a rewarded video is ready. An item fills in its own amount when it is enabled, and its
 * click plays a video, starts a battle or opens another window. Each of these paths also closes
 * this window, the video's only once the reward is paid.
 */
#include "home/screens/rewards/get_golds_view.h"

#include "app/config/ab_test_setting.h"
#include "app/config/reward_tables.h"
#include "app/time/time_util.h"
#include "app/windows/ui_manager.h"
#include "battle/screens/launch/game_start_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/screens/rewards/reward_view.h"
#include "services/ads/ad_interface.h"
#include "shop/presentation/extend.h"
#include "shop/rewards/reward_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

constexpr int kEntriesShown = 3;

void CloseGoldWindow() {
    UIManager::Instance()->CloseView(WindowType::GetGolds);
}

// A StartGameBtn click outside version "A" falls to the default and opens Chapter.
WindowType WindowOf(ButtonType type) {
    switch (type) {
        case ButtonType::OnlineBtn:
            return WindowType::Reward;
        case ButtonType::LotteryBtn:
            return WindowType::Lottery;
        case ButtonType::TimeBtn:
            return WindowType::Boosts;
        case ButtonType::SpeedBuffBtn:
            return WindowType::Charm;
        default:
            return WindowType::Chapter;
    }
}

void PayForVideo() {
    // The amount is worked out again here, so a change of income during the video changes what is
    // paid.
    RewardController::Ins().AddReward(
        RewardData::Make(RewardSource::Boosts, RewardType::Glod, GetGoldsItem::GetBoostsValue(), false));
    CloseGoldWindow();
}

}  // namespace

void GetGoldsItem::Describe(engine::Type<GetGoldsItem>& type) {
    type.Extends<View>().Field("Type", &GetGoldsItem::Type).Field("mes", &GetGoldsItem::mes);
}

double GetGoldsItem::GetBoostsValue() {
    // An income of 10 a second and an hour value of 2 give 20 times SecondsForOneHour.
    return GetModel<GameModel>().GetAutoProfitPreSecond() * GetRow<BoostsCfg>(1)->hour * TimeUtil::SecondsForOneHour;
}

void GetGoldsItem::OnCreate() {
    View::OnCreate();
    GetComponentInChildren<ui::Button>()->onClick += {this, [this] { Click(Type); }};
}

void GetGoldsItem::OnEnable() {
    View::OnEnable();
    // The other types leave mes alone, so their entries need no text.
    if (Type == ButtonType::OnlineBtn) {
        mes->SetText(Extend::NumberToString(RewardView::Amount()));
    } else if (Type == ButtonType::WatchBtn) {
        mes->SetText(Extend::NumberToString(GetBoostsValue()));
        ReportVideoButton("GetGolds", "Ready");
    }
}

void GetGoldsItem::Click(ButtonType type) {
    if (type == ButtonType::WatchBtn) {
        ReportVideoButton("GetGolds", "Click");
        ADInterface::ShowRewardedVideo("GetGolds", {this, &PayForVideo});
    } else if (type == ButtonType::StartGameBtn && ABTestSetting::Ins()->Version() == "A") {
        // A battle starts only from the home screen.
        CloseGoldWindow();
        GameStartManager::Instance().LevelGame();
    } else {
        UIManager::Instance()->ShowView(WindowOf(type));
        CloseGoldWindow();
    }
}

void GetGoldsView::Describe(engine::Type<GetGoldsView>& type) {
    type.Extends<UIWindow>().Field("Grid", &GetGoldsView::Grid);
}

void GetGoldsView::OnCreate() {
    UIWindow::OnCreate();
    getgoldstype = TransformExtend::GetChilds<GetGoldsItem>(*Grid);
    // Starts at 1 because child 0 is the video, which takes no part in the turns.
    for (int index = 1; index < std::ssize(getgoldstype); ++index) {
        GetGolds.push_back(index);
    }
}

void GetGoldsView::OnEnable() {
    UIWindow::OnEnable();
    // Without this, entries from the last opening would stay beside the new ones.
    TransformExtend::HideChildrenFrom(*Grid, 0);
    const bool hasVideo = ADInterface::IsRewardedVideoReady();
    getgoldstype.front()->Owner().SetActive(hasVideo);
    for (int shown = hasVideo ? 1 : 0; shown < kEntriesShown; ++shown) {
        // Moves the first index to the back and shows it. From {1, 2, 3, 4, 5} with a video, two
        // passes show 1 and 2 and leave {3, 4, 5, 1, 2}, so the next opening starts at 3. The
        // queue must not be empty here.
        std::ranges::rotate(GetGolds, GetGolds.begin() + 1);
        getgoldstype[GetGolds.back()]->Owner().SetActive(true);
    }
}

}  // namespace fendrake
