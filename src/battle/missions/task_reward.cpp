/*
 * Pays a task's reward through RewardController; an ItemID other than kDiamonds, such as the
 * default 0, pays nothing.
 */
#include "battle/missions/task_data.h"
#include "shop/rewards/reward_controller.h"

namespace fendrake::Volleron {

void TaskReward::GetReward() const {
    if (ItemID == kDiamonds) {
        RewardController::Ins().AddReward(RewardData::Make(RewardSource::Sing, RewardType::Dimond, Amount));
    }
}

}  // namespace fendrake::Volleron
