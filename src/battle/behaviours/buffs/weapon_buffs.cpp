/*
 * Turns a buff's numbers into bullet data and puts weapons on the target's CharacterAttack, in
 * place of those it has or beside them. EnableImpl adds the first stack's shares, then the
 * subclass's Arm picks the mounts and goes on to Equip or Attach. Weapons are added, switched and
 * removed between AttackEnd and a possible AttackStart. The laser mode and the spread buff bring
 * their own entry points instead of that sequence.
 */
#include "battle/behaviours/buffs/weapon_buffs.h"

#include "app/events/event_manager.h"
#include "battle/combatants/bullets/bullet_laser.h"
#include "battle/combatants/parts/character_parts.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/combatants/weapons/weapons.h"
#include "engine/core/log.h"

namespace fendrake::Volleron {
namespace {

/// A weapon starts firing only when the trigger is pulled, so that is let go of while the weapons change.
void WithTriggerReleased(CharacterAttack& attack, const Action& change) {
    // Read before AttackEnd, so that the change can be followed by the state it found: a combatant
    // that was not firing stays silent.
    const bool wasAttacking = attack.IsAttacking;
    attack.AttackEnd();
    change();
    if (wasAttacking) {
        attack.AttackStart();
    }
}

void Load(WeaponBase& weapon, std::shared_ptr<BulletData> bullets) {
    weapon.SetActive(true);
    weapon.SetBullet(std::move(bullets));
}

Ref<WeaponBase> Attach(CharacterAttack& attack, WeaponMountPointType mountPoint, std::shared_ptr<BulletData> bullets) {
    // Looked up before bullets is moved away. A bullet type with no weapon type gives a null
    // weapon, and so does an AddWeapon that returns none.
    const std::optional<WeaponType> type = WeaponBase::WeaponTypeFor(bullets->BulletType);
    const Ref<WeaponBase> weapon = type ? attack.AddWeapon(mountPoint, WeaponGroup::Attach, *type) : nullptr;
    if (weapon) {
        Load(*weapon, std::move(bullets));
    }
    return weapon;
}

}  // namespace

void BuffWeaponBase::EnableImpl() {
    Apply(1);
    WithTriggerReleased(*Target->Attack, [this] { Arm(); });
}

void BuffWeaponBase::Apply(int times) {
    CharacterAttack& attack = *Target->Attack;
    // Shares add up and do not compound: three stacks with Param1 at 0.2 raise the rate by 0.6.
    attack.PowerUpRate += Param1 * static_cast<float>(times);
    attack.FiringRateUpRate += Param2 * static_cast<float>(times);
    attack.RefreshWeaponProperty(true);
}

std::shared_ptr<BulletData> BuffWeaponBase::CreateBulletData() const {
    const auto bullets = std::make_shared<BulletData>();
    bullets->BulletType = static_cast<BulletType>(RoundToEven(Value));
    bullets->LaserSetting = Setting->AssetAt<BulletLaserSetting>(0);
    bullets->SkinName = Target->Data->BulletSkinName;
    // The floor of 1 is for the bullets alone. The side mounts test the raw Level(), so level 0
    // arms none of them, while a main weapon still gets bullets of level 1.
    bullets->Level = std::max(Level(), 1);
    return bullets;
}

Ref<WeaponBase> BuffWeaponBase::AttachWeapon(WeaponMountPointType mountPoint) const {
    return Attach(*Target->Attack, mountPoint, CreateBulletData());
}

Ref<WeaponBase> BuffWeaponBase::EquipMainWeapon() const {
    return Equip(Target->Attack->MainWeapon);
}

Ref<WeaponBase> BuffWeaponBase::EquipSubWeapon(int index) const {
    const std::vector<Ref<WeaponBase>>& sides = Target->Attack->SubWeapons;
    // The index counts from 1 and the list from 0. With a single side weapon, index 2 exceeds the
    // size, so Equip gets null and returns null.
    return index == 1 || index == 2 ? Equip(index <= std::ssize(sides) ? sides[index - 1] : nullptr) : nullptr;
}

// Takes old by value, so the handle holds even if the switch rewrites the MainWeapon or SubWeapons
// entry it came from. Both checks come before SwitchWeapon, so a failure leaves the weapons
// untouched.
Ref<WeaponBase> BuffWeaponBase::Equip(Ref<WeaponBase> old) const {
    const std::shared_ptr<BulletData> bullets = CreateBulletData();
    const std::optional<WeaponType> type = WeaponBase::WeaponTypeFor(bullets->BulletType);
    if (!type || !old) {
        return nullptr;
    }
    const Ref<WeaponBase> weapon = Target->Attack->SwitchWeapon(old, *type);
    // Runs even when the weapon kept its type, so that it still gets this buff's bullets.
    Load(*weapon, bullets);
    return weapon;
}

void BuffEquipMainBullet::Arm() {
    const BulletType bullet = CreateBulletData()->BulletType;
    Log::Info("Value:{}   EquipMainBullet   BulletType:{}  weaponType:{}", Value, bullet,
              WeaponBase::WeaponTypeFor(bullet).value_or(WeaponType{}));
    EquipMainWeapon();
}

void BuffEquipSubBullet::Arm() {
    if (Level() > 0) {
        Weapon1 = EquipSubWeapon(1);
    }
    if (Level() > 1) {
        Weapon2 = EquipSubWeapon(2);
    }
}

void BuffAttachMainBullet::Arm() {
    Weapon = AttachWeapon(WeaponMountPointType::Main);
}

void BuffAttachMainBullet::DisableImpl() {
    WithTriggerReleased(*Target->Attack, [this] { Target->Attack->RemoveWeapon(Weapon); });
}

void BuffAttachSubBullet::Arm() {
    if (Level() > 0) {
        Weapon1 = AttachWeapon(WeaponMountPointType::Sub1);
    }
    // Level 3 fills no more mounts than level 2, but its bullets are of level 3.
    if (Level() > 1) {
        Weapon2 = AttachWeapon(WeaponMountPointType::Sub2);
    }
}

void BuffAttachSubBullet::DisableImpl() {
    WithTriggerReleased(*Target->Attack, [this] {
        Target->Attack->RemoveWeapon(Weapon1);
        Target->Attack->RemoveWeapon(Weapon2);
    });
}

void BuffWeaponLaserTouchMode::EnableImpl() {
    CharacterAttack& attack = *Target->Attack;
    const bool wasAttacking = attack.IsAttacking;
    attack.AttackEnd();
    const std::shared_ptr<BulletData> bullets = CreateBulletData();
    Weapon = attack.AddWeapon(WeaponMountPointType::Main, WeaponGroup::Attach, WeaponType::Laser);
    if (!Weapon) {
        return;
    }
    Load(*Weapon, bullets);
    Weapon.As<WeaponLaser>()->SetTouchMode(true);
    attack.TempWeapons.push_back(Weapon);
    if (wasAttacking) {
        attack.AttackStart();
    }
    // Reached only once the laser is on, so a combatant that got none can still move.
    Target->Move->Active = false;
    Dispatch("PropUse");
}

void BuffWeaponLaserTouchMode::DisableSelfImpl() {
    WithTriggerReleased(*Target->Attack, [this] { Target->Attack->RemoveWeapon(Weapon); });
    Target->Move->Active = true;
}

void BuffAdditionalBulletSpread::InitImpl() {
    CharacterAttack& attack = *Target->Attack;
    WithTriggerReleased(attack, [&] {
        if (attack.GetWeapons<WeaponSpread>().empty()) {
            const auto bullets = std::make_shared<BulletData>();
            bullets->BulletType = BulletType::Spread;
            bullets->SkinName = Target->Data->BulletSkinName;
            bullets->Power = attack.Power();
            bullets->Level = 0;
            Attach(attack, WeaponMountPointType::Main, bullets);
        }
        // Gathered after the attach, so that the list includes a weapon just given. Apply widens
        // the weapons in this list and no others.
        Weapons = attack.GetWeapons<WeaponSpread>();
    });
}

void BuffAdditionalBulletSpread::Apply(int times) {
    for (const Ref<WeaponSpread>& weapon : Weapons) {
        if (weapon) {
            // Held at 0 or more: with OverlayColumn() at 2, two stacks take a buff value of 1 to
            // 5, and a times of -1 takes 1 to 0.
            weapon->Column.SetBuffValue(std::max(weapon->Column.BuffValue() + OverlayColumn() * times, 0));
        }
    }
}

}  // namespace fendrake::Volleron
