#pragma once

#include "battle/combatants/parts/character_parts.h"
#include "engine/physics/contact_listener.h"

namespace fendrake::Volleron {

struct EnemyMoveParam;

/// A ball's flight: it falls, bounces to a fixed height, turns at the walls, and hurts the tank that it lands on.
class EnemyMove : public CharacterMove {
public:
    void Init() override;
    /// Lifts the ball by `force` world units over a moment, unless it was lifted just now.
    void Repulse(float force);

    /// Degrees a second.
    float RotateVelocity = 0;
    /// Null for a boss.
    const EnemyMoveParam* Param = nullptr;
    Multicast<> GroundBounced;

protected:
    /// Its contacts are heard from the frame after it is enabled until it is disabled.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ProcessMove(float deltaTime) override;
    virtual void HandleCollisionEnter(const Collision2D& collision);
    virtual void HandleCollisionStay(const Collision2D& collision);

    /// The living tank that the contact is with, if any.
    static Ref<CharacterHealth> TankIn(const Collision2D& collision);

private:
    struct Lift {
        float height;
        float progress = 0;
    };

    void ListenToContacts();
    void BounceOffGround(Vec2 point);
    void TurnAtWall(const SceneObject& wall);
    void ContinueLift();

    float LastRepulseTime = -std::numeric_limits<float>::infinity();
    std::optional<Lift> lift;
};

/// A boss is moved by its behaviour tree, and by nothing of its own but a lift. Other bodies may push it.
class BossMove : public EnemyMove {
    /// From the frame after it is enabled, its body is solved, without gravity, and its contacts are heard.
    void OnEnable() override;
    void ProcessMove(float /*deltaTime*/) override {}
    void HandleCollisionEnter(const Collision2D& collision) override;
    void HandleCollisionStay(const Collision2D& /*collision*/) override {}

    void TakeBody();
};

}  // namespace fendrake::Volleron
