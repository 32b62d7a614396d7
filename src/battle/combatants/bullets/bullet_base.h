#pragma once

#include "battle/combatants/bullets/bullet_effect.h"
#include "battle/combatants/bullets/bullet_move.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/physical/collider_listener_2d.h"

namespace fendrake::Volleron {

class WeaponBase;

/// One shot, taken from the pool by a weapon.
class BulletBase : public Component {
public:
    static void Describe(engine::Type<BulletBase>& type);

    virtual BulletType Type() const = 0;
    virtual BulletEffectWorkType EffectWorkType() const { return BulletEffectWorkType::Weapon; }

    /// The weapon has set `Weapon` and `Power` by now.
    virtual void Init(CharacterBase& producer, std::shared_ptr<BulletData> data, Ref<BulletMoveSetting> setting);
    /// Places it as that column of a row.
    virtual void SetIndex(int /*row*/, int /*column*/, int /*columnNum*/) {}
    virtual void OnHit(CharacterBase& target, Vec3 hitPos);
    virtual void Despawn();
    /// An authoring command, which links a bullet template as the game expects: its picture and trigger, the trigger's
    /// relay, its motion and effects, all on the bullet layer. A test holds every template to it.
    void AutoSetting();

    Ref<SceneObject> Renderer;
    Ref<SpriteRenderer> Avatar;
    Ref<Collider2D> Collider;
    Ref<SceneObject> FxMuzzle;
    Ref<SceneObject> FxHit;
    Ref<AudioClip> SeShoot;
    Ref<AudioClip> SeHitTarget;

    Ref<BulletMove> Move;
    Ref<BulletEffect> Effect;
    Ref<Sprite> OriginalAvatar;
    int Power = 0;
    std::shared_ptr<BulletData> Data;
    Ref<CharacterBase> Producer;
    Ref<WeaponBase> Weapon;
    int HitCouter = 0;
    /// 0 or less is no limit.
    int HitCountLimit = 1;

protected:
    void OnCreate() override;
    void Update() override;
    virtual void UpdateImpl(float /*deltaTime*/) {}

    Zanvo::ColliderListener2D& ColliderListener() const { return *Collider->GetComponent<Zanvo::ColliderListener2D>(); }
    /// The combatant that the collider belongs to, if this bullet may hit it.
    Ref<CharacterBase> TargetOf(Ref<Collider2D> other) const;

    /// From the weapon to its muzzle.
    Vec3 ShootingAxis{};
    Vec3 SpawnMuzzlePosition{};
    Quat spawnWeaponRotation = kNoRotation;
    float Timer = 0;

private:
    /// The flight's time to despawn itself, kept beside the timer that every frame compares with it; infinite for a
    /// flight that never despawns itself.
    float lifetime = std::numeric_limits<float>::infinity();
    LayerMask AttackLayer;
};

}  // namespace fendrake::Volleron
