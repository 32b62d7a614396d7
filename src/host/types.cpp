/*
 * Fills the registry by calling the registering function of each module in turn, and adds the
 * host's own GameManager itself. Game does this in its constructor, before a scene can be loaded.
 */
#include "host/types.h"

#include "app/app_types.h"
#include "battle/battle_types.h"
#include "battle/loadout/loadout_types.h"
#include "battle/screens/battle_screen_types.h"
#include "battle/screens/gear/gear_types.h"
#include "engine/reflect/type_registry.h"
#include "framework/core/core_types.h"
#include "framework/data/data_types.h"
#include "framework/ui/tween/tween_types.h"
#include "framework/ui/ui_types.h"
#include "home/guide/guide_types.h"
#include "home/home_types.h"
#include "host/game_manager.h"
#include "services/services.h"
#include "shop/shop_types.h"

namespace fendrake {

// A new class belongs in its module's own function. This list changes only when a whole module, or
// a class of the host, is added.
void RegisterGameTypes(TypeRegistry& registry) {
    Zanvo::RegisterCoreTypes(registry);
    Zanvo::RegisterDataTypes(registry);
    Zanvo::RegisterTweenTypes(registry);
    RegisterAppTypes(registry);
    RegisterServiceTypes(registry);
    Volleron::RegisterBattleTypes(registry);
    RegisterShopTypes(registry);
    RegisterLoadoutTypes(registry);
    RegisterHomeTypes(registry);
    RegisterGearTypes(registry);
    RegisterGuideTypes(registry);
    RegisterBattleScreenTypes(registry);
    registry.Add<GameManager>();
    Zanvo::RegisterUITypes(registry);
}

}  // namespace fendrake
