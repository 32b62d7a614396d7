/*
 * Works out what a snack costs in gold, and names the fields that are saved.
 */
#include "shop/store/store_model.h"

#include "shop/store/technology_model.h"

namespace fendrake {

void Goods::Describe(Type<Goods>& type) {
    type.SavedAs("Goods");
    type.Extends<Base>().Saved("level", &Goods::level).Saved("buyTimes", &Goods::buyTimes);
}

double Goods::originalPrice(int furtherPurchases) const {
    const float growth = 1 + (level == 1 ? BasicCfg().increase1 : BasicCfg().increase2);
    // With a base of 100, a growth of 1.1 and two purchases so far the price is 121; one further
    // purchase makes it 133.1.
    return Vo()->sanckGold * std::pow(double{growth}, buyTimes + furtherPurchases);
}

double Goods::currentPrice() const {
    // The discount is applied at each reading, so a newly bought one lowers prices at once.
    return originalPrice() * (1 - GetModel<TechnologyModel>().GetCurDiscountRate());
}

void StoreModel::Describe(Type<StoreModel>& type) {
    type.SavedAs("StoreModel");
    type.Extends<Model>().Saved("datas", &StoreModel::datas).Saved("lastVideoTime", &StoreModel::lastVideoTime);
    type.Saved("lastElementFreeLeveUpTime", &StoreModel::lastElementFreeLeveUpTime);
    type.Saved("newElementFlag", &StoreModel::newElementFlag).Saved("StoreLevel", &StoreModel::StoreLevel);
}

}  // namespace fendrake
