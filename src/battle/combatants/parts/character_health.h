#pragma once

#include "battle/combatants/parts/character_base.h"

namespace fendrake::Volleron {

/// Who changes whose hit points.
struct InfoBase {
    Ref<CharacterBase> Producer;
    Ref<CharacterBase> Target;
};

/// Damage, already lessened by the target's armour, at least 1, and no more than the target has left.
struct DamageInfo : InfoBase {
    DamageInfo(Ref<CharacterBase> producer, CharacterBase& target, int value, Ref<SceneObject> hitFx = {},
               Vec3 hitPosition = {});

    void SetValue(int value) { Value = value; }

    int Value;
    Ref<SceneObject> HitFx;
    Vec3 HitPosition;
};

/// Healing, which either stops at the target's maximum or raises it.
struct RestoreInfo : InfoBase {
    RestoreInfo(Ref<CharacterBase> producer, CharacterBase& target, int value, bool allowOverRange);

    int Value;
    bool AllowOverRange;
    int IncreaseHpMax = 0;
};

class CharacterHealth : public CharacterBase {
public:
    void Init() override { ReduceDamageValue = 0; }

    bool HasShield() const { return ShieldHp > 0; }
    bool IsAlive() const { return Hp > 0; }
    bool IsDie() const { return Hp <= 0; }

    virtual void SetInvincible(bool invincible) { IsInvincible = invincible; }
    virtual void Hit(const DamageInfo& /*damage*/) {}
    virtual void Restore(const RestoreInfo& /*restore*/) {}
    virtual void Die() {}
    virtual void DieNoSplit() {}
    virtual void Revive() {}

    int Hp = 0;
    int HpMax = 0;
    int ShieldHp = 0;
    bool IsInvincible = false;
    /// The share of any damage that is taken off it.
    float ReduceDamageValue = 0;

    Multicast<const DamageInfo&> OnHited;
    Multicast<const RestoreInfo&> OnRestored;
    Multicast<CharacterBase&> OnDie;
    Multicast<CharacterBase&> OnRevive;
};

}  // namespace fendrake::Volleron
