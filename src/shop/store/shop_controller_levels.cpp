/*
 * Builds the list of shop levels and moves the shop up through it. Init must run before anything
 * calls CurrentInfo, which dereferences the result of GetShopLevelData unchecked.
 */
#include "app/events/events.h"
#include "shop/purse/state_controller.h"
#include "shop/skins/avatar_controller.h"
#include "shop/store/shop_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {

void ShopController::Init() {
    for (int level = 1; level <= GetConfig<StoreLevelInfoCfg>()->Count(); ++level) {
        // Added in order from 1, so that level n sits at index n - 1.
        levels.emplace_back(level);
    }
}

Ref<const ShopLevelData> ShopController::GetShopLevelData(int level) const {
    return level >= 1 && level <= std::ssize(levels) ? &levels[level - 1] : nullptr;
}

bool ShopController::CanLevelUp() const {
    return CurShopLevel() < std::ssize(levels) && GetModel<GameModel>().MaxElementLevel >= CurrentInfo().MaxSnackLv();
}

void ShopController::LevelUp() {
    if (CanLevelUp() && StateController::Ins().MinusMoney(CurrentInfo().Cost())) {
        // Raised after the cost is read and before SetSkins, as both go by the current level.
        ++GetModel<StoreModel>().StoreLevel;
        SetSkins();
        Dispatch(ShopEvent::OnShopLevelUp);
    }
}

void ShopController::SetSkins() {
    for (const AvatarInfo& skin : GetConfig<AvatarInfoCfg>()->Rows()) {
        if (skin.id % AvatarData::kNumbersPerType == CurrentInfo().StoreLevelInfo->SkinGroupID) {
            AvatarController::Ins().GetAvatar(skin.id);
            AvatarController::Ins().SetAvatar(skin.id);
        }
    }
}

}  // namespace fendrake
