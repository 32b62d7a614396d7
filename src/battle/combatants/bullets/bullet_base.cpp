/*
 * Runs a pooled bullet from the shot to its return to the pool. OnCreate ties the move and effect
 * components to it, and Init prepares it for a shot, reading the muzzle and rotation from Weapon,
 * which therefore has to be set beforehand. Update watches the lifetime, TargetOf decides whom a
 * collider stands for, and OnHit deals the damage and counts the hit, but does not despawn the
 * bullet.
 */
#include "battle/combatants/bullets/bullet_base.h"

#include "app/config/test_setting.h"
#include "app/events/events.h"
#include "battle/combatants/enemy/enemy_base.h"
#include "battle/combatants/weapons/weapon_base.h"
#include "battle/core/battle_pools.h"
#include "battle/core/settings/battle_settings.h"
#include "framework/core/scene/scene_object_extension.h"

namespace fendrake::Volleron {

void BulletBase::Describe(engine::Type<BulletBase>& type) {
    using Self = BulletBase;
    type.Extends<Component>().Field("Renderer", &Self::Renderer).Field("Avatar", &Self::Avatar);
    type.Field("Collider", &Self::Collider).Field("FxMuzzle", &Self::FxMuzzle).Field("FxHit", &Self::FxHit);
    type.Field("SeShoot", &Self::SeShoot).Field("SeHitTarget", &Self::SeHitTarget);
}

void BulletBase::OnCreate() {
    OriginalAvatar = Avatar ? Avatar->sprite : nullptr;
    Move = Owner().GetOrAddComponent<BulletMove>();
    Effect = Owner().GetOrAddComponent<BulletEffect>();
    Effect->Bullet = this;
}

void BulletBase::AutoSetting() {
    Avatar = GetComponentInChildren<SpriteRenderer>(Search::IncludeInactive);
    Collider = GetComponentInChildren<Collider2D>(Search::IncludeInactive);
    if (Collider) {
        // A trigger reports what it meets without pushing it away.
        Collider->isTrigger = true;
        Collider->Owner().GetOrAddComponent<Zanvo::ColliderListener2D>();
    }
    Owner().GetOrAddComponent<BulletMove>();
    Owner().GetOrAddComponent<BulletEffect>();
    // A beam is drawn by its own object.
    const Ref<SceneObject> renderer = Owner().FindDeep("Renderer", Search::IncludeInactive);
    // A prefab without such a child is drawn by the bullet's own object.
    Renderer = renderer ? renderer : Ref<SceneObject>(Owner());
    Zanvo::SetLayerRecursion(Owner(), LayerSetting::Ins()->Bullet);
}

void BulletBase::Init(CharacterBase& producer, std::shared_ptr<BulletData> data, Ref<BulletMoveSetting> setting) {
    const LayerSetting& layers = *LayerSetting::Ins();
    Data = std::move(data);
    Producer = producer;
    // A bullet from the pool still has the counts and the time of its last shot, so they are set
    // back here.
    HitCountLimit = 1;
    HitCouter = 0;
    Timer = 0;
    SkipFrameHook(kLateUpdate, false);
    // The side is told by the producer's layer: a tank's bullet attacks enemies, and one from
    // anybody else attacks the tank.
    AttackLayer = layers.Tank.Contains(producer.Owner().GetLayer()) ? layers.Enemy : layers.Tank;
    SpawnMuzzlePosition = Weapon->Muzzle->Position();
    ShootingAxis = SpawnMuzzlePosition - Weapon->Owner().Position();
    spawnWeaponRotation = Weapon->Owner().Rotation();
    Move->Init(setting);
    // Taken from Move after its Init, not from the argument, so the lifetime follows the setting
    // that the flight really uses.
    const BulletMoveSetting& flight = *Move->Setting;
    // Timer never exceeds infinity, so without AutoDespawn the bullet does not run out by time.
    lifetime = flight.AutoDespawn ? flight.DespawnTime : std::numeric_limits<float>::infinity();
}

void BulletBase::Update() {
    Timer += Time::Delta();
    // A bullet whose time is up goes back to the pool without another UpdateImpl.
    if (Timer > lifetime) {
        Despawn();
    } else {
        UpdateImpl(Time::Delta());
    }
}

Ref<CharacterBase> BulletBase::TargetOf(Ref<Collider2D> other) const {
    if (!other || !AttackLayer.Contains(other->Owner().GetLayer())) {
        return {};
    }
    // The collider may sit on a part of a character, so the hit is passed to its Base. The
    // producer is left out, whichever of its parts was met.
    const Ref<CharacterBase> part = other->GetComponentInParent<CharacterBase>();
    return part && part->Base != Producer ? part->Base : nullptr;
}

void BulletBase::OnHit(CharacterBase& target, Vec3 hitPos) {
    if (TestSetting::Ins()->OneHitKill) {
        // Raised to all the health the target has left, before the hit below uses it.
        Power = target.Health->Hp;
    }
    Effect->OnHitTarget(target);
    // The effect added last decides what the hit looks like; FxHit serves a bullet without
    // effects.
    const Ref<SceneObject> hitFx = Effect->EffectList.empty() ? FxHit : Effect->EffectList.back()->Setting->Effect;
    target.Health->Hit({Producer, target, Power, hitFx, hitPos});
    target.Sound->PlayOneShot(SeHitTarget);
    if (target.IsEnemey()) {
        Dispatch(GameEvent::RefreshProgressBar, false);
        target.Model.As<EnemyModel>()->Pulse();
    }
    ++HitCouter;
}

void BulletBase::Despawn() {
    BulletPool.Despawn(Owner());
}

}  // namespace fendrake::Volleron
