#include "shop/shop_types.h"

#include "app/app_hooks.h"
#include "battle/loadout/prop_controller.h"
#include "engine/reflect/type_registry.h"
#include "shop/boosts/buff_controller.h"
#include "shop/guide/guide_config.h"
#include "shop/loaded_game.h"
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
    // Every game that registers the shop reads its saves, and mends them as the shop sees fit.
    AppHooks::Current().mendLoadedGame = BringLoadedGameIntoRange;
    registry.Add<GameModel, Element, TableSlot, Shelf, ShelfSlot, LaunchPlatform, EquipPlatform, Customer>();
    registry.Add<StateModel, BuffModel, BuffData, StoreModel, Goods, TechnologyModel, RewardModel, RewardData>();
    registry.Add<SigninModel, UnLockModel, AvatarModel, AvatarData, GuideModel, VersionModel>();

    // Controllers are made, started and ticked in this order, which puts the table before the purse's first snack.
    registry.Add<AvatarController, BuffController, GameController, GuideController, PropController>();
    registry.Add<RewardController, SigninController, StateController, ShopController, TechnologyController>();
    registry.Add<UnLockController>();

    registry.Add<SpriteConfig, RewardTypeConfig, TextConfig, EffectConfig, GuideConfig, PlatformConfig>();
    registry.Add<EffectController>();
}

}  // namespace fendrake
