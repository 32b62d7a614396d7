/*
 * Handles the daily sign-in: it checks that today's is still open, records it, and hands the
 * reward of that day's table row to RewardController. The flag that closes the day is cleared by
 * RewardController::CheckTime.
 */
#include "shop/rewards/signin_controller.h"

#include "app/config/reward_tables.h"
#include "app/events/events.h"
#include "app/events/task_event.h"
#include "shop/rewards/reward_controller.h"

namespace fendrake {

void SigninModel::Describe(Type<SigninModel>& type) {
    type.SavedAs("SigninModel");
    type.Extends<Model>()
        .Saved("SignidedCount", &SigninModel::SignidedCount)
        .Saved("IsSignined", &SigninModel::IsSignined);
}

void SigninController::Signin(bool isVideo) {
    SigninModel& signin = GetModel<SigninModel>();
    if (signin.IsSignined || signin.SignidedCount >= SigninModel::kDays) {
        return;
    }
    const int day = signin.SignidedCount + 1;
    // Days run from 1 to kDays and serve as row ids, so the table must have a row for each of
    // them.
    const GameConfig::Signin& row = *GetRow<SigninCfg>(day);
    const auto type = static_cast<SigninRewardType>(row.type);

    // Recorded before anything is dispatched or paid, so a handler that calls Signin again is
    // turned away.
    signin.IsSignined = true;
    signin.SignidedCount = day;
    Dispatch(TaskEvent::LoginDaily);
    // A value of 20 diamonds becomes 40 with a video. An Avatar value is a skin's uid, and
    // doubling it would name another skin.
    AddReward(type, isVideo && type != SigninRewardType::Avatar ? 2 * row.value : row.value);
    Dispatch(SigninEvent::OnSignined, day);
}

void SigninController::AddReward(SigninRewardType type, int value) {
    const auto add = [value](RewardType kind) {
        RewardController::Ins().AddReward(RewardData::Make(RewardSource::Sing, kind, value));
    };
    switch (type) {
        case SigninRewardType::Boots:
            // The value is hours here, which AddBoostsReward turns into gold; that reward carries
            // Boosts as its source, not Sing.
            return RewardController::Ins().AddBoostsReward(static_cast<float>(value));
        case SigninRewardType::Diamond:
            return add(RewardType::Dimond);
        case SigninRewardType::Box:
            return add(RewardType::Box);
        case SigninRewardType::Avatar:
            return add(RewardType::Avatar);
    }
}

}  // namespace fendrake
