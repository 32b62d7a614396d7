/*
 * Runs a beam as a list of points, LinePath, which is drawn, outlined as the trigger and marked
 * with effects. Every update swings the angle, traces the path by ray casts, moves the effects and
 * then, at the weapon's rate, hits whoever is in TargetList, which the trigger callbacks maintain.
 * Init comes before SetLaserData, which scales the Power of this shot and replaces the beam's
 * values.
 */
#include "battle/combatants/bullets/bullet_laser.h"

#include "battle/combatants/parts/character_health.h"
#include "battle/combatants/weapons/weapon_base.h"
#include "battle/core/field/volleron_scene.h"
#include "engine/physics/physics.h"
#include "framework/core/scene/screen_space.h"

namespace fendrake::Volleron {

namespace {

constexpr float kRayLength = 100;
/// Each ray starts this far along, clear of the wall that it has bounced off.
constexpr float kRayGap = 0.1f;
constexpr float kTopBand = 1;

}  // namespace

void LaserData::Describe(Type<LaserData>& type) {
    using Self = LaserData;
    type.Field("ShootAngleStart", &Self::ShootAngleStart).Field("ShootAngleEnd", &Self::ShootAngleEnd);
    type.Field("ShootAngleSpeed", &Self::ShootAngleSpeed).Field("LineWidth", &Self::LineWidth);
    type.Field("MaxReflectCount", &Self::MaxReflectCount).Field("DamageRate", &Self::DamageRate);
    type.Field("Material", &Self::Material).Field("ScarsEffect", &Self::ScarsEffect);
}

void BulletLaserSetting::Describe(Type<BulletLaserSetting>& type) {
    type.Extends<Asset>().Field("Lasers", &BulletLaserSetting::Lasers);
    type.Field("TouchLaser", &BulletLaserSetting::TouchLaser);
}

void BulletLaser::Describe(engine::Type<BulletLaser>& type) {
    type.Extends<BulletBase>().Field("LineRenderer", &BulletLaser::LineRenderer);
    type.Field("LayerMask", &BulletLaser::LayerMask).Field("EnableReflect", &BulletLaser::EnableReflect);
}

void BulletLaser::OnCreate() {
    BulletBase::OnCreate();
    Zanvo::ColliderListener2D& relay = ColliderListener();
    relay.onEnterTrigger2D += {this, &BulletLaser::HandleTriggerEnterImpl};
    relay.onStayTrigger2D += {this, &BulletLaser::HandleTriggerStayImpl};
    relay.onExitTrigger2D += {this, &BulletLaser::HandleTriggerExitImpl};
}

void BulletLaser::OnDisable() {
    std::ranges::for_each(Scars, &HeldFx::Release);
    Scars.clear();
}

void BulletLaser::Init(CharacterBase& producer, std::shared_ptr<BulletData> data, Ref<BulletMoveSetting> setting) {
    BulletBase::Init(producer, std::move(data), setting);
    // A negative limit lets the beam go on hitting for as long as it lives.
    HitCountLimit = -1;
    TargetList.clear();
    AttackTimer = 0;
    // Seconds between two rounds of damage: a rate of 4 gives 0.25.
    AttackIntervial = 1 / static_cast<float>(Weapon->FiringRate);
    ClearPath();
}

void BulletLaser::SetLaserData(const LaserData& data) {
    beam = data;
    // Scales Power in place, so a second call in one shot would scale the result again. Fractions
    // are cut, but at least 1 remains: 5 at a rate of 0.5 gives 2, and 1 gives 1.
    Power = std::max(Truncate(data.DamageRate * static_cast<float>(Power)), 1);
    // The look is taken from the template, not from this beam, which may still wear the material
    // of an earlier shot.
    const engine::LineRenderer& authored = *Weapon->BulletTemplate.As<BulletLaser>()->LineRenderer;
    LineRenderer->sprite = data.Material ? data.Material->sprite : authored.sprite;
    LineRenderer->color = data.Material ? data.Material->color : authored.color;
    SetWidth(data.LineWidth);
    SetAngle(data.ShootAngleStart, data.ShootAngleEnd, data.ShootAngleSpeed);
    SetWaveSpeed(static_cast<float>(Weapon->FiringRate));
}

// Sorts the bounds, because Sweep clamps between them, and keeps the direction in the speed's
// sign: from 30 to -30 at 10 becomes the range -30 to 30 with speed -10, starting at 30.
void BulletLaser::SetAngle(float start, float end, float speed) {
    beam.ShootAngleStart = std::min(start, end);
    beam.ShootAngleEnd = std::max(start, end);
    beam.ShootAngleSpeed = start > end ? -std::abs(speed) : std::abs(speed);
    ShootAngle = start;
}

void BulletLaser::SetWaveSpeed(float speed) {
    engine::Material& look = LineRenderer->GetMaterial();
    look.SetFloat(engine::Material::kUvMoveSpeed, speed);
    look.SetFloat(engine::Material::kWaveSpeed, 2 * speed);
}

void BulletLaser::UpdateImpl(float /*deltaTime*/) {
    Sweep();
    UpdateReflectPath();
    UpdateScarsEffect();
    UpdateDamage();
}

// Overshooting a bound stops the beam on it and turns it round: at 29 with speed 40, a step of
// 0.05 s wants 31, gets 30, and the speed becomes -40.
void BulletLaser::Sweep() {
    const float wanted = ShootAngle + beam.ShootAngleSpeed * Producer->DeltaTime();
    ShootAngle = Clamp(wanted, beam.ShootAngleStart, beam.ShootAngleEnd);
    beam.ShootAngleSpeed *= ShootAngle == wanted ? 1.0f : -1.0f;
}

void BulletLaser::UpdateReflectPath() {
    // A swept beam starts from the line between weapon and muzzle. Its angle is negated because a
    // positive turn about z is counterclockwise, while the beam's angles run clockwise.
    const Vec3 muzzle = Weapon->Muzzle->Position();
    // The way is not made a unit long: a ray that meets nothing ends a hundred times as far off.
    Vec2 direction = IsTouchMode ? Vec2(VolleronScene::Ins()->PointerPosition() - muzzle)
                                 : Vec2(FromEuler({0, 0, -ShootAngle}) * (muzzle - Weapon->Owner().Position()));
    Vec2 origin = Vec2(muzzle) + Normalized(direction) * kRayGap;
    std::vector<Vec3>& path = LinePath;
    path.assign(1, muzzle);
    // A limit of 20 bounces allows 21 rays and so 22 points. With the pointer exactly on the
    // muzzle there is no direction, and the path stays a single point.
    for (int bounces = 0; bounces <= beam.MaxReflectCount && direction != Vec2{}; ++bounces) {
        const std::optional<RaycastHit2D> hit = Physics2D::Raycast(origin, direction, kRayLength, LayerMask);
        if (!hit) {
            path.emplace_back(origin + direction * kRayLength, muzzle.z);
            break;
        }
        direction = glm::reflect(direction, hit->normal);
        origin = hit->point + Normalized(direction) * kRayGap;
        // The corner stored is the next ray's start, 0.1 along the new direction, rather than the
        // point of contact.
        path.emplace_back(origin, muzzle.z);
        if (!EnableReflect || Zanvo::ScreenSpace::WorldSpcaeContains(origin, kTopBand)) {
            break;
        }
    }
    UpdateCollider();
}

void BulletLaser::UpdateTouchPath() {
    const Vec3 muzzle = Weapon->Muzzle->Position();
    LinePath = {muzzle, Vec3(Vec2(VolleronScene::Ins()->PointerPosition()), muzzle.z)};
    UpdateCollider();
}

void BulletLaser::ClearPath() {
    LinePath.clear();
    UpdateCollider();
}

void BulletLaser::UpdateCollider() {
    // Picture and trigger are both set from the same points, so that the beam hurts where it is
    // seen.
    Collider.As<PolygonCollider2D>()->points = GetColliderPath(LinePath);
    LineRenderer->points = LinePath;
}

// Fewer than two points give an empty outline. Three points fill six places: 2, 1, 0 down one side
// and 3, 4, 5 along the other, which makes a closed ring without crossing. The result is a shared
// buffer that the next call overwrites.
const std::vector<Vec2>& BulletLaser::GetColliderPath(const std::vector<Vec3>& points) {
    std::vector<Vec2>& outline = PointListCache;
    const std::size_t count = points.size() < 2 ? 0 : points.size();
    outline.resize(2 * count);
    for (std::size_t index = 0; index < count; ++index) {
        // The last point takes the side of the last piece.
        const std::size_t from = std::min(index, count - 2);
        const Vec3 back = points[from] - points[from + 1];
        // The piece's direction turned by a right angle, half a width long: a beam going straight
        // up with width 0.1 gets (-0.05, 0).
        const Vec3 side = Normalized(Vec3(back.y, -back.x, 0)) * (beam.LineWidth / 2.0f);
        outline[count - 1 - index] = Collider->Owner().InverseTransformPoint(points[index] - side);
        outline[count + index] = Collider->Owner().InverseTransformPoint(points[index] + side);
    }
    return outline;
}

void BulletLaser::UpdateScarsEffect() {
    // Needs the path to hold at least the muzzle, which UpdateReflectPath ensures just before.
    // Four points make three marks, as the muzzle has none.
    const std::size_t count = beam.ScarsEffect ? LinePath.size() - 1 : 0;
    for (; Scars.size() > count; Scars.pop_back()) {
        Scars.back().Release();
    }
    Scars.resize(count);
    for (std::size_t index = 0; index < count; ++index) {
        if (!Scars[index].Get()) {
            Scars[index].Hold(FxBoard::Ins()->SpawnLoopFx(beam.ScarsEffect, Owner()));
        }
        if (const Ref<SceneObject> scar = Scars[index].Get()) {
            scar->SetPosition(LinePath[index + 1]);
        }
    }
}

void BulletLaser::UpdateDamage() {
    AttackTimer += Producer->DeltaTime();
    if (AttackTimer < AttackIntervial) {
        return;
    }
    // The remainder is carried over so that the average rate holds: 0.27 against an interval of
    // 0.25 leaves 0.02. One update deals at most one round.
    AttackTimer -= AttackIntervial;
    // A kill takes its ball out of the list at once, and a boss's takes out all. Who is dead afterwards leaves it.
    for (std::size_t index = TargetList.size(); index > 0; index = std::min(index - 1, TargetList.size())) {
        // The index is cut to the list's new size after a hit: if the first of five hits empties
        // the list, the next index is min(4, 0), and the loop ends.
        if (const Ref<CharacterBase> target = TargetList[index - 1].Get()) {
            OnHit(*target, target->Owner().Position());
        }
    }
    std::erase_if(TargetList, [](const Spawned<>& target) { return !target || target->Health->IsDie(); });
}

void BulletLaser::HandleTriggerEnterImpl(Ref<Collider2D> other) {
    // Taking the target out first keeps it from being listed twice, and so hurt twice a round,
    // when a second of its colliders enters.
    HandleTriggerExitImpl(other);
    if (const Ref<CharacterBase> target = TargetOf(other)) {
        TargetList.emplace_back(target);
    }
}

void BulletLaser::HandleTriggerExitImpl(Ref<Collider2D> other) {
    std::erase_if(TargetList, [left = TargetOf(other)](const Spawned<>& listed) { return listed.Get() == left; });
}

}  // namespace fendrake::Volleron
