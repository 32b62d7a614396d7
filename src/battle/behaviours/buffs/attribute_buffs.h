#pragma once

#include "battle/behaviours/buffs/buff_base.h"

// The buffs that change one figure of their combatant for as long as they are held.
namespace fendrake::Volleron {

/// A buff that adds the same amount with each stack, and takes back just what it added.
class StackingBuff : public BuffBase {
protected:
    /// Negative to take back.
    virtual void Apply(int times) = 0;

    void EnableImpl() override { Apply(1); }
    void OverlayValueImpl() override { Apply(1); }
    void DisableSelfImpl() override { Apply(-1); }
    void DisableOverlayValueImpl() override { Apply(-OverlayCount); }
};

// `Value` is a share for the ByRate kinds, and a whole number for the ByValue kinds.
class BuffFiringRateUpByRate : public StackingBuff {
public:
    float UpRate() const { return Value; }

private:
    void Apply(int times) override;
};

class BuffFiringRateUpByValue : public StackingBuff {
public:
    int UpValue() const { return Truncate(Value); }

private:
    void Apply(int times) override;
};

class BuffPowerUpByRate : public StackingBuff {
public:
    float UpRate() const { return Value; }

private:
    void Apply(int times) override;
};

class BuffPowerUpByValue : public StackingBuff {
public:
    int UpValue() const { return Truncate(Value); }

private:
    void Apply(int times) override;
};

/// Raises the rate of fire by a step that code sets before enabling it; no asset does.
class BuffFiringRateSetValue : public StackingBuff {
public:
    /// Shows the overload effect on the tank until the tank goes.
    void TankOverload() const;

    int UpValue = 0;

private:
    void Apply(int times) override;
};

/// Takes the share `Value` off all damage.
class BuffReduceDamage : public StackingBuff {
    BuffType Type() const override { return BuffType::ReduceDamage; }
    void Apply(int times) override;
};

/// Adds to a tank's scale: `Param1` for the first stack, and `Value` for each other.
class BuffZoomOut : public BuffBase {
public:
    float First() const { return Param1; }

private:
    void EnableImpl() override { OverlayValueImpl(); }
    void OverlayValueImpl() override { Rescale(OverlayCount == 1 ? First() : Value); }
    void DisableSelfImpl() override { Rescale(-ScaleCount); }
    void Rescale(float amount);

    float ScaleCount = 0;
};

/// Makes dying enemies drop more coins.
class BuffAdditionalGold : public BuffBase {
    void EnableImpl() override { SetGoldTime(true); }
    void DisableSelfImpl() override { SetGoldTime(false); }
    void SetGoldTime(bool on) const;
};

/// Gives a tank `Value` followers with each stack. They outlast it.
class BuffAdditionalTank : public BuffBase {
public:
    int Count() const { return Truncate(Value); }
    void SubBuff() { --OverlayCount; }

private:
    void EnableImpl() override { OverlayValueImpl(); }
    void OverlayValueImpl() override;
};

}  // namespace fendrake::Volleron
