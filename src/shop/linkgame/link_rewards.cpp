/*
 * Counts a win towards the link boost and works out its payout, using GameModel and
 * BuffController.
 */
#include "shop/linkgame/link_rewards.h"

#include "shop/boosts/buff_controller.h"
#include "shop/table/game_model.h"

namespace fendrake::LinkGame {
namespace {

constexpr int kFullEnergy = 3;

}  // namespace

void GainEnergy() {
    TriggerValue<int>& energy = GetModel<GameModel>().EnergyCount;
    // With 2 stored, a win makes 3, starts the boost and resets the count to 0.
    energy = BuffController::Ins().HasBuff(BuffId::kHeart) ? kFullEnergy : energy + 1;
    if (energy >= kFullEnergy) {
        BuffController::Ins().AddBuff(BuffId::kLinkWin);
        energy = 0;
    }
}

double Payout() {
    double amount = 0;
    for (const Ref<Element>& element : GetModel<GameModel>().GetSellingElements()) {
        amount += element->Vo()->sanckEarning;
    }
    const Ref<BuffData> heart = BuffController::Ins().GetBuff(BuffId::kHeart);
    // Snacks earning 10 and 15 pay 25, or 50 under a heart value of 2.
    return heart ? amount * heart->Vo()->Vaule : amount;
}

}  // namespace fendrake::LinkGame
