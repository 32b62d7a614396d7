#pragma once

#include "app/config/shop_tables.h"
#include "app/model/controller.h"

namespace fendrake {

NAMED_ENUM(UnlockType, ShopLevelUp = 1, Lottery, TimeMachine, Develop);

/// A feature of the home screen, and whether the player has earned it.
class UnLockData : public Object {
public:
    enum class Measure { PlayerLevel = 1, ElementLevel };

    Measure Condition() const { return static_cast<Measure>(Vo->Condition); }
    int Value() const { return Vo->Value; }
    fendrake::UnlockType UnlockType() const { return static_cast<fendrake::UnlockType>(Vo->Type); }

    bool IsUnlock = false;
    Ref<const UnlockInfo> Vo;
};

/// Keeps its place in the save; the unlocks themselves follow from the levels.
class UnLockModel : public Model {
public:
    static void Describe(Type<UnLockModel>& type) {
        type.SavedAs("UnLockModel");
        type.Extends<Model>().Saved("unlock_states", &UnLockModel::unlock_states);
    }

    OrderedMap<int, int> unlock_states;
};

/// Opens features as levels are reached. Each is announced as OnUnlock once a run, at start-up if earned before.
class UnLockController : public Controller<UnLockController> {
public:
    void Init() override;

    bool IsUnlock(UnlockType type) const { return GetInfo(type).IsUnlock; }
    const UnLockData& GetInfo(UnlockType type) const { return datas.at(type); }
    void CheckUnlcok();
    void SetUnlock(UnlockType type);

private:
    std::map<UnlockType, UnLockData> datas;
};

}  // namespace fendrake
