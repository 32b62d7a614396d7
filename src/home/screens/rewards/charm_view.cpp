/*
 * Sells a timed speed boost in two forms, a window and a single row, which share the helpers for
 * time left and for granting it. Both read the remaining time every frame, so a purchase shows up
 * without any event. A finished video and a diamond click both end in BuyCharm, told apart by its
 * flag.
 */
#include "home/screens/rewards/charm_view.h"

#include "app/time/time_util.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "home/screens/rewards/video_offer.h"
#include "home/screens/widgets/slider_widgets.h"
#include "services/ads/ad_interface.h"
#include "shop/boosts/buff_controller.h"
#include "shop/rewards/reward_controller.h"

namespace fendrake {
namespace {

float SecondsLeft() {
    // Clamped at zero, so a negative time from the controller never reaches the sliders or the
    // clock text.
    return std::max(0.0f, BuffController::Ins().GetBuffTimeByType(BuffType::SpeedMultiplied));
}

float ShareLeft() {
    // The share of the boost's maximum time: 30 seconds left out of 120 gives 0.25.
    return SecondsLeft() / static_cast<float>(GetRow<BuffVauleCfg>(BuffId::kSpeed)->BuffMaxTime);
}

void GiveCharm() {
    // True marks the charm as earned by a video; the diamond buttons pass false.
    RewardController::Ins().BuyCharm(true);
}

}  // namespace

void CharmView::Describe(engine::Type<CharmView>& type) {
    type.Extends<UIWindow>().Field("aDBtnState", &CharmView::aDBtnState).Field("slider", &CharmView::slider);
    type.Field("timeText", &CharmView::timeText).Field("dimondText", &CharmView::dimondText);
    type.Field("runningColor", &CharmView::runningColor).Field("endedColor", &CharmView::endedColor);
    type.Action("OnClickDimondBuy", &CharmView::OnClickDimondBuy);
}

void CharmView::OnCreate() {
    UIWindow::OnCreate();
    dimondText->SetText(fmt::to_string(BasicCfg().CharmPrice));
    OfferVideo(*aDBtnState, "Charm", {this, &CharmView::OnClickFreeBuy}, &GiveCharm);
}

void CharmView::Update() {
    slider->value = ShareLeft();
    timeText->SetText(TimeUtil::ToTimeString(SecondsLeft()));
    // The colour changes in the same frame in which the time reaches zero.
    timeText->color = SecondsLeft() > 0 ? runningColor : endedColor;
}

void CharmView::OnClickDimondBuy() {
    RewardController::Ins().BuyCharm(false);
}

void CharmView::OnClickFreeBuy() {
    WatchVideo(*aDBtnState, {this, &GiveCharm});
}

void CharmItem::Describe(Type<CharmItem>& type) {
    type.Extends<View>().Field("Slider", &CharmItem::Slider).Field("TimeText", &CharmItem::TimeText);
    type.Field("DimondText", &CharmItem::DimondText);
    type.Field("AdButton", &CharmItem::AdButton).Field("DiaButton", &CharmItem::DiaButton);
    type.Action("OnClickDimondBuy", &CharmItem::OnClickDimondBuy).Action("OnClickVideo", &CharmItem::OnClickVideo);
}

void CharmItem::OnEnable() {
    View::OnEnable();
    // Written again on every enabling, whereas the window writes its price once, on creation.
    DimondText->SetText(fmt::to_string(BasicCfg().CharmPrice));
    UpdateView();
}

void CharmItem::UpdateView() {
    // Exactly one of the two buttons is meant to show. They are chosen on enabling and after a
    // watched video, not every frame.
    AdButton->SetActive(ADInterface::IsRewardedVideoReady());
    DiaButton->SetActive(!ADInterface::IsRewardedVideoReady());
}

void CharmItem::Update() {
    Slider->SetValue(ShareLeft());
    TimeText->SetText(TimeUtil::ToTimeString(SecondsLeft()));
}

void CharmItem::OnClickDimondBuy() {
    RewardController::Ins().BuyCharm(false);
}

void CharmItem::OnClickVideo() {
    ReportVideoButton("StoreCharm", "Click");
    // Chooses the buttons again after granting the charm, since another video may not be ready
    // yet.
    const auto paid = [this] {
        GiveCharm();
        UpdateView();
    };
    ADInterface::ShowRewardedVideo("StoreCharm", {this, paid});
}

}  // namespace fendrake
