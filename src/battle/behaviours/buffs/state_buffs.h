#pragma once

#include "battle/behaviours/buffs/buff_base.h"
#include "battle/core/effects/fx_board.h"

// The buffs that act on one combatant's state: its pace, its health, whether it can be hurt.
namespace fendrake::Volleron {

/// A buff for enemies, which does nothing to a tank. While it is held, the enemy wears its first asset, an AssetData.
class EnemyStateBuff : public BuffBase {
protected:
    /// With the first application and each further one.
    virtual void Apply() {}
    virtual void TakeBack() {}

    /// Each further application, on an enemy only.
    void OverlayValueImpl() override;

private:
    void EnableImpl() final;
    void DisableSelfImpl() final;

    HeldFx aura;
};

/// Changes an enemy's own time scale, and gives back exactly what it took.
class PaceBuff : public EnemyStateBuff {
protected:
    void ChangePace(float amount);
    /// Never to below a standstill.
    void ReduceScale(float amount) { ChangePace(-Clamp(Target->SelfTimeScale, 0.0f, amount)); }

private:
    void TakeBack() override { ChangePace(-changed); }

    float changed = 0;
};

/// Speeds an enemy up by `Value`. Stacked, it speeds up whatever it is on.
class BuffShift : public PaceBuff {
    void Apply() override { ChangePace(Value); }
    void OverlayValueImpl() override { Apply(); }
};

/// Slows an enemy down by `Value`.
class BuffFrozen : public PaceBuff {
    void Apply() override { ReduceScale(Value); }
};

/// The same, but only once the enemy has reached the height `Param1`, where it is out of the tank's way.
class BuffFrozenReachHeight : public PaceBuff {
    void Apply() override;
    void UpdateImpl() override;

    float waiting = 0;
};

/// Burns an enemy for the share `Value` of the tank's damage a second, at each interval.
class BuffCatchFire : public EnemyStateBuff {
    void EffectImpl() override;
};

/// Heals an enemy by the share `Value` of its full health plus `Param1`, at once and at each interval.
class BuffRestoreHp : public EnemyStateBuff {
    float RestoreRate() const { return Value; }
    float RestoreValue() const { return Param1; }
    void Apply() override;
    void EffectImpl() override;

    bool hasBegun = false;
};

/// Sends its first asset to the `Param1` nearest enemies within `Param3`, which after `Param2` seconds each lose the
/// share `Value` of the tank's damage a second. The buff itself is over at once.
class BuffElectricShock : public BuffBase {
    int Count() const { return std::max(Truncate(Param1), 0); }
    float FlyTime() const { return Param2; }
    float Radius() const { return Param3; }
    void EnableImpl() override;
    void EffectImpl() override;

    std::vector<Ref<EnemyBase>> Neighbours() const;
    void Hit(EnemyBase& enemy, int damage) const;
};

/// A tank blinks by the asset's curve every `Param1` seconds. An enemy wears the first asset, and shows the second as
/// the buff ends.
class BuffInvincible : public BuffBase {
    BuffType Type() const override { return BuffType::Invincible; }
    float TwinkleTime() const { return Param1; }
    const engine::Curve& TwinkleCurve() const { return Setting->Curve; }
    void EnableImpl() override;
    void UpdateImpl() override;
    void DisableSelfImpl() override { DisableInvincible(); }
    void DisableInvincible();

    HeldFx aura;
    float blinkTime = 0;
};

/// Takes `Value` hits for a tank.
class BuffShield : public BuffBase {
public:
    /// Given the points that are left.
    void UpdateArgs(Arguments args) override { SetTankShield(args.front().As<int>()); }

private:
    void EnableImpl() override;
    void DisableSelfImpl() override { DisableShield(); }
    void DisableShield();
    void SetTankShield(int hp);

    HeldFx bubble;
};

/// Keeps an effect that was made for a radius of 1 as large as the enemy that wears it, and upright.
class FitToEnemy : public Component {
    void LateUpdate() override;
};

}  // namespace fendrake::Volleron
