/*
 * Hands the component types of the home screen to the type registry, grouped by the area they
 * belong to: table, shelves, customers, effects, frame, balances, offers and boosts. The calls
 * name the types as template arguments, so the header that declares a type has to be included
 * above. A new component for these screens needs both its include and a place in one of the lists.
 */
#include "home/screens/hud/home_screen_types.h"

#include "engine/reflect/type_registry.h"
#include "home/screens/boosts/auto_merge.h"
#include "home/screens/boosts/boosts_view.h"
#include "home/screens/boosts/buff_anim_view.h"
#include "home/screens/boosts/buff_indicators.h"
#include "home/screens/boosts/buff_offers.h"
#include "home/screens/customers/actor.h"
#include "home/screens/customers/actor_factory.h"
#include "home/screens/customers/game_customer.h"
#include "home/screens/effects/collect_coins_animtor.h"
#include "home/screens/effects/floating_text.h"
#include "home/screens/effects/scene_effects.h"
#include "home/screens/floor/avatar_ctr.h"
#include "home/screens/floor/launch_platform_item.h"
#include "home/screens/floor/shelf_item_view.h"
#include "home/screens/floor/shelf_slot_item.h"
#include "home/screens/hud/balance_views.h"
#include "home/screens/hud/box_time_slider.h"
#include "home/screens/hud/daily_diamond_button.h"
#include "home/screens/hud/level_views.h"
#include "home/screens/hud/main_view.h"
#include "home/screens/hud/message_event_view.h"
#include "home/screens/hud/quick_buy_item.h"
#include "home/screens/hud/timed_offers.h"
#include "home/screens/menu/menu_view.h"
#include "home/screens/table/delete_slot_item.h"
#include "home/screens/table/element_confirm_view.h"
#include "home/screens/table/element_item_view.h"
#include "home/screens/table/table_slot_item.h"

namespace fendrake {

// Several types can share a header, so there are fewer includes than names: level_views.h brings
// LevelView and StatsView, and main_view.h brings MainView, MainViewTips and ButtomGroup.
void RegisterHomeScreenTypes(TypeRegistry& registry) {
    registry.Add<TableSlotItemController, TableSlotItem, ElementItemView, DeleteSlotItem, ElementConfirmView>();
    registry.Add<ShelItemController, ShelfItemView, ShelfSlotItem, ShelElementItem, FloorActor>();
    registry.Add<LaunchPlatformItem, LaunchElementItem, AvatarCtr, ShelfAvatarCtr, AvatarItem>();
    registry.Add<ActorFactory, CustomerActor, GameCustomer, ActorModel, DoorAnimator>();
    registry.Add<BubbleText, EarningTextView, PerEarningTextView, CollectCoinsAnimtor>();
    registry.Add<InputEffectController, SceneEffectCtrl>();
    registry.Add<MainView, MainViewTips, ButtomGroup, MessageEventView, BoxTimeSlider, QuickBuyItem>();
    registry.Add<MoneyView, DiamondView, EarningView, EarningsRateView, LevelView, StatsView>();
    // The first four come from timed_offers.h.
    registry.Add<SpecialEventController, OnlineView, MarkView, NewTagTriggerView, MenuView, UIMenuView>();
    registry.Add<BoostsView, BoostsItemView, BuffAnimView, BuffIconView, BuffToggle, IncomeBtn, EnergyIcon>();
    // DailyDiamondButton has a header of its own in the hud folder, though it is listed with the
    // boosts.
    registry.Add<AutoMergeBtn, AutoMergeView, HeartBuffView, EarningEventView, DailyDiamondButton>();
}

}  // namespace fendrake
