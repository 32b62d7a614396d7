/*
 * Works out a record's state, pictures and levelled buffs, and names the fields that are saved for
 * records, slots and the model. The catalogue entry is not among them, so a loaded record must
 * pass through PropController::GetProp before its pictures or buffs are asked for.
 */
#include "battle/loadout/prop_info.h"

#include "battle/behaviours/buffs/buff_data_setting.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "shop/table/game_controller.h"

namespace fendrake {

using Volleron::BuffDataSetting;

void PropInfo::Describe(engine::Type<PropInfo>& type) {
    type.SavedAs("PropInfo");
    type.Extends<Entity>().Saved("id", &PropInfo::id).Saved("Level", &PropInfo::level);
    type.Saved("isLock", &PropInfo::isLock).Saved("isUse", &PropInfo::isUse);
    type.Saved("AdTimes", &PropInfo::AdTimes).Saved("CompleteTime", &PropInfo::CompleteTime);
}

PropInfo::State PropInfo::state() const {
    // An unlocked record answers without its setting. A locked one is compared with the best merge
    // so far: for a MergeLevel of 8, a best of 8 gives CanLock and 7 gives Lock.
    if (!isLock) {
        return State::Unlock;
    }
    return GameController::Ins().CurMaxSnackLevel() >= setting->UnLockSetting.MergeLevel ? State::CanLock : State::Lock;
}

Ref<Sprite> PropInfo::Icon() const {
    return Resources::Load<Sprite>("SkillIcons/" + levelSetting().Icon);
}

Ref<Sprite> PropInfo::InstallIcon() const {
    return Resources::Load<Sprite>("InstallIcons/" + levelSetting().Icon);
}

Ref<Sprite> PropInfo::UIIcon() const {
    return Resources::Load<Sprite>("PopIcons/" + levelSetting().Icon + "_circle");
}

Ref<Sprite> PropInfo::Bg() const {
    return Resources::Load<Sprite>("PopIcons/" + levelSetting().bg);
}

Ref<BuffDataSetting> PropInfo::GetLvSetting(BuffDataSetting& buff) const {
    const Ref<BuffDataSetting> levelled = buff.AtLevel(level);
    // A different address means that AtLevel returned a levelled copy; a buff without levels comes
    // back as itself and is not logged.
    if (levelled != &buff) {
        Log::Info("GetLvSetting ---> name:{} level :{} Value:{}", buff.AssetName(), level.Value(), levelled->Value);
    }
    return levelled;
}

// Gives one result for each buff, in the same order.
PropInfo::Buffs PropInfo::AtLevel(const Buffs& buffs) const {
    Buffs levelled;
    for (const Ref<BuffDataSetting>& buff : buffs) {
        levelled.push_back(GetLvSetting(*buff));
    }
    return levelled;
}

void PropSlot::Describe(Type<PropSlot>& type) {
    type.SavedAs("PropSlot");
    type.Extends<Entity>().Saved("propID", &PropSlot::propID).Saved("islock", &PropSlot::islock);
}

void PropModel::Describe(Type<PropModel>& type) {
    type.SavedAs("PropModel");
    type.Extends<Model>().Saved("props", &PropModel::props).Saved("slots", &PropModel::slots);
    type.Saved("bulletID", &PropModel::bulletID);
}

}  // namespace fendrake
