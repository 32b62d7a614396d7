/*
 * Describes how rewards and their waiting list are saved, and builds single rewards. IsShowNow has
 * no key, so holding an animation back does not outlast the run.
 */
#include "shop/rewards/reward_model.h"

namespace fendrake {

void RewardData::Describe(Type<RewardData>& description) {
    description.SavedAs("RewardData");
    description.Extends<Base>().Saved("RewardType", &RewardData::type).Saved("value", &RewardData::value);
    description.Saved("RewardSource", &RewardData::source);
}

std::shared_ptr<RewardData> RewardData::Make(RewardSource source, RewardType type, double value, bool isShowNow) {
    const auto reward = std::make_shared<RewardData>();
    reward->source = source;
    reward->type = type;
    reward->value = value;
    reward->IsShowNow = isShowNow;
    return reward;
}

void RewardModel::Describe(Type<RewardModel>& type) {
    type.SavedAs("RewardModel");
    // The last key is shorter than its member, LeftLotteryTimes; the key is what must stay the
    // same for existing saves.
    type.Extends<Model>().Saved("rewards", &RewardModel::rewards).Saved("LotteryTimes", &RewardModel::LeftLotteryTimes);
    type.Saved("FirstFreeLottery", &RewardModel::FirstFreeLottery);
    // Current saves use this key although the member is called DailyDiamondReward.
    type.Saved("VipDiamondReward", &RewardModel::DailyDiamondReward);
    // The key of older saves.
    type.Saved("DailyDiamondReward", &RewardModel::DailyDiamondReward, true);
    type.Saved("levelDiamonds", &RewardModel::levelDiamonds);
}

}  // namespace fendrake
