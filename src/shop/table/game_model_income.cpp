/*
 * Turns the elements' levels into gold a second by summing their table rows and scaling the sum:
 * by boosts and technology while playing, by the offline rate when away.
 */
#include <ranges>

#include "shop/boosts/buff_controller.h"
#include "shop/store/technology_model.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

// Income is reckoned in single precision, and the tables are balanced for that.
float PlainIncome(auto&& elements) {
    float sum = 0;
    for (const auto& element : elements) {
        sum += GameModel::GetElementByCfg(element->Level()).SecondEarning;
    }
    return sum;
}

float IncomeFactor() {
    const BuffController& buffs = BuffController::Ins();
    // The shares are added, not compounded: 0.5, 0.5 and 0.25 make a factor of 2.25.
    return 1 + buffs.GetValueByType(BuffType::EarningsMultiplied) + buffs.GetValueByType(BuffType::SpeedMultiplied) +
           GetModel<TechnologyModel>().GetCurEarningsRate();
}

}  // namespace

double GameModel::GetAutoProfitPreSecond() const {
    return PlainIncome(tableElements | std::views::values) * IncomeFactor();
}

double GameModel::GetAutoProfitSpeed(std::span<const Ref<Element>> elements) {
    return PlainIncome(elements) * IncomeFactor();
}

// Counts all elements on the table in whatever state, boxed ones included.
double GameModel::GetOffLineEarningSpeed() const {
    return PlainIncome(tableElements | std::views::values) * BasicCfg().OfflineRevenue;
}

}  // namespace fendrake
