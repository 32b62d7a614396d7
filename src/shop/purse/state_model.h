#pragma once

#include "app/model/model.h"
#include "app/model/money.h"
#include "app/model/trigger_value.h"

namespace fendrake {

/// The player's purse, standing and switches.
class StateModel : public Model {
public:
    static void Describe(Type<StateModel>& type);

    /// The player's own level, not a snack's or the shop's.
    TriggerValue<int> Level = 1;
    TriggerValue<double> Exp;
    TriggerValue<std::int64_t> Diamond;
    TriggerValue<Money> CurrentMoney;
    /// All that has ever been added.
    TriggerValue<Money> TotleMoney;
    /// Offline income that waits to be claimed.
    TriggerValue<double> OffLineReward;
    /// Whether the player has rated the game, and has been asked to today.
    TriggerValue<bool> IsMark;
    TriggerValue<bool> IsMarkShowed;
    TriggerValue<bool> bgmState = true;
    TriggerValue<bool> clipState = true;
    /// Seconds until the next free box.
    float BoxTimer = 0;
    /// Of the last pause or quit.
    DateTime LastLeaveTime = DateTime::Max();
    int ABID = 0;
    TriggerValue<float> multiple;
    /// Stored with the rest, though no membership is ever given.
    TriggerValue<bool> Vip;
    bool IsVipGiftGived = false;
};

}  // namespace fendrake
