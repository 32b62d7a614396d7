/*
 * Places solid bullets at the muzzle, lets them hit, and adds what sets the kinds apart: a
 * gathered row, a fan, a banking missile, a bullet that jumps between enemies. SetIndex stores the
 * row and column and then calls the kind's Place, which works from the muzzle position and
 * rotation taken at the shot. Later, the trigger relay brings contacts to HandleTriggerEnter,
 * where OnHit runs first and HitCouter then decides on Despawn.
 */
#include "battle/combatants/bullets/bullet_cartridges.h"

#include "battle/combatants/enemy/enemy_base.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/combatants/weapons/weapons.h"
#include "battle/core/field/volleron_scene.h"
#include "framework/core/maths/rand_util.h"

namespace fendrake::Volleron {

namespace {

constexpr float kColumnWidth = 0.15f;
constexpr float kCollectSeconds = 0.1f;
constexpr float kSpreadLift = 0.85f;
constexpr float kSpreadDegrees = 2;
constexpr float kBankingRate = 3;
constexpr int kReboundHits = 5;

/// How many columns one stands from the middle of its row.
float FromMiddle(int column, int columnNum) {
    // Four columns give -1.5, -0.5, 0.5 and 1.5, so an even row has no bullet in the middle; three
    // give -1, 0 and 1.
    return static_cast<float>(column) - static_cast<float>(columnNum - 1) / 2;
}

}  // namespace

void BulletCartridge::OnCreate() {
    BulletBase::OnCreate();
    Zanvo::ColliderListener2D& relay = ColliderListener();
    relay.onStayTrigger2D += {this, &BulletCartridge::HandleTriggerStay};
    relay.onExitTrigger2D += {this, &BulletCartridge::HandleTriggerExit};
    relay.onEnterTrigger2D += {this, &BulletCartridge::HandleTriggerEnter};
}

void BulletCartridge::SetIndex(int row, int column, int columnNum) {
    RowIndex = row;
    ColumnIndex = column;
    Place(columnNum);
}

void BulletCartridge::StandInRow(int columnNum) {
    OffsetAxis = FromMiddle(ColumnIndex, columnNum) * kColumnWidth;
    Owner().SetPosition(SpawnMuzzlePosition + spawnWeaponRotation * Vec3(OffsetAxis, 0, 0));
}

// The velocity is turned from where it stands, so a second call in the same flight would turn it
// again.
void BulletCartridge::Aim(Quat rotation) {
    Owner().SetRotation(rotation);
    // A homing bullet flies along its nose, so turning its velocity as well would turn it twice.
    if (Move->Movement->Type != MovementType::Track) {
        Move->Movement->Velocity = rotation * Vec3(Move->Movement->Velocity, 0);
    }
}

void BulletCartridge::MuzzleCollect() {
    if (Timer <= kCollectSeconds) {
        const Vec3 axis = Normalized(ShootingAxis);
        // Keeps only the travel along the shooting axis and works out the sideways part afresh:
        // halfway through, at 0.05 s, a bullet bound for 0.225 stands 0.1125 aside.
        const Vec3 along = axis * glm::dot(Owner().Position() - SpawnMuzzlePosition, axis);
        const Vec3 aside = spawnWeaponRotation * Vec3(Timer / kCollectSeconds * OffsetAxis, 0, 0);
        Owner().SetPosition(SpawnMuzzlePosition + along + aside);
    }
}

void BulletCartridge::HandleTriggerEnter(Ref<Collider2D> other) {
    if (const Ref<CharacterBase> target = Owner().IsActive() ? TargetOf(other) : nullptr) {
        OnHit(*target, Owner().Position());
        // Read after OnHit, because BulletRebound::OnHit raises HitCouter to the limit when it
        // wants the flight to end.
        if (HitCountLimit > 0 && HitCouter >= HitCountLimit) {
            Despawn();
        }
    }
}

void BulletNormal::Place(int columnNum) {
    StandInRow(columnNum);
    Aim(spawnWeaponRotation);
}

void BulletNormal::LateUpdate() {
    // Once the row has gathered, there is nothing more to do until the next shot.
    SkipFrameHook(kLateUpdate, Timer > kCollectSeconds);
    MuzzleCollect();
}

void BulletSpread::Place(int columnNum) {
    const Ref<WeaponGun> gun = Producer->Attack->MainWeapon.As<WeaponGun>();
    // Any weapon but a WeaponGun counts as 0 columns, and the floor of 2 keeps the two outer
    // places apart, at -0.075 and 0.075.
    const int gunColumns = std::max(gun ? gun->FirstBulletNum : 0, 2);
    const int beside = ColumnIndex > columnNum / 2 ? 0 : gunColumns - 1;
    Owner().SetPosition(SpawnMuzzlePosition + Vec3(FromMiddle(beside, gunColumns) * kColumnWidth, kSpreadLift, 0));
    // Neighbours are two degrees apart around the weapon's own direction: five columns lean -4,
    // -2, 0, 2 and 4 degrees.
    Aim(FromEuler({0, 0, kSpreadDegrees * FromMiddle(ColumnIndex, columnNum)}) * spawnWeaponRotation);
}

void BulletMissile::Describe(engine::Type<BulletMissile>& type) {
    type.Extends<BulletBase>().Field("RandomAngle", &BulletMissile::RandomAngle);
}

void BulletMissile::UpdateImpl(float deltaTime) {
    const float turn = Move->Movement->RotationZ;
    // The bank eases towards the side opposite the turn: for a turn of -5 the goal is 30, and a
    // frame of 0.02 s covers 6% of the way, from 0 to 1.8. Only the picture tilts, so the steering
    // is not affected.
    RotateZ = Lerp(RotateZ, std::abs(turn) < 1e-6f ? 0 : -std::copysign(RandomAngle, turn), deltaTime * kBankingRate);
    Renderer->SetLocalEulerAngles({0, 0, RotateZ});
}

void BulletRebound::Describe(engine::Type<BulletRebound>& type) {
    type.Extends<BulletBase>().Field("RotateSpeed", &BulletRebound::RotateSpeed);
}

void BulletRebound::Init(CharacterBase& producer, std::shared_ptr<BulletData> data, Ref<BulletMoveSetting> setting) {
    BulletBase::Init(producer, std::move(data), setting);
    SetRebound(false);
    HitCountLimit = kReboundHits;
}

void BulletRebound::SetRebound(bool enable) {
    IsRebound = enable;
    Movement2DBase& movement = *Move->Movement;
    if (enable) {
        movement.Type = MovementType::Track;
        // Tracking moves along the bullet's nose, its own y axis, so the speed is kept but the
        // direction dropped: (3, 4) becomes (0, 5).
        movement.Velocity = {0, glm::length(movement.Velocity)};
        movement.Target = ReboundTarget->Owner();
    } else {
        ReboundTarget = {};
        movement.Type = MovementType::Normal;
        movement.Target = {};
    }
}

void BulletRebound::Despawn() {
    SetRebound(false);
    BulletBase::Despawn();
}

void BulletRebound::TrackTarget(CharacterBase& target) {
    // Must be set before SetRebound(true), which reads it at once.
    ReboundTarget = target.Base;
    SetRebound(true);
}

void BulletRebound::UpdateImpl(float deltaTime) {
    if (IsRebound && !ReboundTarget) {
        Despawn();
    }
    Renderer->Rotate({0, 0, RotateSpeed * deltaTime});
}

void BulletRebound::OnHit(CharacterBase& target, Vec3 hitPos) {
    BulletBase::OnHit(target, hitPos);
    const std::vector<Ref<EnemyBase>>& enemies = VolleronScene::Ins()->EnemyList;
    // With no other enemy to jump to, the count is filled up so that HandleTriggerEnter despawns
    // the bullet. The check also guards the draw below, which could never end with the struck
    // enemy alone in the list.
    if (Producer->IsEnemey() || enemies.size() <= 1 || HitCouter >= HitCountLimit) {
        HitCouter = HitCountLimit;
        return;
    }
    Ref<EnemyBase> next;
    do {
        next = enemies[Zanvo::RandUtil::RandInt(0, static_cast<int>(enemies.size()))];
    } while (next->Equals(target));
    // An enemy already in contact would bring no new enter event, so it is hit here directly. The
    // hit limit bounds this recursion.
    if (Collider->IsTouching(*next->Model->Colliders.at(0))) {
        OnHit(*next, hitPos);
    } else {
        TrackTarget(*next);
    }
}

}  // namespace fendrake::Volleron
