/*
 * Adds the classes of these screens to the type registry, each window together with the items and
 * controllers that belong to it.
 */
#include "home/screens/rewards/reward_window_types.h"

#include "engine/reflect/type_registry.h"
#include "home/screens/handbook/hand_book_view.h"
#include "home/screens/missions/mission_view.h"
#include "home/screens/rewards/box_event_view.h"
#include "home/screens/rewards/charm_view.h"
#include "home/screens/rewards/get_golds_view.h"
#include "home/screens/rewards/lottery_view.h"
#include "home/screens/rewards/power_view.h"
#include "home/screens/rewards/random_reward_view.h"
#include "home/screens/rewards/reward_view.h"
#include "home/screens/rewards/signin_view.h"
#include "home/screens/rewards/tickets_view.h"

namespace fendrake {

void RegisterRewardWindowTypes(TypeRegistry& registry) {
    // Lists the two concrete wheels and not LotteryWindow, which is abstract and cannot be created
    // itself.
    registry.Add<LotteryView, LotteryView_B, LotteryItem, LotterySetting, LotteryRedPoint>();
    registry.Add<SigninView, SigninItemView, SigninViewCtrl>();
    registry.Add<RewardView, RandomRewardView, BoxEventView, CharmView, CharmItem>();
    registry.Add<TicketsView, GetGoldsView, GetGoldsItem, PowerView>();
    // The handbook and mission screens live in other folders but are registered here too.
    registry.Add<HandBookView, HandBookItemView, MissionView, MissionItemView>();
}

}  // namespace fendrake
