/*
 * Offers the stored offline earnings for a video or for diamonds, and decides when to open that
 * offer. The controller opens the window from a hook and from an event, both passing through the
 * same check. Inside the window, the button component reports its state to OnClickVideo, which
 * either requests a video or reports a click made without one. Both ways of collecting go through
 * RewardController with a different type, then close the window.
 */
#include "home/screens/offline/off_line_reward_view.h"

#include "app/app_hooks.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "services/ads/ad_interface.h"
#include "shop/presentation/extend.h"
#include "shop/purse/state_model.h"
#include "shop/rewards/reward_controller.h"
#include "shop/table/game_controller.h"

namespace fendrake {
namespace {

constexpr std::string_view kEventName = "OffLine";
constexpr std::string_view kPlacement = "Offline";

}  // namespace

void OffLineRewardView::Describe(engine::Type<OffLineRewardView>& type) {
    type.Extends<UIWindow>()
        .Field("reward", &OffLineRewardView::reward)
        .Field("aDBtnState", &OffLineRewardView::aDBtnState);
    type.Action("OnClickDiamondBuy", &OffLineRewardView::OnClickDiamondBuy);
}

void OffLineRewardView::OnCreate() {
    UIWindow::OnCreate();
    aDBtnState->eventName = kEventName;
    aDBtnState->onClickBtn = {this, &OffLineRewardView::OnClickVideo};
}

void OffLineRewardView::RefreshView() {
    reward->SetText(Extend::NumberToString(GetModel<StateModel>().OffLineReward.Value()));
}

void OffLineRewardView::OnClickVideo(ADBtnStateComponent::BtnState state) {
    // States other than Ready and NoAD are ignored.
    if (state == ADBtnStateComponent::BtnState::Ready) {
        OnClickFreeBuy();
    } else if (state == ADBtnStateComponent::BtnState::NoAD) {
        OnClickNoAds();
    }
}

void OffLineRewardView::OnClickFreeBuy() {
    // Refreshes the state once more, so the click is reported only if Ready still holds. The video
    // is requested either way.
    if (aDBtnState->RefreshStatus() == ADBtnStateComponent::BtnState::Ready) {
        ReportVideoButton(kEventName, "Click");
    }
    ADInterface::ShowRewardedVideo(kPlacement, {this, &OffLineRewardView::OnVideoWatched});
}

void OffLineRewardView::OnVideoWatched() {
    Log::Info("Offline ShowRewardedVideo");
    RewardController::Ins().GetOfflineReward(OffLineRewardType::FreeVideo);
    Close();
}

void OffLineRewardView::OnClickNoAds() {
    ReportVideoButton(kEventName, "UNClick");
}

void OffLineRewardView::OnClickDiamondBuy() {
    RewardController::Ins().GetOfflineReward(OffLineRewardType::Diamond);
    Close();
}

void OffLineRewardViewCtrl::Describe(Type<OffLineRewardViewCtrl>& type) {
    type.Extends<UIController>().Listen(GameStateEvent::OnOffLineReward, "OnOffLineReward",
                                        &OffLineRewardViewCtrl::OnOffLineReward);
}

OffLineRewardViewCtrl::OffLineRewardViewCtrl() {
    // Covers the opening of the home scene; the listener in Describe covers the game state event.
    AppHooks::Current().onHomeOpened += {this, &OffLineRewardViewCtrl::OnOffLineReward};
}

void OffLineRewardViewCtrl::OnOffLineReward() {
    // Nothing is cleared when the offer is held back by the guide or the link game, so a later
    // call can still show the stored amount.
    const bool isBusy = AppHooks::Current().isGuiding() || GameController::Ins().LinkGameOpen;
    if (GetModel<StateModel>().OffLineReward > 0 && !isBusy) {
        ShowWindow(WindowType::OffLineReward);
    }
}

}  // namespace fendrake
