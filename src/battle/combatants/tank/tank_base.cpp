/*
 * Assembles the player's tank and rules on its damage, death and revival. AutoCache prepares the
 * object by registering the parts, finding the body pieces by name and setting their layers; Enter
 * then starts a spawn through InitAll. A hit passes the checks in TankHealth::Hit, is lessened by
 * the shield and, if anything is left, lowers Hp and may lead to Die. Die treats a master and a
 * follower differently, and Revive undoes the death state. Whether the colliders are triggers is
 * shared state that Init, Die, Revive and SetInvincible all write.
 */
#include "battle/combatants/tank/tank_base.h"

#include "app/config/test_setting.h"
#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/core/battle_pools.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "framework/core/physical/collider_listener_2d.h"
#include "framework/core/scene/scene_object_extension.h"

namespace fendrake::Volleron {

namespace {
/// One enemy cannot hit twice within this many seconds.
constexpr float kHitCooldown = 0.5f;
constexpr int kDeathSortingOffset = 10;
}  // namespace

void TankBase::RegisterAllCompoments() {
    // The order must match the links that RegisterParts ties: Model, Health, Attack and so on. The
    // parts are registered under their tank classes, so ask Get for TankHealth, not
    // CharacterHealth, which would enter the same part a second time.
    RegisterParts<TankModel, TankHealth, TankAttack, TankMove, TankControl, TankBuff, TankProp, TankFx, TankSound,
                  TankBehaviour, TankStates>();
}

void TankBase::Enter(std::shared_ptr<TankData> data, SceneObject& bulletParent, bool isMaster) {
    // Set before InitAll, because the model's Init spawns the shadow under GameTrans.
    GameTrans = bulletParent;
    Owner().SetLocalScale(Vec3(1));
    InitAll(std::move(data));
    Get<TankControl>().IsMaster = isMaster;
    if (const Ref<SceneObject> star = Get<TankModel>().Star) {
        // Even IDs show the star: 4 does, 7 does not.
        star->SetActive(Data->ID % 2 == 0);
    }
}

void TankBase::AutoCache() {
    // Comes first, since the lines below use the registered parts and the Attack link.
    AutoCacheComponent();
    Get<TankModel>().AutoCacheCacheBody();
    Attack->AutoCacheWeapon();
    const LayerSetting& layers = *LayerSetting::Ins();
    Zanvo::SetLayerRecursion(Owner(), layers.Tank);
    if (const Ref<SceneObject> shield = Get<TankModel>().Shield) {
        // After the whole tank, whose recursion would otherwise put the shield back on the tank's
        // layer.
        Zanvo::SetLayerRecursion(*shield, layers.Shield);
    }
}

void TankBase::AutoCacheComponent() {
    // Base is empty until the first registration or InitAll, so a later call does nothing.
    if (!Base) {
        Base = this;
        RegisterAllCompoments();
    }
}

void TankModel::Describe(Type<TankModel>& type) {
    using Self = TankModel;
    type.Extends<CharacterModel>().Field("MainWeapon", &Self::MainWeapon).Field("SubWeapon1", &Self::SubWeapon1);
    type.Field("SubWeapon2", &Self::SubWeapon2).Field("Body", &Self::Body).Field("Chassis", &Self::Chassis);
    type.Field("LeftWheel", &Self::LeftWheel).Field("RightWheel", &Self::RightWheel).Field("Shield", &Self::Shield);
    type.Field("Star", &Self::Star).Field("Transforms", &Self::Transforms);
    type.Field("ShieldCollider", &Self::ShieldCollider).Field("TankWidth", &Self::TankWidth);
}

void TankModel::Init() {
    CharacterModel::Init();
    Rigidbody->gravityScale = 0;
    Rigidbody->bodyType = BodyType::Kinematic;
    SetShield(false, 0);
    // Death or invincibility may have left the colliders as triggers in an earlier life.
    SetTrigger(false);
}

void TankModel::SetRender() {
    Owner().SetLocalScale(Vec3(Scale.Value()));
    if (!Data->IsPreview) {
        const GeneralSetting& setting = *GeneralSetting::Ins();
        Vec3 position = Owner().Position();
        // Height above the ground grows in step with the scale, also past 1: with ground at -4 and
        // tank height at -3, scale 2 gives -2.
        position.y = LerpUnclamped(setting.GroundHeight, setting.TankHeight, Scale);
        Owner().SetPosition(position);
    }
}

void TankModel::AutoCacheCacheBody() {
    const auto piece = [this](std::string_view name) { return Owner().FindDeep(name, Search::IncludeInactive); };
    const auto relay = [](Collider2D& collider) {
        collider.isTrigger = true;
        // Reuses a listener that is already there, so caching again does not add a second.
        collider.Owner().GetOrAddComponent<Zanvo::ColliderListener2D>();
    };
    Renderer = piece("Renderer");
    MainWeapon = piece("MainWeapon");
    SubWeapon1 = piece("SubWeapon_1");
    SubWeapon2 = piece("SubWeapon_2");
    Body = piece("Body");
    Chassis = piece("Chassis");
    LeftWheel = piece("LeftWheel");
    RightWheel = piece("RightWheel");
    Shield = piece("Shield");
    Star = piece("Star");
    // Emptied first, so caching again does not list the pieces twice.
    Transforms.clear();
    for (const std::string_view name :
         {"MainWeapon", "SubWeapon_1", "SubWeapon_2", "Body", "LeftWheel", "RightWheel"}) {
        const Ref<SceneObject> bearer = piece(name);
        const Ref<Collider2D> collider = bearer ? bearer->GetComponent<Collider2D>() : Ref<Collider2D>();
        if (bearer) {
            Transforms.push_back(bearer);
        }
        if (collider) {
            relay(*collider);
        } else {
            // Reached both when the piece is missing and when it has no collider; caching goes on
            // with the others.
            Log::Error("{}\t{}\t Collider is Null!", Owner().Name(), name);
        }
    }
    ShieldCollider = Shield ? Shield->GetComponent<Collider2D>() : Ref<Collider2D>();
    if (ShieldCollider) {
        relay(*ShieldCollider);
    }
}

void TankModel::SetShield(bool /*enable*/, int /*value*/) {
    if (Shield) {
        Shield->SetActive(false);
    }
}

void TankHealth::Init() {
    CharacterHealth::Init();
    // A single hit point: without a shield, the first hit that counts is deadly.
    Hp = 1;
    ShieldHp = 0;
    IsInvincible = false;
    // Forgotten, so that an enemy from the tank's last life is not held back by the cooldown.
    lastProducer = {};
}

void TankHealth::Hit(const DamageInfo& damage) {
    // After a hit at 10.0 the same producer is ignored at 10.3 and counts again at 10.5. Only the
    // latest producer is remembered, and a hit without one is never a repeat.
    const bool repeats =
        lastProducer && lastProducer == damage.Producer && Time::Elapsed() < lastHitTime + kHitCooldown;
    if (TestSetting::Ins()->Invincible || IsInvincible || IsDie() || !Equals(*damage.Target) || repeats) {
        return;
    }
    Log::Debug("on Hit -->{}   time:{}", damage.Producer ? damage.Producer->Owner().Name() : std::string(),
               lastHitTime - Time::Elapsed());
    // Noted before the shield is consulted, so a hit it absorbs starts the cooldown too.
    lastProducer = damage.Producer;
    lastHitTime = Time::Elapsed();

    // A copy, so listeners of OnHited learn what got past the shield while the caller's damage
    // stays as it was.
    DamageInfo taken = damage;
    taken.SetValue(HasShield() ? Absorb(damage.Value) : damage.Value);
    if (taken.Value > 0) {
        Haptics::Play(Haptics::Pattern::Failure);
        Hp = std::max(Hp - taken.Value, 0);
        // Hp is already lowered here, so listeners can see a dead tank before Die has run.
        OnHited(taken);
        if (IsDie()) {
            Die();
        }
    }
}

// Takes what it can from ShieldHp and returns the rest. DamageInfo caps a hit at the target's Hp,
// so against a tank with Hp 1 it carries 1, and a ShieldHp of 3 absorbs three such hits.
int TankHealth::Absorb(int damage) {
    const int absorbed = std::min(ShieldHp, damage);
    ShieldHp -= absorbed;
    if (absorbed > 0) {
        Haptics::Play(Haptics::Pattern::MediumImpact);
    }
    if (const std::shared_ptr<BuffBase> shield = Buff->GetBuff(BuffType::Shield)) {
        // The buff learns the new amount, even 0, before it is removed below.
        shield->UpdateArgs(std::array{Argument(ShieldHp)});
    }
    Get<TankModel>().SetShield(true, ShieldHp);
    if (ShieldHp <= 0) {
        Buff->RemoveBuff(BuffType::Shield);
    }
    return damage - absorbed;
}

// A master is not despawned here, which leaves it in place for Revive; a follower leaves the queue
// and returns to the pool.
void TankHealth::Die() {
    if (Get<TankControl>().IsMaster) {
        Fx->SpawnFx(FxSetting::Ins()->TankDeath, 0, 0, kDeathSortingOffset);
    } else {
        DieAsFollower();
    }
    Sound->PlayOneShot(AudioManager::Clip::坦克被命中);
    // A dead tank no longer blocks other bodies; Revive makes it solid again.
    Model->SetTrigger(true);
    OnDie(*Base);
}

void TankHealth::DieAsFollower() {
    TankControl& control = Get<TankControl>();
    control.QuitFollowQueue();
    GamePool.Despawn(Owner());
    Fx->SpawnFx(FxSetting::Ins()->AdditionalTankDeath, 0, 0, kDeathSortingOffset);
    if (const std::shared_ptr<BuffBase> escort = control.Master->Buff->GetBuff(BuffType::AdditionalTank)) {
        // The master's buff counts its followers: with 3 of them, this death leaves 2.
        --escort->OverlayCount;
        control.Master->Buff->OnBuffRemoved(*escort);
    }
}

void TankHealth::Revive() {
    Hp = 1;
    // Before the buff is added, so that whatever the buff does to the colliders is not
    // overwritten.
    Model->SetTrigger(false);
    Buff->AddBuff(TankSetting::Ins()->TankReviveInvincibleBuff);
    // Held by the tank, so the effect moves along with it.
    CharacterFx::SpawnFx(FxSetting::Ins()->TankRevive, Owner());
    OnRevive(*Base);
}

void TankHealth::SetInvincible(bool invincible) {
    IsInvincible = invincible;
    // While invincible the tank overlaps other bodies instead of colliding with them, and Hit
    // turns damage away by the flag.
    Model->SetTrigger(invincible);
}

}  // namespace fendrake::Volleron
