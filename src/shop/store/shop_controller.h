#pragma once

#include "app/model/controller.h"
#include "shop/store/shop_level_data.h"
#include "shop/store/store_model.h"
#include "shop/table/element.h"

namespace fendrake {

/// Sells snacks, and raises the shop's level. A refusal changes nothing.
class ShopController : public Controller<ShopController> {
public:
    static void Describe(Type<ShopController>& type);

    void Init() override;

    // The highest levels on offer. They trail the highest level reached.
    int MaxDimondCanBuyLevel() const;
    int MaxGlodCanBuyLevel() const;
    int VideoRewardLevel() const { return MaxGlodCanBuyLevel(); }
    /// Whether a snack can be had for a video now.
    bool CanBuyElementByFree() const;

    /// Empty above the last level.
    Ref<Goods> GetGoodsByLevel(int level) const;
    std::vector<Ref<Goods>> GetSellingGoods() const { return GoodsFrom(CurrentInfo().MinSnackLv); }
    std::vector<Ref<Goods>> GetAllGoods() const { return GoodsFrom(1); }

    void BuyElement(int level, BuyType buyType, BuyOut buyOut);
    /// The level whose snacks, merged, give one of MaxGlodCanBuyLevel for the least gold.
    int QuickBuyLevel() const;
    void QuickBuy() { BuyElement(QuickBuyLevel(), BuyType::Glod, BuyOut::QuickBuy); }

    /// Whether enough time has passed for another offer to upgrade a purchase.
    bool CanFreeUpElementLv(const Element& element) const;
    /// Exchanges it for a box two levels higher.
    void UpgradeElement(const Element& element, bool isFree);
    bool BuyPropTimeUp(int count);

    /// Empty for a level that the shop does not have.
    Ref<const ShopLevelData> GetShopLevelData(int level) const;
    const std::vector<ShopLevelData>& GetAllShopLevelInfo() const { return levels; }
    int CurShopLevel() const { return GetModel<StoreModel>().StoreLevel; }
    const ShopLevelData& CurrentInfo() const { return *GetShopLevelData(CurShopLevel()); }
    Ref<const ShopLevelData> PreviousInfo() const { return GetShopLevelData(CurShopLevel() - 1); }
    /// Leaves the cost aside.
    bool CanLevelUp() const;
    void LevelUp();
    /// Grants and puts on the skins that go with the current level.
    void SetSkins();

private:
    std::vector<Ref<Goods>> GoodsFrom(int level) const;
    void BuyForVideo(int level, BuyOut buyOut);
    bool Pay(Goods& goods, BuyType buyType);
    void MaybeOfferUpgrade(Element& element);
    void OnElementMaxLevelUpdate() { GetModel<StoreModel>().newElementFlag = MaxDimondCanBuyLevel(); }

    std::vector<ShopLevelData> levels;
};

}  // namespace fendrake
