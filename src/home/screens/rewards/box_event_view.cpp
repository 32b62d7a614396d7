/*
 * Offers one randomly picked reward in exchange for a video or diamonds. Each time the window is
 * enabled, RandomType replaces nowreward, and the text, icon and event name all follow from it.
 * Both ways of paying end in GetReward, which closes the window and adds a reward built from the
 * same nowreward, so what was shown is what is given.
 */
#include "home/screens/rewards/box_event_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/maths/rand_util.h"
#include "home/screens/rewards/video_offer.h"
#include "services/ads/ad_interface.h"
#include "shop/presentation/sprite_config.h"
#include "shop/purse/state_controller.h"
#include "shop/rewards/reward_controller.h"

namespace fendrake {
namespace {

constexpr int kDiamondPrice = 5;

}  // namespace

void BoxEventView::reward::Describe(engine::Type<reward>& type) {
    type.Field("RewardType", &reward::RewardType).Field("value", &reward::value).Field("message", &reward::message);
}

void BoxEventView::Describe(engine::Type<BoxEventView>& type) {
    type.Extends<UIWindow>().Field("stateComponent", &BoxEventView::stateComponent).Field("mes", &BoxEventView::mes);
    type.Field("icon", &BoxEventView::icon).Field("rewardTypes", &BoxEventView::rewardTypes);
    type.Action("DiamondBuy", &BoxEventView::DiamondBuy);
}

void BoxEventView::OnCreate() {
    UIWindow::OnCreate();
    OfferVideo(*stateComponent, "BoxEvent", {this, &BoxEventView::FreeBuy}, {this, &BoxEventView::GetReward});
}

void BoxEventView::OnEnable() {
    // Picks before the base class runs, so its enabling work already finds the new reward in
    // place.
    RandomType();
    UIWindow::OnEnable();
}

void BoxEventView::RandomType() {
    // The list must not be empty, as at() throws for any index into an empty one.
    nowreward = rewardTypes.at(Zanvo::RandUtil::RandInt(0, static_cast<int>(rewardTypes.size())));
    mes->SetTerm(nowreward.message);
    RewardTypeConfig::Instance().SetRewardSprite(*icon, *Offered());
    // This name changes with the pick, and is used for the click report, the video request and the
    // diamond spending.
    stateComponent->eventName = fmt::format("{}BoxEvent", nowreward.RewardType);
}

std::shared_ptr<RewardData> BoxEventView::Offered() const {
    // Builds a new object on each call, so the one used for the icon is not the one handed out.
    return RewardData::Make(RewardSource::RandomEvent, nowreward.RewardType, nowreward.value);
}

void BoxEventView::FreeBuy() {
    // The offer reports every click on its video button, with or without a video.
    ReportVideoButton(stateComponent->eventName, "Click");
    ADInterface::ShowRewardedVideo(stateComponent->eventName, {this, &BoxEventView::GetReward});
}

void BoxEventView::DiamondBuy() {
    // If the spending fails, no reward is given and the window stays open.
    if (StateController::Ins().SpendDiamonds(kDiamondPrice, stateComponent->eventName)) {
        GetReward();
    }
}

void BoxEventView::GetReward() {
    Close();
    RewardController::Ins().AddReward(Offered());
}

}  // namespace fendrake
