/*
 * Offers one of two rewards at random and grants it as the window closes. OnShow clears the last
 * offer and picks a new one, which type remembers for the payout and for the video's event name.
 * Closing, a video and a purchase all end in CloseWithReward and differ only in the number of
 * portions.
 */
#include "home/screens/rewards/random_reward_view.h"

#include "app/windows/ui_manager.h"
#include "engine/ui/image.h"
#include "framework/core/maths/rand_util.h"
#include "services/ads/ad_interface.h"
#include "shop/boosts/buff_controller.h"
#include "shop/presentation/sprite_config.h"
#include "shop/purse/state_controller.h"
#include "shop/rewards/reward_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

constexpr int kLargePortions = 4;
// One portion is 10 seconds of boost, and the large reward 40.
constexpr int kBoostSecondsPerPortion = 10;
constexpr int kDiamondPrice = 50;

}  // namespace

void RandomRewardView::Describe(engine::Type<RandomRewardView>& description) {
    using Self = RandomRewardView;
    description.Extends<UIWindow>().Field("buffIcon", &Self::buffIcon).Field("boxIcon", &Self::boxIcon);
    description.Field("buffGroup", &Self::buffGroup).Field("boxGroup", &Self::boxGroup);
    description.Action("OnClickVideoBtn", &Self::OnClickVideoBtn).Action("OnClickBuyBtn", &Self::OnClickBuyBtn);
}

void RandomRewardView::OnShow() {
    // Both Show methods only switch parts on, so the previous offer has to be hidden first.
    ResetView();
    // The range is even around 0, so either offer comes up about half the time.
    if (Zanvo::RandUtil::RandFloat(-1, 1) > 0) {
        ShowBuffReward();
    } else {
        ShowBoxReward();
    }
}

void RandomRewardView::ResetView() {
    for (SceneObject* part : {&buffIcon->Owner(), &boxIcon->Owner(), &*buffGroup, &*boxGroup}) {
        part->SetActive(false);
    }
}

void RandomRewardView::ShowBuffReward() {
    type = Offer::Boost;
    buffIcon->Owner().SetActive(true);
    buffGroup->SetActive(true);
}

void RandomRewardView::ShowBoxReward() {
    type = Offer::Boxes;
    // The level only chooses the pictures; the reward itself carries just the number of boxes.
    level = GetRow<BoxValueCfg>(GetModel<GameModel>().MaxElementLevel)->GoldBoxReward;
    boxIcon->Owner().SetActive(true);
    boxGroup->SetActive(true);
    SpriteConfig::Instance().SetElementSprite(level, boxIcon);
    for (const Ref<ui::Image>& image : TransformExtend::GetChilds<ui::Image>(*boxGroup)) {
        SpriteConfig::Instance().SetElementSprite(level, image);
    }
}

void RandomRewardView::OnClickVideoBtn() {
    ADInterface::ShowRewardedVideo(eventName(), {this, [this] { CloseWithReward(kLargePortions); }});
}

void RandomRewardView::OnClickBuyBtn() {
    // If the diamonds cannot be taken, the window stays open with its offer.
    if (StateController::Ins().MinusDiamond(kDiamondPrice)) {
        CloseWithReward(kLargePortions);
    }
}

void RandomRewardView::CloseWithReward(int portions) {
    // A video's callback can arrive after the window was closed with one portion; this keeps it
    // from paying a second time.
    if (!UIManager::Instance()->IsOpen(this)) {
        return;
    }
    // Must name the base class, since this class's own Close calls CloseWithReward and would come
    // back here.
    UIWindow::Close();
    if (type == Offer::Boost) {
        BuffController::Ins().AddBuff(
            BuffData(BuffId::kEarnings, static_cast<float>(portions * kBoostSecondsPerPortion)));
    } else {
        RewardController::Ins().ConfirmReward(RewardData::Make(RewardSource::RandomEvent, RewardType::Box, portions));
    }
}

}  // namespace fendrake
