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
struct BulletEffectBase {
    void HitTarget(CharacterBase& target, BulletEffectWorkType workType);

    Ref<BulletEffectSetting> Setting;
    /// For a bullet that picks its hits: `BulletEffectNum` out of every `BulletEffectRate` have the effect.
    int BulletEffectNum = 0;
    int BulletEffectRate = 0;
    int BulletEffectCounter = 0;
};

/// The effects that a bullet carries for one shot, at most one of each type.
class BulletEffect : public Component {
public:
    /// The effect of that type, new or not; null for the type None. Good until the next change to the list.
    BulletEffectBase* AddEffect(Ref<BulletEffectSetting> setting);
    void RemoveEffect(BulletEffectType type);
    void OnHitTarget(CharacterBase& target);

    std::vector<BulletEffectBase> EffectList;
    Ref<BulletBase> Bullet;

private:
    void OnDisable() override;
};

}  // namespace fendrake::Volleron
