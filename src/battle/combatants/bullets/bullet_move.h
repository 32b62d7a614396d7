#pragma once

#include "battle/combatants/parts/character_base.h"
#include "engine/animation/curve.h"
#include "engine/assets/asset.h"
#include "engine/physics/collider.h"

namespace fendrake::Volleron {

/// Of these, only Track changes anything: it makes the bullet look for a target.
NAMED_ENUM(BulletMoveType, None = -1, Line = 1, Spread, Track, PathReflection);
/// Normal flies along the world's axes; Track flies along its nose, and turns towards its target.
NAMED_ENUM(MovementType, None = -1, Normal = 1, Track);
NAMED_ENUM(MovementUpdateType, Frame, LateFrame, PhysicsStep);

struct Movement2DData {
    static void Describe(engine::Type<Movement2DData>& type);

    MovementType Type = MovementType::Normal;
    MovementUpdateType UpdateType = MovementUpdateType::Frame;
    bool TimeScale = true;
    Vec2 Velocity{};
    Vec2 AcceleratedVelocity{};
    /// A velocity longer than `VelocityMax` becomes that, direction and all.
    bool VelocityLimit = false;
    Vec2 VelocityMax{};
    /// At first, the velocity is `VelocityTrend` times the curve.
    bool EnableVelocityTrend = false;
    float VelocityTrendDuration = 0;
    Vec2 VelocityTrend{};
    Curve VelocityTrendCurve;
    /// Degrees a second.
    float RotationVelocity = 0;
    /// Degrees a step.
    float TrackRotateVelocity = 0;
    float TrackDelayTime = 0;
};

class BulletMoveSetting : public Asset {
public:
    static void Describe(engine::Type<BulletMoveSetting>& type);

    BulletMoveType Type = BulletMoveType::Line;
    bool AutoDespawn = true;
    float DespawnTime = 0;
    /// At the start, along its nose.
    float MoveSpeed = 0;
    float TrackRadius = 0;
    Movement2DData MovementData;
};

/// Moves its object by a Movement2DData. The owner may change the kind, velocity and target in flight.
class Movement2DBase : public Component {
public:
    /// Starts over, pointing up. The data must outlive the flight.
    void SetData(const Movement2DData& data);

    // What every step reads comes first, with the private fields, and the target that only homing reads last.
    MovementType Type = MovementType::Normal;
    bool Active = false;
    /// Homing has begun, after the data's delay. It goes on until the next SetData.
    bool EnableTrak = false;
    Vec2 Velocity{};
    /// The turn of the last homing step, in degrees.
    float RotationZ = 0;

private:
    void Update() override { Step(MovementUpdateType::Frame); }
    void LateUpdate() override { Step(MovementUpdateType::LateFrame); }
    void FixedUpdate() override { Step(MovementUpdateType::PhysicsStep); }
    void OnDisable() override { Active = false; }

    void Step(MovementUpdateType phase);
    void ProcessTimer(float deltaTime);
    void ProcessParam(float deltaTime);
    void ProcessMove(float deltaTime);
    float TurnTowardsTarget() const;

    float Timer = 0;
    const Movement2DData* Data = nullptr;

public:
    Ref<SceneObject> Target;
};

/// Sets a bullet's flight up at each shot, and finds a homing bullet its enemy.
class BulletMove : public Component {
public:
    static void Describe(Type<BulletMove>& type);

    /// Without a setting, the last one goes on.
    void Init(Ref<BulletMoveSetting> setting);
    void SetSetting(const BulletMoveSetting& setting);
    /// Whether a homing bullet has found its enemy.
    bool HasTrackTarget() const { return hasTrackTarget; }
    /// Looks for the nearest enemy within reach, unless one is found already. Once that dies, it looks again from
    /// the next frame on.
    virtual void TrackTarget();

    Ref<BulletMoveSetting> Setting;
    Ref<Movement2DBase> Movement;

private:
    void OnCreate() override { Movement = Owner().GetOrAddComponent<Movement2DBase>(); }
    void LateUpdate() override;
    void FindTarget();

    Spawned<> Target;
    bool hasTrackTarget = false;
    /// The colliders within reach, kept for the next search.
    std::vector<Ref<Collider2D>> near;
};

}  // namespace fendrake::Volleron
