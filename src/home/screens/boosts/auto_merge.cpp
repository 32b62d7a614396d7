/*
 * Runs the auto-merge button and the window that grants the buff. The button looks up the running
 * buff once a second and on buff events, and keeps it for Update to draw the remaining time from.
 * The window offers the buff for a video or for diamonds, and both ways meet in Grant.
 */
#include "home/screens/boosts/auto_merge.h"

#include "app/app_hooks.h"
#include "app/time/time_util.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads/ad_interface.h"
#include "shop/boosts/buff_controller.h"
#include "shop/purse/state_controller.h"
#include "shop/store/shop_controller.h"

namespace fendrake {
namespace {

// Names both the ad button's event and the video's placement, so the two stay in step.
constexpr std::string_view kPlacement = "AutoMerge";
constexpr int kDiamondPrice = 5;

}  // namespace

void AutoMergeBtn::Describe(Type<AutoMergeBtn>& type) {
    using Self = AutoMergeBtn;
    type.Extends<UIBehaviour>().Field("timerText", &Self::timerText).Field("fadeImg", &Self::fadeImg);
    type.Field("tagImg", &Self::tagImg).Field("fingerImg", &Self::fingerImg).Field("mask_bg", &Self::mask_bg);
    type.ListenAll<BuffEvent>("UpdateView", &Self::UpdateView);
}

void AutoMergeBtn::OnCreate() {
    UIBehaviour::OnCreate();
    GetComponent<ui::Button>()->onClick += {this, &AutoMergeBtn::OnClick};
}

void AutoMergeBtn::OnEnable() {
    UIBehaviour::OnEnable();
    // The first call comes at once, then one each second until OnDisable cancels them.
    InvokeRepeating({this, &AutoMergeBtn::UpdateView}, 0, 1);
}

void AutoMergeBtn::OnDisable() {
    UIBehaviour::OnDisable();
    CancelInvoke();
}

void AutoMergeBtn::Update() {
    // The cast keeps the division fractional: 30 seconds left of 120 fill a quarter. Without a
    // buff the image is empty.
    fadeImg->fillAmount = buff ? buff->timer / static_cast<float>(buff->Vo()->BuffMaxTime) : 0;
}

void AutoMergeBtn::OnClick() {
    if (GameSetting::Current().IsAutoMerge) {
        ShopController::Ins().QuickBuy();
    }
    // Sent whether or not anything was bought. It is an input event, so it also restarts the idle
    // finger's wait.
    Dispatch(InputEvent::AutoMerge);
}

void AutoMergeBtn::UpdateView() {
    const std::vector<Ref<BuffData>> running = BuffController::Ins().GetBuffsByType(BuffType::AutoMerge);
    // If several such buffs run, the first one is shown.
    buff = running.empty() ? Ref<BuffData>() : running.front();
    tagImg->SetActive(running.empty());
    fingerImg->SetActive(!running.empty());
    mask_bg->SetActive(!running.empty());
    // Without a buff the text keeps its last value.
    if (buff) {
        timerText->SetText(TimeUtil::ToTimeString(buff->timer));
    }
}

void AutoMergeView::Describe(engine::Type<AutoMergeView>& type) {
    type.Extends<UIWindow>().Field("aDBtnState", &AutoMergeView::aDBtnState).Field("text", &AutoMergeView::text);
    type.Action("OnClickDiamondBtn", &AutoMergeView::OnClickDiamondBtn);
}

void AutoMergeView::OnCreate() {
    UIWindow::OnCreate();
    aDBtnState->eventName = kPlacement;
    aDBtnState->onClickBtn = {this, &AutoMergeView::OnClickAdBtn};
    const int seconds = GetRow<BuffVauleCfg>(BuffId::kAutoMerge)->BuffTime;
    // The row holds seconds and the text wants minutes: 120 becomes 2.
    text->SetParameter({"minutes", seconds / TimeUtil::SecondsForOneMinute});
}

void AutoMergeView::OnClickAdBtn(ADBtnStateComponent::BtnState state) {
    // In any other state the press is ignored.
    if (state == ADBtnStateComponent::BtnState::Ready) {
        OnClickFreeBtn();
    } else if (state == ADBtnStateComponent::BtnState::Guide) {
        OnClickGuideBtn();
    }
}

void AutoMergeView::OnClickFreeBtn() {
    // Grant is handed over as the video's callback, not called here.
    ADInterface::ShowRewardedVideo(kPlacement, {this, &AutoMergeView::Grant});
}

void AutoMergeView::OnClickDiamondBtn() {
    // The buff is granted only if the diamonds could be taken.
    if (StateController::Ins().MinusDiamond(kDiamondPrice)) {
        Grant();
    }
}

void AutoMergeView::Grant() {
    BuffController::Ins().AddBuff(BuffId::kAutoMerge);
    Close();
}

}  // namespace fendrake
