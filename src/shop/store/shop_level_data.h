#pragma once

#include "shop/store/technology_model.h"

namespace fendrake {

/// One level of the shop, with the technology rows that come with it.
class ShopLevelData : public Object {
public:
    explicit ShopLevelData(int level);

    int Level() const { return StoreLevelInfo->id; }
    /// Nothing higher can be bought or merged.
    int MaxSnackLv() const { return StoreLevelInfo->MaxSnackLv; }
    /// Of going on to the next level.
    double Cost() const { return StoreLevelInfo->Cost; }
    float CharmRate() const { return StoreLevelInfo->CharmRate; }
    /// Prices go by the discount that has been bought; the quick buy weighs its routes by this one.
    float DiscountRate() const { return TechnologyModel::EffectOf(DiscountVo); }
    float EarningRate() const { return TechnologyModel::EffectOf(EarningVo); }

    Ref<const GameConfig::StoreLevelInfo> StoreLevelInfo;
    /// The lowest level that the store lists.
    int MinSnackLv = 1;
    TechnologyModel::Row DiscountVo;
    TechnologyModel::Row EarningVo;
};

}  // namespace fendrake
