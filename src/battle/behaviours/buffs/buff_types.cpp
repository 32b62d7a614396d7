/*
 * Registers the buff classes so that they can be created by name at run time. CharacterBuff joins
 * "Buff" and the name of the setting's type, and adds nothing when no such class is found, so a
 * new kind has to be listed here before a setting can use it.
 */
#include "battle/behaviours/buffs/buff_types.h"

#include "battle/behaviours/buffs/bullet_buffs.h"
#include "battle/behaviours/buffs/screen_buffs.h"
#include "battle/behaviours/buffs/state_buffs.h"
#include "battle/behaviours/buffs/weapon_buffs.h"
#include "engine/reflect/type_registry.h"

namespace fendrake::Volleron {

void RegisterBuffKinds(TypeRegistry& registry) {
    registry.Add<BuffFiringRateUpByRate, BuffFiringRateUpByValue, BuffFiringRateSetValue, BuffPowerUpByRate>();
    registry.Add<BuffPowerUpByValue, BuffReduceDamage, BuffZoomOut, BuffAdditionalGold, BuffAdditionalTank>();
    registry.Add<BuffBulletRepulse, BuffBulletFire, BuffBulletElectric, BuffBulletIce, BuffBulletTrack>();
    registry.Add<BuffEquipMainBullet, BuffEquipSubBullet, BuffAttachMainBullet, BuffAttachSubBullet>();
    registry.Add<BuffWeaponLaserTouchMode, BuffAdditionalBulletSpread>();
    registry.Add<BuffFrozen, BuffFrozenReachHeight, BuffShift, BuffCatchFire, BuffElectricShock, BuffRestoreHp>();
    // FitToEnemy derives from Component, not from BuffBase.
    registry.Add<BuffInvincible, BuffShield, FitToEnemy>();
    registry.Add<BuffFullScreenDamage, BuffFullScreenFrozen, BuffNormalBulletSkill>();
}

}  // namespace fendrake::Volleron
