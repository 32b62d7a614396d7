#pragma once

#include "app/app.h"
#include "engine/core/named_enum.h"
#include "engine/core/ref.h"

namespace fendrake::Volleron {

class BuffDataSetting;
class CharacterBase;

NAMED_ENUM(PropType, None = -1, SubWeapon = 100, AdditionalTank, Shield, FiringRateUp, PowerUp, SpreadBullet);

/// What a battle needs to know of a piece of the player's equipment.
class IPropInfo {
public:
    /// Each at the equipment's present level.
    virtual std::vector<Ref<BuffDataSetting>> GetPassivityBuffs() const = 0;

protected:
    ~IPropInfo() = default;
};

/// A piece of equipment as a combatant carries it.
class PropBase : public Object {
public:
    virtual PropType Type() const { return PropType::None; }
    virtual void Enable(Ref<CharacterBase> target) { Target = target; }
    virtual void Update() {}
    virtual void Disable() {}

    int Level = 1;
    Ref<IPropInfo> info;
    Ref<CharacterBase> Target;
};

class BuffBase;

/// Gives a tank its equipment's passive buffs.
class BuffAdditionalProp : public PropBase {
public:
    void Enable(Ref<CharacterBase> target) override;
    void Disable() override;

private:
    std::vector<Ref<BuffBase>> buffs;
};

}  // namespace fendrake::Volleron
