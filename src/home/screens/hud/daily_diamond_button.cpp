/*
 * Shows or hides the claim button whenever the stored daily diamond amount changes, and passes a
 * tap on to RewardController, so the widget keeps no amount of its own.
 */
#include "home/screens/hud/daily_diamond_button.h"

#include "app/model/model.h"
#include "engine/scene/scene_object.h"
#include "shop/rewards/reward_controller.h"
#include "shop/rewards/reward_model.h"

namespace fendrake {

void DailyDiamondButton::Describe(Type<DailyDiamondButton>& type) {
    type.Extends<GameBehaviour>().Field("button", &DailyDiamondButton::button);
    type.Action("OnClick", &DailyDiamondButton::OnClick);
}

void DailyDiamondButton::Start() {
    GetModel<RewardModel>().DailyDiamondReward.OnUpdate += {this, &DailyDiamondButton::UpdateView};
    // Sets the first state here rather than waiting for the amount to change.
    UpdateView();
}

void DailyDiamondButton::UpdateView() {
    button->SetActive(GetModel<RewardModel>().DailyDiamondReward > 0);
}

void DailyDiamondButton::OnClick() {
    RewardController::Ins().GetDailyDiamondReward();
}

}  // namespace fendrake
