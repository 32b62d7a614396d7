/*
 * Keeps the state of each decoration skin and the one worn for each kind. Init merges the table
 * into the saved skins, then applies the levels already reached and the default outfit. Later
 * changes go through Raise, which moves a state upwards only, and an event is sent when it did.
 * Collection tasks count the owned skins and pay through RewardController.
 */
#include "shop/skins/avatar_controller.h"

#include "app/config/shop_tables.h"
#include "app/events/events.h"
#include "shop/purse/state_model.h"
#include "shop/rewards/reward_controller.h"

namespace fendrake {
namespace {

using State = AvatarData::State;

/// Returns whether the skin exists and was below that state.
bool Raise(Ref<AvatarData> skin, State state) {
    // Relies on the order Lock, UnLock, Owned: putting an owned skin on sale is refused, and so is
    // a repeat. An empty reference stops at the first test.
    const bool rises = skin && skin->state.Value() < state;
    if (rises) {
        skin->state = state;
    }
    return rises;
}

}  // namespace

void AvatarController::Init() {
    // Must come first, since the level loop below can raise only skins that have an entry.
    InitAvatarData();
    for (const LevelValue& level : GetConfig<LevelValueCfg>()->Rows()) {
        if (level.id <= GetModel<StateModel>().Level) {
            // Catches up silently: these skins get neither the event nor the isNew mark that
            // UnLockAvatar gives.
            Raise(GetAvatardata(level.SkinID), State::UnLock);
        }
    }
    for (const AvatarType type : EnumValues<AvatarType>()) {
        // Leaves a saved choice alone and fills in missing kinds, which GetCurrentAvatarID needs
        // because it reads with `at`.
        GetModel<AvatarModel>().currentAvatars.try_emplace(type, AvatarData::kDefaultNumber);
    }
}

void AvatarController::InitAvatarData() {
    for (const AvatarInfo& row : GetConfig<AvatarInfoCfg>()->Rows()) {
        // Creates an empty entry for a row that the save does not know yet; a known skin keeps its
        // state.
        std::shared_ptr<AvatarData>& skin = GetModel<AvatarModel>().avatarDatas[row.id];
        if (!skin) {
            skin = std::make_shared<AvatarData>();
            skin->uid = row.id;
        }
        // Number 1 of each kind is owned from the start: uid 201 is kind 2, number 1. For the
        // others the table's state is a minimum, and a higher saved one stays.
        Raise(*skin, skin->ID() == AvatarData::kDefaultNumber ? State::Owned : static_cast<State>(row.State));
    }
}

Ref<AvatarData> AvatarController::GetAvatardata(int uid) const {
    const auto& skins = GetModel<AvatarModel>().avatarDatas;
    return skins.contains(uid) ? skins.at(uid).get() : nullptr;
}

std::vector<Ref<AvatarData>> AvatarController::GetAvatarListByState(State state) const {
    std::vector<Ref<AvatarData>> skins;
    for (const auto& [uid, skin] : GetModel<AvatarModel>().avatarDatas) {
        if (skin->state.Value() == state) {
            skins.emplace_back(*skin);
        }
    }
    return skins;
}

int AvatarController::GetOwendCount(AvatarType type) const {
    return static_cast<int>(std::ranges::count(GetAvatarListByState(State::Owned), type, &AvatarData::Type));
}

void AvatarController::UnLockAvatar(int uid) {
    // Raise is false for an empty reference, so the body can use the skin without a further check.
    if (const Ref<AvatarData> skin = GetAvatardata(uid); Raise(skin, State::UnLock)) {
        skin->isNew = true;
        Dispatch(AvatarEvent::OnAvatarUnlock, skin);
    }
}

void AvatarController::GetAvatar(int uid) {
    // A locked skin may go straight to Owned, without having been on sale. One already owned sends
    // no event.
    if (const Ref<AvatarData> skin = GetAvatardata(uid); Raise(skin, State::Owned)) {
        Dispatch(AvatarEvent::OnAddAvatar, skin);
    }
}

void AvatarController::SetAvatar(int uid) {
    const Ref<AvatarData> skin = GetAvatardata(uid);
    if (skin && skin->state.Value() == State::Owned && GetCurrentAvatarID(skin->Type()) != skin->ID()) {
        // Stores the number within the kind, not the uid: for uid 203, kind 2 gets 3.
        GetModel<AvatarModel>().currentAvatars[skin->Type()] = skin->ID();
        Dispatch(AvatarEvent::OnAvatarChanage, skin);
    }
}

bool AvatarController::CanFinishTask(int id) const {
    const Ref<const AvatarTaskInfo> task = GetRow<AvatarTaskInfoCfg>(id);
    // The default skin counts as owned, so it contributes to the task's count.
    return task && GetOwendCount(static_cast<AvatarType>(task->Type)) >= task->Count;
}

void AvatarController::GetReward(int id) {
    // The order matters: insert runs only for a task that can be finished, and reports false if it
    // was already there. The task is thus marked before the payment, and a second call pays
    // nothing.
    if (!CanFinishTask(id) || !GetModel<AvatarModel>().finishedTask.insert(id).second) {
        return;
    }
    const AvatarTaskInfo& task = *GetRow<AvatarTaskInfoCfg>(id);
    const RewardType type = task.RewardType == 0 ? RewardType::Glod : RewardType::Dimond;
    // Both kinds wait on the reward list until confirmed, so the balance does not rise in this
    // call unless a listener confirms at once.
    RewardController::Ins().AddReward(RewardData::Make(RewardSource::AvatarTask, type, task.Num));
    Dispatch(AvatarEvent::OnGetReward, static_cast<AvatarType>(task.Type));
}

}  // namespace fendrake
