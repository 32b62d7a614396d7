#pragma once

#include <set>

#include "app/config/reward_tables.h"
#include "app/model/model.h"
#include "app/model/trigger_value.h"

namespace fendrake {

NAMED_ENUM(AvatarType, Shelf, Table, Floor, Carpet, Item);

/// One skin of one kind of decoration.
class AvatarData : public Object {
public:
    /// UnLock is on sale. A state never falls.
    NAMED_MEMBER_ENUM_SAVED_AS("AvatarData+State", State, Lock, UnLock, Owned);

    static constexpr int kNumbersPerType = 100;
    static constexpr int kDefaultNumber = 1;

    static void Describe(engine::Type<AvatarData>& type) {
        type.SavedAs("AvatarData");
        type.Saved("uid", &AvatarData::uid).Saved("state", &AvatarData::state);
    }

    AvatarType Type() const { return static_cast<AvatarType>(uid / kNumbersPerType); }
    /// Its number among the skins of its kind.
    int ID() const { return uid % kNumbersPerType; }
    Ref<const AvatarInfoEx> Vo() const { return GetRow<AvatarInfoCfg>(uid); }

    int uid = 0;
    TriggerValue<State> state;
    /// Went on sale in this run, and has not been looked at.
    bool isNew = false;
};

class AvatarModel : public Model {
public:
    static void Describe(Type<AvatarModel>& type) {
        type.SavedAs("AvatarModel");
        type.Extends<Model>().Saved("avatarDatas", &AvatarModel::avatarDatas);
        type.Saved("currentAvatars", &AvatarModel::currentAvatars).Saved("finishedTask", &AvatarModel::finishedTask);
    }

    /// By uid.
    OrderedMap<int, std::shared_ptr<AvatarData>> avatarDatas;
    /// The number that each kind wears.
    OrderedMap<AvatarType, int> currentAvatars;
    /// The collection tasks that have paid out.
    std::set<int> finishedTask;
};

}  // namespace fendrake
