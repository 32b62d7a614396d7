/*
 * Queues gained rewards and shows them one at a time. OnGetReward adds to the queue and opens the
 * window if it is not already showing; each confirmation pays out the current reward where needed
 * and moves to the next, until the empty queue closes the window. Doubling changes the reward
 * object itself, so the later confirmation passes on the doubled value.
 */
#include "home/screens/offline/reward_confirm_view.h"

#include "app/audio/audio_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads/ad_interface.h"
#include "shop/presentation/sprite_config.h"
#include "shop/presentation/text_config.h"
#include "shop/rewards/reward_controller.h"

namespace fendrake {

void RewardConfirmView::Describe(engine::Type<RewardConfirmView>& type) {
    using Self = RewardConfirmView;
    type.Extends<UIWindow>().Field("desText", &Self::desText).Field("icon1", &Self::icon1).Field("icon2", &Self::icon2);
    type.Field("addText", &Self::addText).Field("doubledOffset", &Self::doubledOffset);
    type.Field("normalBtn", &Self::normalBtn).Field("freeBtn", &Self::freeBtn).Field("noAdBtn", &Self::noAdBtn);
    type.Action("OnConfirm", &Self::OnConfirm).Action("DoubleReward", &Self::DoubleReward);
    type.Listen(RewardEvent::OnAddReward, "OnGetReward", &Self::OnGetReward);
}

void RewardConfirmView::OnCreate() {
    UIWindow::OnCreate();
    // Remembers the laid-out position before ShowReward starts moving the button.
    besideVideo = normalBtn->LocalPosition();
}

void RewardConfirmView::OnDisable() {
    UIWindow::OnDisable();
    // Without this reset, the next reward would be queued and the window would not open for it.
    isShowing = false;
}

void RewardConfirmView::OnGetReward(Reward gained) {
    using enum RewardType;
    if (gained->type == Element || gained->type == TableSlot || gained->type == ShelfSlot) {
        return;
    }
    rewards.push_back(std::move(gained));
    // Sets the flag and tests its old value in one step: the first reward opens the window, and
    // those that arrive meanwhile just wait in the queue.
    if (!std::exchange(isShowing, true)) {
        Show();
        AudioManager::PlayClip(AudioManager::Clip::获得物品);
        ShowNextReward();
    }
}

bool RewardConfirmView::IsCurrency() const {
    return reward && (reward->type == RewardType::Dimond || reward->type == RewardType::Glod);
}

void RewardConfirmView::OnConfirm() {
    // Coins, diamonds and avatars are handed to ConfirmReward here; other types simply move on to
    // the next reward.
    if (IsCurrency() || (reward && reward->type == RewardType::Avatar)) {
        RewardController::Ins().ConfirmReward(reward);
    }
    ShowNextReward();
}

void RewardConfirmView::ShowNextReward() {
    if (rewards.empty()) {
        reward = nullptr;
        // Names the base class because this class's own Close is OnConfirm, which would lead
        // straight back here.
        UIWindow::Close();
        return;
    }
    reward = rewards.front();
    rewards.pop_front();
    ShowReward(false);
}

void RewardConfirmView::DoubleReward() {
    if (!IsCurrency()) {
        return;
    }
    // Holds on to the reward that was on show at the click. A value of 50 becomes 100 in that
    // object, and the picture is redrawn only if it is still the current reward.
    const auto onWatched = [this, watchedFor = reward] {
        watchedFor->value *= 2;
        if (reward == watchedFor) {
            ShowReward(true);
        }
    };
    ADInterface::ShowRewardedVideo(fmt::format("DoubleReward,{},{}", reward->source, reward->type), {this, onWatched});
}

void RewardConfirmView::ShowReward(bool doubled) {
    TextConfig::Instance().SetRewardDes(*desText, *reward);
    for (const Ref<ui::Image>& icon : {icon1, icon2}) {
        RewardTypeConfig::Instance().SetRewardSprite(*icon, *reward);
        icon->SetNativeSize();
    }
    icon1->Owner().SetLocalPosition({doubled ? -doubledOffset : 0, 0, 0});
    icon2->Owner().SetLocalPosition({doubledOffset, 0, 0});
    icon2->Owner().SetActive(doubled);
    addText->SetActive(doubled);

    // A doubled reward carries no second offer, and with no offer the normal button moves to the
    // origin.
    const bool canDouble = IsCurrency() && !doubled;
    freeBtn->SetActive(canDouble && ADInterface::IsRewardedVideoReady());
    // Relies on freeBtn having been set just before, so one of the two shows whenever doubling is
    // possible.
    noAdBtn->SetActive(canDouble && !freeBtn->IsActiveSelf());
    normalBtn->SetLocalPosition(canDouble ? besideVideo : Vec3{});
}

}  // namespace fendrake
