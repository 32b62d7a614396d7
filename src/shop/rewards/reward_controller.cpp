/*
 * Turns every gain into a RewardData, puts it on the waiting list of RewardModel and announces it.
 * Gold and diamonds stay on that list until they are confirmed; other kinds are confirmed at once.
 * Confirming takes the reward off the list first and then pays it into the model or controller
 * concerned. The claim methods at the end check that there is something to claim and that its
 * price is paid, and then go through the same path.
 */
#include "shop/rewards/reward_controller.h"

#include "app/time/time_util.h"
#include "engine/core/log.h"
#include "shop/announcements.h"
#include "shop/boosts/buff_controller.h"
#include "shop/purse/state_controller.h"
#include "shop/skins/avatar_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

void QueueGiftBox(int level) {
    GetModel<GameModel>().AddElementToQueue(Element::Make(level, Element::State::Boxing, Element::SourceType::Reward));
}

// The box's level comes from the table row of MaxElementLevel, read anew for each box. Boxes from
// random events and the lottery are also reported to analytics.
void GrantBox(RewardSource source) {
    const int level = GetRow<BoxValueCfg>(GetModel<GameModel>().MaxElementLevel)->GoldBoxReward;
    QueueGiftBox(level);
    if (source == RewardSource::RandomEvent || source == RewardSource::Lottery) {
        Analytics().Event("CannonOutPut", {"Type", source, "Level", fmt::format("{:02}", level)});
    }
}

void Repeat(double times, const Action& action) {
    // A fraction rounds up, so 2.5 runs the action three times; zero or less runs it not at all.
    for (int left = CeilToInt(times); left > 0; --left) {
        action();
    }
}

void Grant(const RewardData& reward) {
    GameModel& game = GetModel<GameModel>();
    StateModel& state = GetModel<StateModel>();
    switch (reward.type) {
        case RewardType::SpeedBuff:
            Log::Info("get speed buff___________________________");
            // Both boosts carry a buff id as their value, so they share the call below; this case
            // differs by its log line.
            [[fallthrough]];
        case RewardType::EarningBuff:
            return BuffController::Ins().AddBuff(Truncate(reward.value));
        case RewardType::Box:
            return Repeat(reward.value, [&] { GrantBox(reward.source); });
        case RewardType::Dimond:
            return state.Diamond.SetValue(state.Diamond + Truncate<std::int64_t>(reward.value));
        case RewardType::Element:
            // A level outside the table's range queues nothing, though the reward has already left
            // the waiting list by then.
            if (reward.value >= 1 && reward.value <= LastElementLevel()) {
                QueueGiftBox(Truncate(reward.value));
            }
            return;
        case RewardType::Glod:
            return StateController::Ins().AddMoney(reward.value);
        case RewardType::TableSlot:
            return Repeat(reward.value, {&game, &GameModel::AddTableSlot});
        case RewardType::ShelfSlot:
            return Repeat(reward.value, {&game, &GameModel::AddShelfSlot});
        case RewardType::Avatar:
            return AvatarController::Ins().GetAvatar(Truncate(reward.value));
        case RewardType::TimeMachine:
            return;
    }
}

/// Takes the price of the diamond choice.
bool PayForChoice(OffLineRewardType type) {
    if (type == OffLineRewardType::Diamond) {
        return StateController::Ins().SpendDiamonds(RewardController::kOfflineDiamondPrice, "OfflineReward");
    }
    // These two choices cost nothing here. A value outside the three named ones returns false, and
    // the callers then pay nothing.
    return type == OffLineRewardType::Normal || type == OffLineRewardType::FreeVideo;
}

int VideoFactor(OffLineRewardType type) {
    return type == OffLineRewardType::FreeVideo ? 2 : 1;
}

}  // namespace

void RewardController::AddReward(Reward reward) {
    // Listed before the event goes out, so a handler that calls ConfirmRewards already finds it.
    GetModel<RewardModel>().rewards.push_back(reward);
    Dispatch(RewardEvent::OnHandleReward, reward);
    if (reward->type != RewardType::Dimond && reward->type != RewardType::Glod) {
        ConfirmReward(reward);
    }
}

void RewardController::AddRewards(const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) {
        AddReward(reward);
    }
}

RewardController::Reward RewardController::GetReward() const {
    const std::vector<Reward>& waiting = GetModel<RewardModel>().rewards;
    return waiting.empty() ? nullptr : waiting.front();
}

void RewardController::RemoveReward(const Reward& reward) {
    std::vector<Reward>& waiting = GetModel<RewardModel>().rewards;
    // Compares pointers, not contents: two rewards of the same type and value are distinct
    // entries. One that is not on the list is ignored, which lets ConfirmReward grant a reward
    // that never waited.
    if (const auto found = std::ranges::find(waiting, reward); found != waiting.end()) {
        waiting.erase(found);
    }
}

