/*
 * Moves a bullet and, for the Track kind, picks the enemy it steers towards. BulletMove::Init
 * hands the setting to Movement, whose Step acts only in the phase named by the data and there
 * advances the timer, then the velocity, then the position. The halves meet in Movement->Target,
 * which BulletMove fills in LateUpdate and ProcessParam turns towards. Aiming has to follow Init,
 * because SetData resets rotation and velocity.
 */
#include "battle/combatants/bullets/bullet_move.h"

#include "battle/combatants/enemy/enemy_base.h"
#include "battle/combatants/parts/character_health.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/physics/physics.h"

namespace fendrake::Volleron {

void Movement2DData::Describe(engine::Type<Movement2DData>& type) {
    using Self = Movement2DData;
    type.Field("Type", &Self::Type).Field("UpdateType", &Self::UpdateType).Field("TimeScale", &Self::TimeScale);
    type.Field("Velocity", &Self::Velocity).Field("AcceleratedVelocity", &Self::AcceleratedVelocity);
    type.Field("VelocityLimit", &Self::VelocityLimit).Field("VelocityMax", &Self::VelocityMax);
    type.Field("EnableVelocityTrend", &Self::EnableVelocityTrend);
    type.Field("VelocityTrendDuration", &Self::VelocityTrendDuration).Field("VelocityTrend", &Self::VelocityTrend);
    type.Field("VelocityTrendCurve", &Self::VelocityTrendCurve).Field("RotationVelocity", &Self::RotationVelocity);
    type.Field("TrackRotateVelocity", &Self::TrackRotateVelocity).Field("TrackDelayTime", &Self::TrackDelayTime);
}

void BulletMoveSetting::Describe(engine::Type<BulletMoveSetting>& type) {
    using Self = BulletMoveSetting;
    type.Extends<Asset>().Field("Type", &Self::Type).Field("AutoDespawn", &Self::AutoDespawn);
    type.Field("DespawnTime", &Self::DespawnTime).Field("MoveSpeed", &Self::MoveSpeed);
    type.Field("TrackRadius", &Self::TrackRadius).Field("MovementData", &Self::MovementData);
}

void Movement2DBase::SetData(const Movement2DData& data) {
    // Only the address is kept, so the data must outlive the movement's use of it.
    Data = &data;
    // Of the three phases, only the data's moves it.
    SkipFrameHook(kFixedUpdate, data.UpdateType != MovementUpdateType::PhysicsStep);
    SkipFrameHook(kUpdate, data.UpdateType != MovementUpdateType::Frame);
    SkipFrameHook(kLateUpdate, data.UpdateType != MovementUpdateType::LateFrame);
    Type = data.Type;
    Velocity = data.Velocity;
    Target = {};
    Timer = 0;
    RotationZ = 0;
    EnableTrak = false;
    Active = true;
    Owner().SetRotation(kNoRotation);
}

void Movement2DBase::Step(MovementUpdateType phase) {
    if (!Active || phase != Data->UpdateType || Type == MovementType::None) {
        return;
    }
    // Without TimeScale the bullet ignores slow motion, so the physics step is scaled back: 0.01 s
    // at a scale of 0.5 counts as 0.02 s.
    const float unscaled =
        phase == MovementUpdateType::PhysicsStep ? Time::Delta() / Time::Scale() : Time::UnscaledDelta();
    // A frame in which no time passes moves nothing and leaves the timer alone.
    if (const float deltaTime = Data->TimeScale ? Time::Delta() : unscaled; deltaTime > 0) {
        ProcessTimer(deltaTime);
        ProcessParam(deltaTime);
        ProcessMove(deltaTime);
    }
}

void Movement2DBase::ProcessTimer(float deltaTime) {
    Timer += deltaTime;
    // Once on, this stays on until the next SetData. The timer runs from launch, so a bullet
    // switched to Track late in its flight may start turning at once.
    EnableTrak = EnableTrak || (Type == MovementType::Track && Timer > Data->TrackDelayTime);
}

void Movement2DBase::ProcessParam(float deltaTime) {
    Velocity += Data->AcceleratedVelocity * deltaTime;
    if (Data->VelocityLimit && glm::length(Velocity) > glm::length(Data->VelocityMax)) {
        Velocity = Data->VelocityMax;
    }
    if (Data->EnableVelocityTrend && Timer < Data->VelocityTrendDuration) {
        // The trend replaces the velocity outright, acceleration and limit included. The curve is
        // read from 0 to just below 1: 0.5 s into a duration of 2 s is 0.25. Afterwards the last
        // value stays as the velocity.
        Velocity = Data->VelocityTrend * Data->VelocityTrendCurve.Evaluate(Timer / Data->VelocityTrendDuration);
    }
    if (Type == MovementType::Track && EnableTrak) {
        RotationZ = Target ? TurnTowardsTarget() : 0;
    }
}

float Movement2DBase::TurnTowardsTarget() const {
    // Undoing the bullet's rotation gives the way to the target as seen from its nose, which is
    // the y axis. A target straight to the right is at -90 degrees, and a limit of 5 makes that a
    // turn of -5.
    const Vec3 way = glm::conjugate(Owner().Rotation()) * (Target->Position() - Owner().Position());
    const float most = std::abs(Data->TrackRotateVelocity);
    return Clamp(glm::degrees(std::atan2(-way.x, way.y)), -most, most);
}

void Movement2DBase::ProcessMove(float deltaTime) {
    const bool tracks = Type == MovementType::Track;
    const Vec3 step(Velocity * deltaTime, 0);
    // A tracking bullet's velocity is in its own space and follows the nose; any other kind's is
    // in the world's, so spinning does not bend its path.
    Owner().Translate(tracks ? Owner().Rotation() * step : step);
    if (const float turn = tracks ? RotationZ : Data->RotationVelocity * deltaTime; turn != 0) {
        Owner().Rotate({0, 0, turn});
    }
}

void BulletMove::Describe(Type<BulletMove>& type) {
    type.Extends<Component>().Field("Setting", &BulletMove::Setting);
}

void BulletMove::Init(Ref<BulletMoveSetting> setting) {
    Target = {};
    hasTrackTarget = false;
    // Without a new setting the previous or authored one is used again, so one of the two must
    // exist.
    Setting = setting ? setting : Setting;
    SetSetting(*Setting);
    SkipFrameHook(kLateUpdate, Setting->Type != BulletMoveType::Track);
}

void BulletMove::SetSetting(const BulletMoveSetting& setting) {
    Movement->SetData(setting.MovementData);
    // Comes after SetData, which would otherwise overwrite it with the data's own velocity.
    Movement->Velocity = {0, setting.MoveSpeed};
}

void BulletMove::LateUpdate() {
    if (Setting && Setting->Type == BulletMoveType::Track) {
        TrackTarget();
    }
}

// Searches until an enemy is found, then only checks that it still lives. After a loss both
// targets are cleared, so the bullet stops turning, and the next LateUpdate searches again.
void BulletMove::TrackTarget() {
    if (!hasTrackTarget) {
        FindTarget();
        return;
    }
    // An enemy that leaves the field has died, whether it went back to its pool or not.
    if (!Target || Target->Health->IsDie()) {
        Target = {};
        Movement->Target = {};
        hasTrackTarget = false;
    }
}

void BulletMove::FindTarget() {
    const Vec2 position = Owner().Position();
    Physics2D::OverlapCircle(position, Setting->TrackRadius, LayerSetting::Ins()->Enemy, near);
    Ref<EnemyBase> nearest;
    float nearestSquared = std::numeric_limits<float>::infinity();
    for (const Ref<Collider2D>& collider : near) {
        const Ref<EnemyBase> enemy = collider->GetComponentInParent<EnemyBase>();
        if (!enemy) {
            return;
        }
        const Vec2 way = Vec2(collider->Owner().Position()) - position;
        // Squared distances order the same as real ones and need no root: a collider (3, 4) away
        // scores 25 and beats one (0, 6) away with 36. On a tie the first found stays.
        if (const float squared = glm::dot(way, way); squared < nearestSquared) {
            nearestSquared = squared;
            nearest = enemy;
        }
    }
    // With nobody in range nothing is set, so the search is repeated in the next LateUpdate.
    if (nearest) {
        Target = Ref<CharacterBase>(nearest);
        Movement->Target = nearest->Owner();
        hasTrackTarget = true;
    }
}

}  // namespace fendrake::Volleron
