/*
 * Adds the classes of several menu windows, with their row and helper components, to the type
 * registry it is given. It keeps no state of its own: whatever it does ends up in the registry
 * passed in by the caller.
 */
#include "home/screens/menu_window_types.h"

#include "engine/reflect/type_registry.h"
#include "home/screens/debug/debug_view.h"
#include "home/screens/decoration/diy_shop_item_view.h"
#include "home/screens/decoration/diy_shop_view.h"
#include "home/screens/rank/rank_view.h"
#include "home/screens/settings/contact_buttons.h"
#include "home/screens/settings/setting_view.h"
#include "home/screens/share/share_view.h"

namespace fendrake {

void RegisterMenuWindowTypes(TypeRegistry& registry) {
    registry.Add<SettingView, LanguageView, LanguageButton, OpenUrlBtn, SendMailBtn, FeedBackView>();
    registry.Add<RankView, RankItemSwitcherView, RankItemView, ShareView>();
    registry.Add<DIY_ShopView, DIY_ShopItemView, AvatarTaskView, AvatarFlagChecker>();
    registry.Add<DebugView, CyclingChoice>();
}

}  // namespace fendrake
