#pragma once

#include "battle/combatants/bullets/bullet_base.h"

namespace fendrake::Volleron {

/// A solid bullet, which is spent by its hits.
class BulletCartridge : public BulletBase {
public:
    void SetIndex(int row, int column, int columnNum) override;

    int RowIndex = 0;
    int ColumnIndex = 0;

protected:
    void OnCreate() override;

    /// Side by side across the muzzle.
    void StandInRow(int columnNum);
    void Aim(Quat rotation);
    /// Makes a row seem to leave from one point: each bullet slides out to its column as it starts.
    void MuzzleCollect();
    // Only the first touch of an enemy counts.
    virtual void HandleTriggerStay(Ref<Collider2D> /*other*/) {}
    virtual void HandleTriggerExit(Ref<Collider2D> /*other*/) {}
    virtual void HandleTriggerEnter(Ref<Collider2D> other);

private:
    virtual void Place(int columnNum) = 0;

    float OffsetAxis = 0;
};

class BulletNormal : public BulletCartridge {
public:
    BulletType Type() const override { return BulletType::Normal; }

private:
    void Place(int columnNum) override;
    void LateUpdate() override;
};

/// One of a fan, leaving from beside the gun's outermost columns.
class BulletSpread : public BulletCartridge {
public:
    BulletType Type() const override { return BulletType::Spread; }

private:
    void Place(int columnNum) override;
};

/// Steers itself, and banks against its turns.
class BulletMissile : public BulletCartridge {
public:
    static void Describe(engine::Type<BulletMissile>& type);

    BulletType Type() const override { return BulletType::Missile; }

    /// How far it banks, in degrees.
    float RandomAngle = 30;

private:
    void Place(int columnNum) override { StandInRow(columnNum); }
    void UpdateImpl(float deltaTime) override;

    float RotateZ = 0;
};

/// Jumps on to another enemy after each of its five hits.
class BulletRebound : public BulletNormal {
public:
    static void Describe(engine::Type<BulletRebound>& type);

    BulletType Type() const override { return BulletType::Rebound; }
    void Init(CharacterBase& producer, std::shared_ptr<BulletData> data, Ref<BulletMoveSetting> setting) override;
    void OnHit(CharacterBase& target, Vec3 hitPos) override;
    /// Forgets its target first, so that none is chased by its next flight.
    void Despawn() override;
    /// Homes in on ReboundTarget, or flies straight on and forgets it.
    void SetRebound(bool enable);
    void TrackTarget(CharacterBase& target);

    /// Degrees a second.
    float RotateSpeed = 0;

private:
    void UpdateImpl(float deltaTime) override;

    Spawned<> ReboundTarget;
    bool IsRebound = false;
};

}  // namespace fendrake::Volleron
