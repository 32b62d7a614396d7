#pragma once

#include "app/model/controller.h"
#include "shop/rewards/reward_model.h"

namespace fendrake {

NAMED_ENUM(OffLineRewardType, Normal, Diamond, FreeVideo);
using LinkGameRewardType = OffLineRewardType;

/// Every gain passes through here. It also starts each new day, and leaves reminders when the game is paused.
class RewardController : public Controller<RewardController> {
public:
    using Reward = std::shared_ptr<RewardData>;

    /// For tripling the offline income.
    static constexpr int kOfflineDiamondPrice = 5;

    static void Describe(Type<RewardController>& type);

    void Init() override;
    void Start() override { CatchUpWithClock(); }
    void Update(float deltaTime) override;

    /// Announces it as OnHandleReward and grants it. Gold and diamonds wait, in the save too, until their counter has
    /// played its animation and calls ConfirmRewards.
    void AddReward(Reward reward);
    void AddRewards(const std::vector<Reward>& rewards);
    /// The oldest one that waits, if any.
    Reward GetReward() const;
    void RemoveReward(const Reward& reward);
    /// Grants it, whether or not it was waiting; without one, the oldest.
    void ConfirmReward(Reward reward = {});
    void ConfirmRewards(RewardType type);
    void ConfirmAllRewards();
    void OpenRewardBox() {}

    // Claims. One with nothing to claim, or too few diamonds, changes nothing.
    void GetOfflineReward(OffLineRewardType type);
    /// That many hours of offline income.
    void AddBoostsReward(float hours);
    /// The speed boost, unless it is at its longest already.
    void BuyCharm(bool isFree);
    void GiveLvUpDiamond();
    void GetDailyDiamondReward();
    void GetLinkGameReward(LinkGameRewardType type, double profitWin);

    /// Starts a new day if today is later than that moment's date.
    void CheckTime(DateTime lastTime);
    /// Starts the online rewards and the endless tickets over, once for each date.
    void ChickTime();
    void OnApplicationPause(bool isPause);
    void RegisterOffLineRewardNotification(float hours) const;
    /// When the clock next shows that hour.
    static DateTime GetNextDateAtHour(float hours);

private:
    void CatchUpWithClock();
    void RegisterReminders() const;

    DateTime timer;
};

}  // namespace fendrake
