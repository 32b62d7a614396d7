/*
 * Sells the next level of a technology when InputEvent::BuyTechnology arrives, then records,
 * reports and announces it.
 */
#include "shop/store/technology_controller.h"

#include "shop/announcements.h"
#include "shop/purse/state_controller.h"

namespace fendrake {

void TechnologyController::Describe(Type<TechnologyController>& type) {
    type.Extends<IController>().Listen(InputEvent::BuyTechnology, "OnBuyTechnology",
                                       &TechnologyController::OnBuyTechnology);
}

void TechnologyController::OnBuyTechnology(const TechnologyValue& row) {
    TechnologyModel& technology = GetModel<TechnologyModel>();
    const TechnologyType type = TypeOf(row);
    // IsCanBuy comes first, so a request for an owned or a locked row takes no money.
    if (!technology.IsCanBuy(row) ||
        !StateController::Ins().MinusMoney(technology.GetTechnologyVo(type, row.Level)->BuffPrice)) {
        return;
    }
    // Set before the event goes out, so listeners that ask for the current rate get the new one.
    technology.curLevels[type] = row.Level;
    const std::string_view name = type == TechnologyType::Earnings ? "Earning" : "Discount";
    Analytics().Event("ShopOfferUnlock", {"Type", name, "Level", row.Level, "State", "Finish"});
    Dispatch(TechnologyEvent::OnCurLevelUpdate, type, row.Level);
}

}  // namespace fendrake
