#pragma once

#include "battle/behaviours/buffs/attribute_buffs.h"

// The buffs that give a combatant other weapons, or more.
namespace fendrake::Volleron {

class WeaponBase;
class WeaponSpread;
enum class WeaponMountPointType;

/// Arms the combatant with the bullet type `Value` at the level `Param3`; a laser's setting is the first asset. Each
/// stack adds the shares `Param1` to its power and `Param2` to its rate of fire. The weapons outlast the buff.
class BuffWeaponBase : public StackingBuff {
protected:
    virtual void Arm() = 0;

    void EnableImpl() override;
    void Apply(int times) override;

    int Level() const { return RoundToEven(Param3); }
    std::shared_ptr<BulletData> CreateBulletData() const;
    // Each gives a weapon for the buff's bullets, or none and leaves the weapons as they are when there is no such
    // weapon or mount point.
    Ref<WeaponBase> AttachWeapon(WeaponMountPointType mountPoint) const;
    /// Replaces the main weapon when its type differs.
    Ref<WeaponBase> EquipMainWeapon() const;
    /// The side weapon 1 or 2, replaced when its type differs.
    Ref<WeaponBase> EquipSubWeapon(int index) const;

private:
    Ref<WeaponBase> Equip(Ref<WeaponBase> old) const;
};

class BuffEquipMainBullet : public BuffWeaponBase {
    void Arm() override;
};

/// The level is also how many of the two side mounts get the weapon.
class BuffEquipSubBullet : public BuffWeaponBase {
    void Arm() override;

    Ref<WeaponBase> Weapon1;
    Ref<WeaponBase> Weapon2;
};

/// Its weapon stays when it ends.
class BuffAttachMainBullet : public BuffWeaponBase {
public:
    /// Takes the weapon off again.
    void DisableImpl();

private:
    void Arm() override;

    Ref<WeaponBase> Weapon;
};

/// The level is also how many of the two side mounts get a weapon.
/// Its weapons stay when it ends.
class BuffAttachSubBullet : public BuffWeaponBase {
public:
    /// Takes the weapons off again.
    void DisableImpl();

private:
    void Arm() override;

    Ref<WeaponBase> Weapon1;
    Ref<WeaponBase> Weapon2;
};

/// Holds the tank still and rests its weapons, while a laser points at the finger.
class BuffWeaponLaserTouchMode : public BuffWeaponBase {
    void EnableImpl() override;
    void Apply(int /*times*/) override {}
    void Arm() override {}
    void DisableSelfImpl() override;
    void DisableOverlayValueImpl() override { DisableSelfImpl(); }

    Ref<WeaponBase> Weapon;
};

/// Adds `Param1` pairs to the fan of every spread weapon with each stack. A combatant without one is given one to keep.
class BuffAdditionalBulletSpread : public StackingBuff {
public:
    int Column() const { return Truncate(Value); }
    /// Added with each stack.
    int OverlayColumn() const { return Truncate(Param1); }
    int ColumnCount() const { return Column() + OverlayColumn() * (OverlayCount - 1); }

private:
    void InitImpl() override;
    void Apply(int times) override;

    std::vector<Ref<WeaponSpread>> Weapons;
};

}  // namespace fendrake::Volleron
