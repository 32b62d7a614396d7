/*
 * Mounts weapons on a character, swaps them as its bullets change, and passes the trigger on to
 * them. Init gives each mount point its pool and a gun, after which SetMainBullet and SetSubBullet
 * replace a weapon whose type doesn't suit the bullet. Weapons holds all that are mounted, while
 * MainWeapon and SubWeapons point into the same set, so a swap must update them together.
 * IsAttacking records the trigger's state, and a weapon that arrives while it is set has to be
 * started separately. Removed weapons return to their pool and are reused by class.
 */
#include "battle/combatants/weapons/character_attack.h"

#include "app/config/test_setting.h"
#include "battle/combatants/parts/character_health.h"
#include "battle/combatants/weapons/weapons.h"
#include "engine/core/log.h"

namespace fendrake::Volleron {

namespace {

const ClassType* WeaponClass(WeaponType type) {
    switch (type) {
        case WeaponType::Gun:
            return &ClassOf<WeaponGun>();
        case WeaponType::Spread:
            return &ClassOf<WeaponSpread>();
        case WeaponType::Laser:
            return &ClassOf<WeaponLaser>();
    }
    return nullptr;
}

}  // namespace

Ref<WeaponBase> WeaponPool::Spawn(const ClassType& type) {
    // Searches from the back, so the weapon put away last is taken first.
    const auto kept = std::ranges::find(DeSpawnList | std::views::reverse, &type,
                                        [](const Ref<WeaponBase>& weapon) { return &weapon->Class(); });
    Ref<WeaponBase> weapon;
    if (kept != DeSpawnList.rend()) {
        weapon = *kept;
        // A reverse iterator's base lies one past its element, so it is advanced before
        // converting. In a list of A and B with B found, this erases B.
        DeSpawnList.erase(std::next(kept).base());
        weapon->SetEnabled(true);
    } else {
        weapon = Trans->AddComponent(type).As<WeaponBase>();
    }
    // RemoveWeapon finds its way back through this pointer, so a pool must stay at its address
    // while its weapons live.
    weapon->WeaponPool = this;
    return SpawnList.emplace_back(weapon);
}

// The component stays on its mount, disabled, until Spawn wants its class again.
void WeaponPool::DeSpawn(WeaponBase& weapon) {
    weapon.SetEnabled(false);
    std::erase(SpawnList, Ref<WeaponBase>(weapon));
    DeSpawnList.emplace_back(weapon);
}

void CharacterAttack::Describe(Type<CharacterAttack>& type) {
    type.Extends<CharacterBase>().Field("MainWeaponTrans", &CharacterAttack::MainWeaponTrans);
    type.Field("SubWeaponTrans", &CharacterAttack::SubWeaponTrans);
}

void CharacterAttack::OnCreate() {
    CharacterBase::OnCreate();
    MainWeaponPool = WeaponPool(MainWeaponTrans);
    // The pools are all made here, before Init takes their addresses. Adding to the vector later
    // could move them and leave those pointers dangling.
    for (const Ref<SceneObject>& mount : SubWeaponTrans) {
        SubWeaponPool.emplace_back(mount);
    }
}

void CharacterAttack::Init() {
    // Comes first, so that weapons from an earlier spawn are back in their pools before new ones
    // are drawn.
    RemoveAllWeapon();
    MountPointDic.clear();
    MountPointPoolDic.clear();
    if (MainWeaponTrans) {
        MountPointDic[WeaponMountPointType::Main] = MainWeaponTrans;
        MountPointPoolDic[WeaponMountPointType::Main] = &MainWeaponPool;
    }
    // The side mounts count as a pair: with just one, neither is registered, and AddWeapon then
    // returns nothing for both.
    if (SubWeaponTrans.size() == 2 && SubWeaponPool.size() == 2) {
        for (const int side : {0, 1}) {
            const auto type = side == 0 ? WeaponMountPointType::Sub1 : WeaponMountPointType::Sub2;
            MountPointDic[type] = SubWeaponTrans[side];
            MountPointPoolDic[type] = &SubWeaponPool[side];
        }
    }
    PowerUpValue = 0;
    FiringRateUpValue = 0;
    PowerUpRate = 0;
    FiringRateUpRate = 0;
    // A bar on the trigger outlasts a new spawn: only the skill that set it lifts it.
    IsAttacking = false;

    MainWeapon = AddWeapon(WeaponMountPointType::Main, WeaponGroup::Main, WeaponType::Gun);
    if (MainWeapon) {
        MainWeapon->SetActive(true);
    }
    SubWeapons.clear();
    for (const WeaponMountPointType side : {WeaponMountPointType::Sub1, WeaponMountPointType::Sub2}) {
        if (const Ref<WeaponBase> weapon = AddWeapon(side, WeaponGroup::Main, WeaponType::Gun)) {
            SubWeapons.push_back(weapon);
        }
    }
    // The side weapons exist from the start but stay inactive until SetSubWeapon enables them.
    SetSubWeapon(false);
}

// A side piece that isn't found is left out of the list, which Init then treats as having no side
// mounts.
void CharacterAttack::AutoCacheWeapon() {
    MainWeaponTrans = Owner().FindDeep("MainWeapon", Search::IncludeInactive);
    SubWeaponTrans.clear();
    for (const std::string_view name : {"SubWeapon_1", "SubWeapon_2"}) {
        if (const Ref<SceneObject> mount = Owner().FindDeep(name, Search::IncludeInactive)) {
            SubWeaponTrans.push_back(mount);
        }
    }
}

Ref<WeaponBase> CharacterAttack::AddWeapon(WeaponMountPointType mountPointType, WeaponGroup group,
                                           WeaponType weaponType) {
    const ClassType* type = WeaponClass(weaponType);
    // An unknown type is logged, but a missing mount point returns empty without a word, as Init
    // relies on for characters with fewer mounts.
    if (!type) {
        Log::Error("type is null!!! weaponType-->{}", weaponType);
    }
    const auto pool = MountPointPoolDic.find(mountPointType);
    if (!type || pool == MountPointPoolDic.end()) {
        return {};
    }
    const Ref<WeaponBase> weapon = pool->second->Spawn(*type);
    weapon->Init(*Base, mountPointType, group);
    return Weapons.emplace_back(weapon);
}

// Takes the reference by value because RemoveAllWeapon passes the last element of Weapons, which
// the erase below removes.
void CharacterAttack::RemoveWeapon(Ref<WeaponBase> weapon) {
    // A weapon that isn't mounted is left alone, so removing one twice does no more than removing
    // it once.
    if (std::erase(Weapons, weapon) > 0 && weapon) {
        std::erase(TempWeapons, weapon);
        weapon->ShootEnd();
        weapon->Disable();
        // Shooting ends and the weapon is disabled before it goes back, as Spawn may hand it out
        // again at once.
        weapon->WeaponPool->DeSpawn(*weapon);
    }
}

void CharacterAttack::RemoveAllWeapon() {
    // Each removal shortens the list, so the loop takes the back until nothing is left.
    while (!Weapons.empty()) {
        RemoveWeapon(Weapons.back());
    }
    IsAttacking = false;
}

// Returns the weapon now in place, which is the old one if the type already fits or no replacement
// could be made. A replacement is not activated, loaded or started here; that falls to the caller.
Ref<WeaponBase> CharacterAttack::SwitchWeapon(Ref<WeaponBase> weapon, WeaponType weaponType) {
    if (!weapon || weapon->Type() == weaponType) {
        return weapon;
    }
    // Added before the old one is removed, so a failure leaves the character armed.
    const Ref<WeaponBase> replacement = AddWeapon(weapon->MountPointType, weapon->Group, weaponType);
    if (!replacement) {
        return weapon;
    }
    RemoveWeapon(weapon);
    // Both SubWeapons and MainWeapon are brought up to date, or they would go on pointing at a
    // weapon already in the pool.
    std::ranges::replace(SubWeapons, weapon, replacement);
    if (MainWeapon == weapon) {
        MainWeapon = replacement;
    }
    return replacement;
}

void CharacterAttack::SetMainBullet(const std::shared_ptr<BulletData>& bulletData) {
    const std::optional<WeaponType> type = WeaponBase::WeaponTypeFor(bulletData->BulletType);
    if (!MainWeapon || !type) {
        return;
    }
    // A fitting weapon just takes the new bullet and keeps its firing state.
    if (MainWeapon->Type() == *type) {
        MainWeapon->SetBullet(bulletData);
        return;
    }
    MainWeapon = SwitchWeapon(MainWeapon, *type);
    MainWeapon->SetBullet(bulletData);
    MainWeapon->SetActive(true);
    // With the trigger already held, AttackStart would return early, so the replacement has to be
    // started here.
    if (IsAttacking) {
        MainWeapon->ShootStart();
    }
}

// Loads the side weapons that are active, after changing all of them to the type the bullet needs.
// The first one's type stands for the whole set.
void CharacterAttack::SetSubBullet(const std::shared_ptr<BulletData>& bulletData) {
    const std::optional<WeaponType> type = WeaponBase::WeaponTypeFor(bulletData->BulletType);
    if (!type || SubWeapons.empty()) {
        return;
    }
    const bool switching = SubWeapons.front()->Type() != *type;
    if (switching) {
        std::vector<Ref<WeaponBase>> switched;
        // SwitchWeapon overwrites entries of SubWeapons in place without resizing it, so the loop
        // over it stays valid.
        for (const Ref<WeaponBase>& weapon : SubWeapons | std::views::reverse) {
            switched.push_back(SwitchWeapon(weapon, *type));
        }
        SubWeapons = std::move(switched);
        // Applies the remembered setting again, as the replacements haven't been told which of
        // them are in use.
        SetSubWeapon(EnableSubWeapon, EnableSubWeaponCount);
    }
    for (const Ref<WeaponBase>& weapon : SubWeapons) {
        // Inactive weapons are passed over, so SetSubWeapon has to enable them before this call if
        // they are to get the bullet.
        if (weapon->Active) {
            weapon->SetBullet(bulletData);
            if (switching && IsAttacking) {
                weapon->ShootStart();
            }
        }
    }
}

// Reuses a weapon that matches the mount, group and type, and otherwise adds one beside those
// already there. MainWeapon and SubWeapons are left unchanged.
void CharacterAttack::SetBullet(WeaponMountPointType mountPointType, WeaponGroup group, WeaponType weaponType,
                                const std::shared_ptr<BulletData>& bulletData) {
    if (const Ref<WeaponBase> weapon = GetOrAddWeapon(mountPointType, group, weaponType)) {
        weapon->SetBullet(bulletData);
    }
}

void CharacterAttack::SetSubWeapon(bool enable, int count) {
    // Kept so that SetSubBullet can restore the same choice after a swap.
    EnableSubWeapon = enable;
    EnableSubWeaponCount = count;
    for (int index = 0; index < std::ssize(SubWeapons); ++index) {
        // With two side weapons and a count of 1, the first is switched on and the second off; a
        // count above the number of weapons enables them all.
        SubWeapons[index]->SetActive(enable && index < count);
    }
}

void CharacterAttack::RefreshWeaponProperty(bool loadConfig) {
    for (const Ref<WeaponBase>& weapon : Weapons) {
        weapon->RefreshProperty(loadConfig);
    }
}

void CharacterAttack::AttackStart() {
    // A refused start leaves IsAttacking false, so a caller that asks again each frame, as a
    // follower's control does, succeeds once the obstacle is gone.
    if (IsAttacking || DisableWeapon || !Health->IsAlive() || !TestSetting::Ins()->EnableAttack) {
        return;
    }
    IsAttacking = true;
    std::ranges::for_each(Triggered(), [](const auto& weapon) { weapon->ShootStart(); });
}

void CharacterAttack::AttackEnd() {
    if (!IsAttacking) {
        return;
    }
    // Clearing the flag lets the next AttackStart through.
    IsAttacking = false;
    std::ranges::for_each(Triggered(), [](const auto& weapon) { weapon->ShootEnd(); });
}

std::vector<Ref<WeaponBase>> CharacterAttack::GetWeapons(std::optional<WeaponMountPointType> mountPointType,
                                                         std::optional<WeaponGroup> group,
                                                         std::optional<WeaponType> weaponType) const {
    std::vector<Ref<WeaponBase>> found;
    std::ranges::copy_if(Weapons, std::back_inserter(found), [&](const Ref<WeaponBase>& weapon) {
        // An omitted filter matches everything, so a call with none returns each mounted weapon in
        // the order it was added.
        return (!mountPointType || weapon->MountPointType == mountPointType) && (!group || weapon->Group == group) &&
               (!weaponType || weapon->Type() == weaponType);
    });
    return found;
}

Ref<WeaponBase> CharacterAttack::GetWeapon(WeaponMountPointType mountPointType, WeaponGroup group,
                                           WeaponType weaponType) const {
    const std::vector<Ref<WeaponBase>> found = GetWeapons(mountPointType, group, weaponType);
    // If several match, the one mounted earliest wins.
    return found.empty() ? nullptr : found.front();
}

Ref<WeaponBase> CharacterAttack::GetOrAddWeapon(WeaponMountPointType mountPointType, WeaponGroup group,
                                                WeaponType weaponType) {
    const Ref<WeaponBase> existing = GetWeapon(mountPointType, group, weaponType);
    return existing ? existing : AddWeapon(mountPointType, group, weaponType);
}

void TankAttack::Init() {
    // Has to come first: it mounts the gun that SetMainBullet loads or swaps. It also clears
    // IsAttacking, so a swapped-in weapon waits for the trigger.
    CharacterAttack::Init();
    SetMainBullet(Data->GetBulletData());
}

}  // namespace fendrake::Volleron
