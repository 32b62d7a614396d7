/*
 * Adds the home types to the registry it is given, mostly by calling one function for each group
 * of screens or widgets. The loading view, the scroll loop and their companions are added
 * directly, so a change to those four is made here.
 */
#include "home/home_types.h"

#include "engine/reflect/type_registry.h"
#include "home/screens/hud/home_screen_types.h"
#include "home/screens/linkgame/link_game_types.h"
#include "home/screens/loading/loading_view.h"
#include "home/screens/menu_window_types.h"
#include "home/screens/rewards/reward_window_types.h"
#include "home/screens/store/store_types.h"
#include "home/screens/widgets/scroll_loop.h"
#include "home/screens/widgets/widget_types.h"

namespace fendrake {

void RegisterHomeTypes(TypeRegistry& registry) {
    RegisterWidgetTypes(registry);
    RegisterRewardWindowTypes(registry);
    RegisterStoreTypes(registry);
    RegisterLinkGameTypes(registry);
    RegisterHomeScreenTypes(registry);
    registry.Add<LoadingView, AnimEventHandler>();
    RegisterMenuWindowTypes(registry);
    registry.Add<ScrollLoop, ScrollLoopArrow>();
}

}  // namespace fendrake
