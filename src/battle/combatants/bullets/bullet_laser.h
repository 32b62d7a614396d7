#pragma once

#include "battle/combatants/bullets/bullet_base.h"
#include "battle/core/effects/fx_board.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/render/line_renderer.h"

namespace fendrake::Volleron {

/// One beam. It sweeps to and fro between two angles, in degrees clockwise from straight ahead.
struct LaserData {
    static void Describe(Type<LaserData>& type);

    float ShootAngleStart = 0;
    float ShootAngleEnd = 0;
    float ShootAngleSpeed = 0;
    float LineWidth = 0.1f;
    int MaxReflectCount = 20;
    float DamageRate = 1;
    /// In place of the template's.
    std::optional<LineMaterial> Material;
    /// Marks each bounce, and the end.
    Ref<SceneObject> ScarsEffect;
};

class BulletLaserSetting : public Asset {
public:
    static void Describe(Type<BulletLaserSetting>& type);

    std::vector<LaserData> Lasers;
    LaserData TouchLaser;
};

/// A beam from the muzzle that bounces off the walls, and hurts all that stand in it at its weapon's rate.
class BulletLaser : public BulletBase {
public:
    static void Describe(engine::Type<BulletLaser>& type);

    BulletType Type() const override { return BulletType::Laser; }
    BulletEffectWorkType EffectWorkType() const override { return BulletEffectWorkType::Bullet; }
    void Init(CharacterBase& producer, std::shared_ptr<BulletData> data, Ref<BulletMoveSetting> setting) override;

    void SetLaserData(const LaserData& data);
    void SetAngle(float start, float end, float speed);
    void SetAngle(float angle) { SetAngle(angle, angle, 0); }
    /// Of the picture's run and ripple along the beam.
    void SetWaveSpeed(float speed);
    /// Of the picture; it hurts over its full width from the start.
    void SetWidth(float width) { LineRenderer->width = width; }
    float LineWidth() const { return beam.LineWidth; }
    /// A straight line to the pointer.
    void UpdateTouchPath();
    void ClearPath();

    Ref<engine::LineRenderer> LineRenderer;
    /// What it bounces off.
    engine::LayerMask LayerMask;
    bool EnableReflect = false;
    /// It points at the finger instead of sweeping.
    bool IsTouchMode = false;

private:
    void OnCreate() override;
    void OnDisable() override;
    void UpdateImpl(float deltaTime) override;

    void Sweep();
    void UpdateReflectPath();
    void UpdateCollider();
    /// The outline of the beam in the collider's space: from the end back to the muzzle down one side of the line, and
    /// out again along the other.
    const std::vector<Vec2>& GetColliderPath(const std::vector<Vec3>& points);
    void UpdateScarsEffect();
    void UpdateDamage();
    void HandleTriggerEnterImpl(Ref<Collider2D> other);
    /// Whoever stays in the beam is hurt by its own clock, not by the contact.
    void HandleTriggerStayImpl(Ref<Collider2D> /*other*/) {}
    void HandleTriggerExitImpl(Ref<Collider2D> other);

    LaserData beam;
    std::vector<Vec3> LinePath;
    std::vector<Vec2> PointListCache;
    float ShootAngle = 0;
    std::vector<Spawned<>> TargetList;
    float AttackTimer = 0;
    /// At the weapon's rate when the beam was fired.
    float AttackIntervial = 0;
    /// One for each point of the line after the first.
    std::vector<HeldFx> Scars;
};

}  // namespace fendrake::Volleron
