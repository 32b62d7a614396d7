/*
 * Loads the condition of each feature from the table, compares it with the player's levels and
 * announces features that open.
 */
#include "shop/rewards/unlock_controller.h"

#include "app/events/events.h"
#include "shop/purse/state_model.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

bool IsEarned(const UnLockData& feature) {
    switch (feature.Condition()) {
        case UnLockData::Measure::PlayerLevel:
            return GetModel<StateModel>().Level >= feature.Value();
        case UnLockData::Measure::ElementLevel:
            return GetModel<GameModel>().MaxElementLevel >= feature.Value();
    }
    // A condition of neither kind is never met, so CheckUnlcok leaves that feature closed.
    return false;
}

}  // namespace

void UnLockController::Init() {
    for (const UnlockType type : EnumValues<UnlockType>()) {
        datas[type].Vo = GetRow<UnlockInfoCfg>(static_cast<int>(type));
    }
    // Must follow the loop, because IsEarned reads the rows it fills in.
    CheckUnlcok();
}

void UnLockController::CheckUnlcok() {
    for (const auto& [type, feature] : datas) {
        if (IsEarned(feature)) {
            SetUnlock(feature.UnlockType());
        }
    }
}

void UnLockController::SetUnlock(UnlockType type) {
    // Sets the flag and tests its old value in one step, so repeated checks announce a feature
    // once. `at` throws for a type that Init did not enter.
    if (UnLockData& feature = datas.at(type); !std::exchange(feature.IsUnlock, true)) {
        Dispatch(UnlockEvent::OnUnlock, feature);
    }
}

}  // namespace fendrake
