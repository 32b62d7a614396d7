#pragma once

#include "battle/combatants/weapons/weapon_base.h"

namespace fendrake::Volleron {

/// The weapons of one mount point: those in use, and those taken off, which stay on it disabled for the next that is
/// needed there.
class WeaponPool {
public:
    explicit WeaponPool(Ref<SceneObject> trans = {}) : Trans(trans) {}

    /// One of exactly that class, enabled: the last kept, or else a new one.
    Ref<WeaponBase> Spawn(const ClassType& type);
    void DeSpawn(WeaponBase& weapon);

    std::vector<Ref<WeaponBase>> SpawnList;
    std::vector<Ref<WeaponBase>> DeSpawnList;
    Ref<SceneObject> Trans;
};

/// A combatant's weapons, their bonuses and the trigger.
class CharacterAttack : public CharacterBase {
public:
    static void Describe(Type<CharacterAttack>& type);

    void Init() override;

    /// Neither active nor armed yet. Empty when there is no such mount point or kind of weapon.
    Ref<WeaponBase> AddWeapon(WeaponMountPointType mountPointType, WeaponGroup group, WeaponType weaponType);
    /// One that is not mounted is ignored.
    void RemoveWeapon(Ref<WeaponBase> weapon);
    void RemoveAllWeapon();
    /// An authoring command: finds the mount points by their names.
    void AutoCacheWeapon();
    /// Puts a weapon of that kind in its place, neither active nor armed. When none can be made, it stays.
    Ref<WeaponBase> SwitchWeapon(Ref<WeaponBase> weapon, WeaponType weaponType);

    // These change the kind of weapon when the bullet needs another; a bullet of the weapon's own kind only reloads it.
    void SetMainBullet(const std::shared_ptr<BulletData>& bulletData);
    void SetSubBullet(const std::shared_ptr<BulletData>& bulletData);
    void SetBullet(WeaponMountPointType mountPointType, WeaponGroup group, WeaponType weaponType,
                   const std::shared_ptr<BulletData>& bulletData);
    void SetSubWeapon(bool enable, int count = 2);
    void RefreshWeaponProperty(bool loadConfig);

    void AttackStart();
    void AttackEnd();
    /// Only blocks later starts.
    void DisableAllWeapon(bool isdisable) { DisableWeapon = isdisable; }

    template <class T>
    std::vector<Ref<T>> GetWeapons() const {
        std::vector<Ref<T>> found;
        std::ranges::transform(Weapons, std::back_inserter(found),
                               [](const auto& one) { return one.template As<T>(); });
        std::erase(found, nullptr);
        return found;
    }
    /// Those that fit all that is given.
    std::vector<Ref<WeaponBase>> GetWeapons(std::optional<WeaponMountPointType> mountPointType,
                                            std::optional<WeaponGroup> group = {},
                                            std::optional<WeaponType> weaponType = {}) const;
    Ref<WeaponBase> GetWeapon(WeaponMountPointType mountPointType, WeaponGroup group, WeaponType weaponType) const;
    Ref<WeaponBase> GetOrAddWeapon(WeaponMountPointType mountPointType, WeaponGroup group, WeaponType weaponType);

    int Power() const { return MainWeapon->Power; }
    int FiringRate() const { return MainWeapon->FiringRate; }
    int DPS() const { return Truncate(static_cast<double>(Power()) * FiringRate()); }

    Ref<SceneObject> MainWeaponTrans;
    /// None, or two.
    std::vector<Ref<SceneObject>> SubWeaponTrans;
    WeaponPool MainWeaponPool;
    std::vector<WeaponPool> SubWeaponPool;
    std::map<WeaponMountPointType, Ref<SceneObject>> MountPointDic;
    std::map<WeaponMountPointType, WeaponPool*> MountPointPoolDic;

    Ref<WeaponBase> MainWeapon;
    std::vector<Ref<WeaponBase>> SubWeapons;
    /// While there are any, the trigger works these alone.
    std::vector<Ref<WeaponBase>> TempWeapons;
    std::vector<Ref<WeaponBase>> Weapons;
    bool IsAttacking = false;
    bool DisableWeapon = false;
    bool EnableSubWeapon = false;
    int EnableSubWeaponCount = 0;

    int PowerUpValue = 0;
    int FiringRateUpValue = 0;
    float PowerUpRate = 0;
    float FiringRateUpRate = 0;
    Multicast<BulletBase&> OnCreateBullet;

private:
    void OnCreate() override;
    void OnDisable() override { RemoveAllWeapon(); }

    const std::vector<Ref<WeaponBase>>& Triggered() const { return TempWeapons.empty() ? Weapons : TempWeapons; }
};

class EnemyAttack : public CharacterAttack {};

/// A tank starts out armed with its data's bullet, which its props may then change.
class TankAttack : public CharacterAttack {
public:
    void Init() override;
};

}  // namespace fendrake::Volleron
