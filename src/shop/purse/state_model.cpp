/*
 * Binds every field of the purse model to a key in the save. The keys are plain strings, separate
 * from the member names.
 */
#include "shop/purse/state_model.h"

namespace fendrake {

void StateModel::Describe(Type<StateModel>& type) {
    type.SavedAs("StateModel");
    type.Extends<Model>().Saved("Level", &StateModel::Level).Saved("Exp", &StateModel::Exp);
    type.Saved("Diamond", &StateModel::Diamond).Saved("CurrentMoney", &StateModel::CurrentMoney);
    type.Saved("TotleMoney", &StateModel::TotleMoney).Saved("OffLineReward", &StateModel::OffLineReward);
    type.Saved("IsMark", &StateModel::IsMark).Saved("IsMarkShowed", &StateModel::IsMarkShowed);
    type.Saved("bgmState", &StateModel::bgmState).Saved("clipState", &StateModel::clipState);
    type.Saved("BoxTimer", &StateModel::BoxTimer).Saved("LastLeaveTime", &StateModel::LastLeaveTime);
    type.Saved("ABID", &StateModel::ABID).Saved("multiple", &StateModel::multiple);
    // Key and member differ in case here. Changing the key to match would leave the value in
    // existing saves unread.
    type.Saved("vip", &StateModel::Vip).Saved("IsVipGiftGived", &StateModel::IsVipGiftGived);
}

}  // namespace fendrake
