#include "shop/shop_types.h"

#include "engine/reflect/type_registry.h"
#include "shop/boosts/buff_controller.h"
#include "shop/guide/guide_config.h"
#include "shop/presentation/effect_config.h"
#include "shop/presentation/effect_controller.h"
#include "shop/presentation/platform_manager.h"
#include "shop/presentation/sprite_config.h"
#include "shop/presentation/text_config.h"
#include "shop/purse/state_controller.h"
#include "shop/rewards/reward_controller.h"
#include "shop/rewards/signin_controller.h"
#include "shop/rewards/unlock_controller.h"
#include "shop/skins/avatar_controller.h"
#include "shop/store/shop_controller.h"
#include "shop/store/technology_controller.h"
#include "shop/table/game_controller.h"
#include "shop/table/version_model.h"

namespace fendrake {

void RegisterShopTypes(TypeRegistry& registry) {
    registry.Add<GameModel, Element, TableSlot, Shelf, ShelfSlot, LaunchPlatform, EquipPlatform, Customer>();
    registry.Add<StateModel, BuffModel, BuffData, StoreModel, Goods, TechnologyModel, RewardModel, RewardData>();
    registry.Add<SigninModel, UnLockModel, AvatarModel, AvatarData, GuideModel, VersionModel>();

    // The table is laid before the purse puts the first snack on it.
    registry.Add<ShopController, GameController, StateController, BuffController, TechnologyController>();
    registry.Add<RewardController, SigninController, UnLockController, AvatarController, GuideController>();

    registry.Add<SpriteConfig, RewardTypeConfig, TextConfig, EffectConfig, GuideConfig, PlatformConfig>();
    registry.Add<EffectController>();
}

}  // namespace fendrake
