#pragma once

#include "battle/combatants/parts/character_health.h"
#include "battle/combatants/parts/character_model.h"
#include "battle/combatants/parts/character_parts.h"
#include "battle/combatants/tank/tank_control.h"
#include "battle/combatants/tank/tank_data.h"
#include "battle/combatants/tank/tank_move.h"

namespace fendrake::Volleron {

/// The root of the player's tank, or of one of its followers.
class TankBase : public CharacterBase {
public:
    /// Makes a tank from the pool into the one that `data` describes. Its bullets go under `bulletParent`.
    void Enter(std::shared_ptr<TankData> data, SceneObject& bulletParent, bool isMaster);

    // Authoring commands: they link a tank template as its pieces' names and the layer settings say. The game finds
    // its templates linked already, and a test holds every template to what these would make of it.
    void AutoCache();
    /// Finds or adds every part, and links them.
    void AutoCacheComponent();

private:
    void RegisterAllCompoments() override;
};

class TankModel : public CharacterModel {
public:
    static void Describe(Type<TankModel>& type);

    void Init() override;
    /// A smaller tank still stands on the ground.
    void SetRender() override;
    /// The shield's look is its buff's effect, so the piece itself stays hidden.
    virtual void SetShield(bool enable, int value);
    /// The template's colliders are set already.
    virtual void SetCollider() {}
    /// Finds the pieces by name, and makes the collider of each piece that bears one a trigger with a relay.
    void AutoCacheCacheBody();

    Ref<SceneObject> MainWeapon;
    Ref<SceneObject> SubWeapon1;
    Ref<SceneObject> SubWeapon2;
    Ref<SceneObject> Body;
    Ref<SceneObject> Chassis;
    Ref<SceneObject> LeftWheel;
    Ref<SceneObject> RightWheel;
    Ref<SceneObject> Shield;
    /// Marks the starred form of a snack.
    Ref<SceneObject> Star;
    /// The pieces that carry the tank's colliders: the three guns, the body and the wheels.
    std::vector<Ref<SceneObject>> Transforms;
    /// Stays out of play while the shield piece is hidden.
    Ref<Collider2D> ShieldCollider;
    float TankWidth = 1;
};

/// A tank dies of one hit, unless a shield takes it.
class TankHealth : public CharacterHealth {
public:
    void Init() override;
    void Hit(const DamageInfo& damage) override;
    void Die() override;
    void Revive() override;
    /// Balls pass through an invincible tank.
    void SetInvincible(bool invincible) override;

private:
    /// Returns what gets through.
    int Absorb(int damage);
    void DieAsFollower();

    Ref<CharacterBase> lastProducer;
    float lastHitTime = 0;
};

/// The tank on the home screen fires in silence.
class TankSound : public CharacterSound {
public:
    void Init() override { EnableSound = !Data->IsPreview; }
};

class TankProp : public CharacterProp {};
class TankFx : public CharacterFx {};
class TankBehaviour : public CharacterBehaviour {};
class TankStates : public CharacterStates {};

}  // namespace fendrake::Volleron
