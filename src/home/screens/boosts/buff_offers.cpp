/*
 * Sells two boosts for diamonds. Both views charge through StateController first and grant only
 * when that succeeds, so a refused payment changes nothing and leaves the offer open.
 * HeartBuffView adds its boost directly and hides itself, while EarningEventView closes and sends
 * its boost through RewardController as a reward.
 */
#include "home/screens/boosts/buff_offers.h"

#include "engine/ui/text.h"
#include "shop/boosts/buff_controller.h"
#include "shop/purse/state_controller.h"
#include "shop/rewards/reward_controller.h"

namespace fendrake {
namespace {

constexpr int kEarningEventPrice = 3;

// Read from the table for the label as well as for the charge, so both follow the same row. That
// row has to exist.
int HeartPrice() {
    return GetRow<BuffVauleCfg>(BuffId::kHeart)->BuffPrice;
}

}  // namespace

void HeartBuffView::Describe(Type<HeartBuffView>& type) {
    type.Extends<Component>().Field("diamond_lab", &HeartBuffView::diamond_lab);
    type.Action("BuyByDiamond", &HeartBuffView::BuyByDiamond).Action("BuyByVideo", &HeartBuffView::BuyByVideo);
}

void HeartBuffView::Start() {
    diamond_lab->SetText(fmt::to_string(HeartPrice()));
}

void HeartBuffView::BuyByDiamond() {
    if (StateController::Ins().MinusDiamond(HeartPrice())) {
        BuffController::Ins().AddBuff(BuffId::kHeart);
        Owner().SetActive(false);
    }
}

void EarningEventView::Describe(engine::Type<EarningEventView>& type) {
    type.Extends<UIWindow>()
        .Action("DiamondBuy", &EarningEventView::DiamondBuy)
        .Action("FreeBuy", &EarningEventView::FreeBuy);
}

void EarningEventView::DiamondBuy() {
    if (StateController::Ins().MinusDiamond(kEarningEventPrice)) {
        GetReward();
    }
}

void EarningEventView::GetReward() {
    Close();
    // For this type of reward the value is the id of the boost, not an amount.
    RewardController::Ins().AddReward(
        RewardData::Make(RewardSource::RandomEvent, RewardType::EarningBuff, BuffId::kEarnings));
}

}  // namespace fendrake
