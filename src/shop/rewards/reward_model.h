#pragma once

#include "app/model/model.h"
#include "app/model/trigger_value.h"

namespace fendrake {

NAMED_ENUM(RewardType, EarningBuff, SpeedBuff, Box, Dimond, TimeMachine, Element = 6, Glod, TableSlot, ShelfSlot,
           Avatar);
/// Sing is the sign-in.
NAMED_ENUM(RewardSource, UpgradeElement = 1, Shop, LevelUp, Sing, Boosts, DailyDiamonds, Charm, OffLineReward,
           AvatarShop, AvatarTask, RandomEvent, Lottery, Task, LinkGame, ShopLevelUp);

/// Something that the player has gained.
class RewardData : public Base {
public:
    static void Describe(Type<RewardData>& description);
    static std::shared_ptr<RewardData> Make(RewardSource source, RewardType type, double value, bool isShowNow = true);

    bool CanDouble() const { return source != RewardSource::OffLineReward && source != RewardSource{}; }

    RewardType type{};
    /// An amount or a count, or the id of a boost, a level or a skin.
    double value = 0;
    RewardSource source{};
    /// False holds its collecting animation back until the home screen shows.
    bool IsShowNow = true;
};

class RewardModel : public Model {
public:
    static void Describe(Type<RewardModel>& type);

    /// Gold and diamonds on their way to their counters, the oldest first.
    std::vector<std::shared_ptr<RewardData>> rewards;
    int LeftLotteryTimes = 0;
    bool FirstFreeLottery = true;
    /// Waiting to be claimed.
    TriggerValue<int> DailyDiamondReward;
    /// The player levels whose diamonds wait to be claimed.
    std::vector<int> levelDiamonds;
};

}  // namespace fendrake
