#pragma once

#include "app/config/shop_tables.h"
#include "app/model/model.h"

namespace fendrake {

/// What a snack is paid with. Guide is the tutorial's free one.
NAMED_ENUM(BuyType, Glod, Dimond, AdReward, Guide);
/// Where it was bought.
NAMED_ENUM(BuyOut, Shop, Lorrey, QuickBuy, Gift);

/// One level of snack as the store sells it. Each purchase for gold makes the next dearer.
class Goods : public Base {
public:
    static void Describe(Type<Goods>& type);

    Ref<const ElementValueEx> Vo() const { return GetRow<ElemtValueCfg>(level); }
    /// Before any discount, after that many further purchases.
    double originalPrice(int furtherPurchases = 0) const;
    double currentPrice() const;

    int level = 0;
    int buyTimes = 0;
};

class StoreModel : public Model {
public:
    static void Describe(Type<StoreModel>& type);

    /// In the order they were first asked for.
    std::vector<std::shared_ptr<Goods>> datas;
    /// Of the last snack for a video, and of the last offer to upgrade a purchase.
    DateTime lastVideoTime;
    DateTime lastElementFreeLeveUpTime;
    /// The level that the handbook marks as new.
    int newElementFlag = 0;
    int StoreLevel = 1;
};

}  // namespace fendrake
