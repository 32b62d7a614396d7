/*
 * Adds the component classes of the store, shop level, unlock, level-up and offline screens to the
 * type registry in one call. The headers are included here because Add takes the classes
 * themselves as template arguments.
 */
#include "home/screens/store/store_types.h"

#include "engine/reflect/type_registry.h"
#include "home/screens/level_up/free_upgrade_view.h"
#include "home/screens/level_up/level_up_reward_item_view.h"
#include "home/screens/level_up/level_up_view.h"
#include "home/screens/offline/off_line_reward_view.h"
#include "home/screens/offline/reward_confirm_view.h"
#include "home/screens/shop_level/shop_level_up_confirm_view.h"
#include "home/screens/shop_level/shop_level_up_view.h"
#include "home/screens/store/free_offer.h"
#include "home/screens/store/shop_bar.h"
#include "home/screens/store/store_item_view.h"
#include "home/screens/store/store_view.h"
#include "home/screens/store/technology_bar.h"
#include "home/screens/store/technology_view.h"
#include "home/screens/unlocks/feature_unlock.h"
#include "home/screens/unlocks/unlock_element_view.h"
#include "home/screens/widgets/price_text.h"

namespace fendrake {

// Views stand beside the parts they work with: StoreView fills TankGroup rows, and those spawn
// StoreItemView entries. A new component in these screens needs its header above and its name in
// one of these lists to be registered along with the rest.
void RegisterStoreTypes(TypeRegistry& registry) {
    registry.Add<PriceTextCtr, StoreView, TankGroup, StoreItemView, StoreFreeTag, StoreRewardItem>();
    registry.Add<TechnologyView, TechnologyItemView, TechnologyBarView, TechnologyBarItem, ShopBarView, ShopBarItem>();
    registry.Add<ShopLevelUpView, ShopLevelUpItem, ShopLevelUpConfirmView, ShopLevelUpConfirmCtrl>();
    registry.Add<UnlockElementView, UnlockElementViewCtrl>();
    registry.Add<UnLockTriggerView, UnlockEntryTrigger, UnlockStateCtrl, UnlockText>();
    registry.Add<FreeUpgradeView, LevelUpView, LevelUpViewCtrl, LevelUpRewardItemView, LevelRewardBoxView>();
    registry.Add<OffLineRewardView, OffLineRewardViewCtrl, RewardConfirmView>();
}

}  // namespace fendrake
