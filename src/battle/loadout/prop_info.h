#pragma once

#include "app/model/model.h"
#include "app/model/trigger_value.h"
#include "battle/behaviours/props/prop_base.h"
#include "battle/loadout/equipment.h"

namespace fendrake {

/// The player's record of one piece of equipment. Get it from PropController, which joins it to the catalogue.
class PropInfo : public Entity, public Volleron::IPropInfo {
public:
    using Type = PropKind;
    using Buffs = std::vector<Ref<Volleron::BuffDataSetting>>;
    /// CanLock is locked, but the player has merged far enough to unlock it.
    NAMED_MEMBER_ENUM(State, Lock, CanLock, Unlock);

    static void Describe(engine::Type<PropInfo>& type);

    PropInfo() = default;
    explicit PropInfo(int id) : id(id) {}

    State state() const;
    Type type() const { return setting->type; }
    bool isMaxLv() const { return level >= setting->MaxLevel(); }
    const Equipment::LevelSetting& levelSetting() const { return *setting->GetLevelSetting(level); }

    // Its picture bare, on a tile and on a disc; and the background of its cell, which may be missing.
    Ref<Sprite> Icon() const;
    Ref<Sprite> InstallIcon() const;
    Ref<Sprite> UIIcon() const;
    Ref<Sprite> Bg() const;

    /// With the values of the prop's level.
    Buffs GetPassivityBuffs() const override { return AtLevel(setting->passivityBuff); }
    Buffs GetActionBuffs() const { return AtLevel(setting->actionBuff); }
    /// The buff itself if it has no table of levels; otherwise a copy, which lasts as long as the engine.
    Ref<Volleron::BuffDataSetting> GetLvSetting(Volleron::BuffDataSetting& buff) const;

    int id = 0;
    TriggerValue<int> level = 1;
    TriggerValue<bool> isLock = true;
    /// Whether it is the current bullet, or in a slot.
    TriggerValue<bool> isUse;
    /// The videos watched towards the next level.
    TriggerValue<int> AdTimes;
    TriggerValue<DateTime> CompleteTime;

    Ref<Equipment> setting;

private:
    Buffs AtLevel(const Buffs& buffs) const;
};

/// A place for a weapon or an ability.
class PropSlot : public Entity {
public:
    static constexpr int kEmpty = -1;

    static void Describe(Type<PropSlot>& type);

    TriggerValue<int> propID = kEmpty;
    TriggerValue<bool> islock = true;
};

/// The player's equipment.
class PropModel : public Model {
public:
    static void Describe(Type<PropModel>& type);

    /// Those met so far, by id.
    OrderedMap<int, std::shared_ptr<PropInfo>> props;
    std::vector<std::shared_ptr<PropSlot>> slots;
    TriggerValue<int> bulletID = -1;
};

}  // namespace fendrake
