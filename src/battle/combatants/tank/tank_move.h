#pragma once

#include "battle/combatants/parts/character_parts.h"

namespace fendrake::Volleron {

enum class TankMoveDirection { None, Left, Right };

/// Rolls the tank along the ground towards its target, within the screen.
class TankMove : public CharacterMove {
public:
    void Init() override;

    /// Hides and holds the tank and its followers while its entrance plays, and lets them go again.
    void TankApproachStart();
    void TankApproachEnd() { SetPresent(true); }

    float MoveLerpSpeed = 0;
    float MoveMaxSpeed = 0;
    /// Of the wheels, in degrees a second.
    float RotateSpeed = 0;
    TankMoveDirection MoveDirection = TankMoveDirection::None;
    /// After each step, so that an obstacle can push the tank back.
    Multicast<> OnMoveLimit;

private:
    void Update() override;
    void ProcessMove(float deltaTime) override;
    void ProcessWheel(float deltaTime);
    void SetPresent(bool present);
};

}  // namespace fendrake::Volleron
