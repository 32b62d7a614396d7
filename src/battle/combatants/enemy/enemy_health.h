#pragma once

#include "battle/combatants/parts/character_health.h"
#include "framework/ui/tween/tween_shake_args.h"

namespace fendrake::Volleron {

/// A ball's hit points. At 0 it bursts, drops its loot and, unless it is of the smallest size, splits in two.
class EnemyHealth : public CharacterHealth {
public:
    static void Describe(Type<EnemyHealth>& type);

    void Init() override;
    void Hit(const DamageInfo& damage) override;
    void Restore(const RestoreInfo& restore) override;
    void Die() override;
    /// It neither splits nor counts for missions.
    void DieNoSplit() override;

    /// What is still to be shot through, with the pieces to come.
    int TotalHp() const { return Truncate(static_cast<double>(HpMax) * (Level - 1) + Hp); }

    int Level = 0;
    /// In place of the usual shake at its death.
    std::optional<Zanvo::TweenShakeArgs> DieShakeArgs;
    float DieShakeDuration = 0;
    bool DieWhenFallToGround = false;
    /// A hit shows its effect when this many real seconds have passed since the last did, or after this many hits.
    float HitedFxIntervialTime = 0;
    int HitedFxIntervialNumber = 0;

protected:
    bool IsOnField() const { return onField; }

private:
    void OnDisable() override;

    bool CountsForScore() const;
    void ShowHit(const DamageInfo& damage);
    void Split();
    void Despawn();
    void DropCoins(bool isLast) const;
    void DropBuffs() const;

    bool onField = false;
    float lastHitFxTime = 0;
    int hitsSinceFx = 0;
};

/// A boss takes every ball on the field with it.
class BossHealth : public EnemyHealth {
public:
    void Die() override;
};

}  // namespace fendrake::Volleron
