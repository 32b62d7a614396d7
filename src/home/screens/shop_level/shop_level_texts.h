/*
 * Builds the signed rate texts and loads the preview picture for a shop level. The three text
 * functions share one signature, so a caller can pass them as plain function pointers, as
 * ShopLevelUpItem::ShowRates does.
 */
#pragma once

#include "app/scene/resources_manager.h"
#include "engine/render/sprite.h"
#include "shop/presentation/extend.h"
#include "shop/store/shop_level_data.h"

// How the windows show a level of the shop.
namespace fendrake {

inline std::string CharmText(const ShopLevelData& level) {
    return '+' + Extend::RateToString(level.CharmRate());
}

inline std::string DiscountText(const ShopLevelData& level) {
    return '-' + Extend::RateToString(level.DiscountRate());
}

inline std::string EarningText(const ShopLevelData& level) {
    return '+' + Extend::RateToString(level.EarningRate());
}

inline Ref<Sprite> PreviewOf(const ShopLevelData& level) {
    return ResourcesManager::LoadAsset<Sprite>(level.StoreLevelInfo->Preview);
}

}  // namespace fendrake