void RewardController::ConfirmReward(Reward reward) {
    // `granted` keeps the reward alive after its entry is erased. Removing comes before granting,
    // so a confirmation made while it is being paid no longer finds it on the list. With no
    // argument and an empty list nothing happens.
    if (const Reward granted = reward ? reward : GetReward()) {
        RemoveReward(granted);
        Grant(*granted);
    }
}

// One at a time from the live list, so that a handler which confirms rewards itself cannot get one paid twice.
void RewardController::ConfirmRewards(RewardType type) {
    const std::vector<Reward>& waiting = GetModel<RewardModel>().rewards;
    // The loop walks a copy because ConfirmReward erases from the live list, which would
    // invalidate its iterators. A reward added meanwhile is not in the copy and goes on waiting.
    for (const Reward& reward : std::vector(waiting)) {
        if (reward->type == type && std::ranges::count(waiting, reward) > 0) {
            ConfirmReward(reward);
        }
    }
}

void RewardController::ConfirmAllRewards() {
    // Asks for the oldest again on each pass, so rewards added while others are being paid are
    // paid too.
    while (GetReward()) {
        ConfirmReward();
    }
}

void RewardController::GetOfflineReward(OffLineRewardType type) {
    TriggerValue<double>& earned = GetModel<StateModel>().OffLineReward;
    if (earned <= 0) {
        return;
    }
    Log::Info("On Confirm Offline Reward--->{}", type);
    if (PayForChoice(type)) {
        // With 1000 earned, Normal pays 1000, FreeVideo 2000, and Diamond 3000 for
        // kOfflineDiamondPrice diamonds. The amount is worked out before any event is sent.
        const double amount = earned * (type == OffLineRewardType::Diamond ? 3 : VideoFactor(type));
        Dispatch(RewardEvent::OnGetOffLineReward);
        // The source makes CanDouble false for this reward, and the last argument holds its
        // animation back.
        AddReward(RewardData::Make(RewardSource::OffLineReward, RewardType::Glod, amount, false));
        // Reached only when the choice was paid for; with too few diamonds the income stays for
        // another try.
        earned = 0;
    }
}

void RewardController::GetLinkGameReward(LinkGameRewardType type, double profitWin) {
    if (PayForChoice(type)) {
        Dispatch(RewardEvent::OnLinkGameReward);
        AddReward(RewardData::Make(RewardSource::OffLineReward, RewardType::Glod, profitWin * VideoFactor(type)));
    }
}

void RewardController::AddBoostsReward(float hours) {
    // At a speed of 10 a second, 2 hours give 10 * 2 * 3600 = 72000.
    const double amount = GetModel<GameModel>().GetOffLineEarningSpeed() * hours * TimeUtil::SecondsForOneHour;
    AddReward(RewardData::Make(RewardSource::Boosts, RewardType::Glod, amount));
}

void RewardController::BuyCharm(bool isFree) {
    const auto longest = static_cast<float>(GetRow<BuffVauleCfg>(BuffId::kSpeed)->BuffMaxTime);
    // The remaining time is checked first, so no diamonds are spent on a boost that is already at
    // its longest; a free charm skips the payment but not this check.
    if (BuffController::Ins().GetBuffTimeByType(BuffType::SpeedMultiplied) < longest &&
        (isFree || StateController::Ins().SpendDiamonds(BasicCfg().CharmPrice, "Charm"))) {
        AddReward(RewardData::Make(RewardSource::Charm, RewardType::SpeedBuff, BuffId::kSpeed));
    }
}

void RewardController::GiveLvUpDiamond() {
    std::vector<int>& levels = GetModel<RewardModel>().levelDiamonds;
    if (!levels.empty()) {
        const int diamonds = GetRow<LevelValueCfg>(levels.front())->DiamondsReward;
        // One level is paid per call, from the front. It leaves the list before the events go out,
        // so a handler that calls this again gets the next level and not the same one.
        levels.erase(levels.begin());
        AddReward(RewardData::Make(RewardSource::LevelUp, RewardType::Dimond, diamonds, false));
        Dispatch(RewardEvent::OnOpenLevelReward);
    }
}

void RewardController::GetDailyDiamondReward() {
    TriggerValue<int>& diamonds = GetModel<RewardModel>().DailyDiamondReward;
    if (diamonds > 0) {
        AddReward(RewardData::Make(RewardSource::DailyDiamonds, RewardType::Dimond, diamonds, false));
        // The amount has moved to the waiting list, so a second claim finds zero until CheckTime
        // fills it on a new day.
        diamonds = 0;
    }
}

}  // namespace fendrake
