#pragma once

#include "app/model/controller.h"
#include "shop/skins/avatar_model.h"

namespace fendrake {

/// Which decoration skins are on sale, owned and worn. Each change is an AvatarEvent; a refusal is silent.
class AvatarController : public Controller<AvatarController> {
public:
    void Init() override;

    static int GetUID(AvatarType type, int id) { return static_cast<int>(type) * AvatarData::kNumbersPerType + id; }

    /// Empty when there is no such skin.
    Ref<AvatarData> GetAvatardata(int uid) const;
    Ref<AvatarData> GetAvatardata(AvatarType type, int id) const { return GetAvatardata(GetUID(type, id)); }
    int GetCurrentAvatarID(AvatarType type) const { return GetModel<AvatarModel>().currentAvatars.at(type); }
    Ref<AvatarData> GetCurrentAvatar(AvatarType type) const { return GetAvatardata(type, GetCurrentAvatarID(type)); }
    std::vector<Ref<AvatarData>> GetAvatarListByState(AvatarData::State state) const;
    int GetOwendCount(AvatarType type) const;

    /// Puts it on sale.
    void UnLockAvatar(int uid);
    /// Makes it the player's, without putting it on.
    void GetAvatar(int uid);
    /// Puts it on, if it is the player's.
    void SetAvatar(int uid);

    // The tasks that reward collecting skins.
    bool IsTaskFinished(int id) const { return GetModel<AvatarModel>().finishedTask.contains(id); }
    bool CanFinishTask(int id) const;
    void GetReward(int id);

private:
    void InitAvatarData();
};

}  // namespace fendrake
