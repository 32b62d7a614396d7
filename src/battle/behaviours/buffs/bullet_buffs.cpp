/*
 * Hooks a tank's attack so that new bullets receive the buff's effects, or its main weapon so that
 * they move differently. Enabling subscribes to bullet creation and to property refreshes; the
 * refreshes and further stacks recompute how many bullets out of how many are picked, and bullet
 * creation reads that pair. Disabling undoes the hooks.
 */
#include "battle/behaviours/buffs/bullet_buffs.h"

#include "battle/combatants/bullets/bullet_base.h"
#include "battle/combatants/weapons/character_attack.h"

namespace fendrake::Volleron {

void BuffBulletBase::EnableImpl() {
    if (!TargetTank()) {
        return;
    }
    WeaponBase& weapon = *Target->Attack->MainWeapon;
    Target->Attack->OnCreateBullet += {this, &BuffBulletBase::OnCreateBullet};
    weapon.OnRefreshProperty += {this, &BuffBulletBase::UpdateFiringRate};
    UpdateFiringRate();
    // A beam is one long bullet, which only gets the effects as it starts.
    if (weapon.Type() == WeaponType::Laser && weapon.IsShooting) {
        weapon.ShootEnd();
        weapon.ShootStart();
    }
}

void BuffBulletBase::DisableSelfImpl() {
    if (TargetTank()) {
        Target->Attack->OnCreateBullet.RemoveAll(*this);
        Target->Attack->MainWeapon->OnRefreshProperty.RemoveAll(*this);
    }
}

void BuffBulletBase::UpdateFiringRate() {
    if (!TargetTank()) {
        return;
    }
    const auto stacks = static_cast<float>(OverlayCount);
    BulletEffectRate = Target->Attack->FiringRate();
    // At 10 bullets a second, a Value of 0.25 and one stack give 2 out of 10. At 2 a second the
    // product truncates to 0, so the pair becomes 1 out of 4 instead.
    BulletEffectNum = Truncate(Value * static_cast<float>(BulletEffectRate) * stacks);
    if (BulletEffectNum <= 0) {
        BulletEffectNum = 1;
        BulletEffectRate = OverlayCount >= 1 ? Truncate(1 / (Value * stacks)) : 0;
    }
}

void BuffBulletBase::OnCreateBullet(BulletBase& bullet) {
    const bool picksItsHits = bullet.EffectWorkType() == BulletEffectWorkType::Bullet;
    // A bullet that picks its hits always gets the effect, with its own counter. For the others
    // the counter runs 1, 2, 3, 0 at a rate of 4, so 1 out of 4 picks the fourth bullet.
    if (!picksItsHits) {
        BulletEffectCounter = BulletEffectCounter + 1 < BulletEffectRate ? BulletEffectCounter + 1 : 0;
        if (BulletEffectCounter >= BulletEffectNum) {
            return;
        }
    }
    for (const Ref<Object>& asset : Setting->Assets) {
        BulletEffectBase* effect = bullet.Effect->AddEffect(asset.As<BulletEffectSetting>());
        if (effect && picksItsHits) {
            effect->BulletEffectNum = BulletEffectNum;
            effect->BulletEffectRate = BulletEffectRate;
            effect->BulletEffectCounter = 0;
        }
    }
}

void BuffBulletTrack::EnableImpl() {
    Steer(Setting->AssetAt<BulletMoveSetting>(0));
}

void BuffBulletTrack::Steer(Ref<BulletMoveSetting> movement) const {
    if (TargetTank()) {
        Target->Attack->MainWeapon->MoveSetting.SetBuffValue(movement);
    }
}

}  // namespace fendrake::Volleron
