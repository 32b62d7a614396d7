#pragma once

#include "battle/combatants/parts/character_base.h"
#include "engine/render/sprite.h"

namespace fendrake::Volleron {

NAMED_ENUM(BulletEffectType, None = -1, Repulse = 1, Fire, Electric, Ice);
/// Whether the weapon's buff picks the bullets that carry an effect, or the bullet picks the hits that have it.
enum class BulletEffectWorkType { Weapon = 1, Bullet };

class BulletEffectSetting : public Asset {
public:
    static void Describe(engine::Type<BulletEffectSetting>& type);

    BulletEffectType Type = BulletEffectType::None;
    /// How far Repulse lifts a ball.
    float Value = 0;
    float Param1 = 0;
    float Param2 = 0;
    float Param3 = 0;
    float Param4 = 0;
    /// In place of the bullet's sprite, and of its hit effect.
    Ref<Sprite> Avatar;
    Ref<SceneObject> Effect;
    /// The first is the debuff that fire, ice and electricity give.
    std::vector<Ref<Object>> Assets;
    std::string Remarks;
};

/// One effect on one bullet: a knock back, or a debuff for whatever it hits.
class BulletEffectBase {
public:
    explicit BulletEffectBase(Ref<BulletEffectSetting> setting) : Setting(std::move(setting)) {}
    virtual ~BulletEffectBase() = default;

    BulletEffectType Type() const { return Setting->Type; }
    void HitTarget(CharacterBase& target, BulletEffectWorkType workType);

    Ref<BulletEffectSetting> Setting;
    /// For a bullet that picks its hits: `BulletEffectNum` out of every `BulletEffectRate` have the effect.
    int BulletEffectNum = 0;
    int BulletEffectRate = 0;
    int BulletEffectCounter = 0;

protected:
    virtual void HitTargetImpl(CharacterBase& target) = 0;
};

/// Gives whatever it hits the first of its setting's assets, a debuff.
class DebuffingEffect : public BulletEffectBase {
public:
    using BulletEffectBase::BulletEffectBase;

protected:
    void HitTargetImpl(CharacterBase& target) override;
};

class BulletEffectFire final : public DebuffingEffect {
public:
    using DebuffingEffect::DebuffingEffect;
};

class BulletEffectIce final : public DebuffingEffect {
public:
    using DebuffingEffect::DebuffingEffect;
};

class BulletEffectElectric final : public DebuffingEffect {
public:
    using DebuffingEffect::DebuffingEffect;
};

/// Knocks a ball back by its setting's value.
class BulletEffectRepulse final : public BulletEffectBase {
public:
    using BulletEffectBase::BulletEffectBase;

private:
    void HitTargetImpl(CharacterBase& target) override;
};

/// The effects that a bullet carries for one shot, at most one of each type.
class BulletEffect : public Component {
public:
    /// The effect of that type, new or not; null for the type None.
    BulletEffectBase* AddEffect(Ref<BulletEffectSetting> setting);
    void RemoveEffect(BulletEffectType type);
    void OnHitTarget(CharacterBase& target);

    /// In the order they were added.
    std::vector<std::unique_ptr<BulletEffectBase>> EffectList;
    Ref<BulletBase> Bullet;

private:
    void OnDisable() override;
};

}  // namespace fendrake::Volleron
