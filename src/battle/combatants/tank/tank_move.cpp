/*
 * Moves a tank sideways towards MoveTarget and turns its wheels to match. ProcessMove sets
 * MoveDirection, which ProcessWheel then reads, so the two run in that order. On the preview stage
 * the position stays put and the wheels turn by whatever direction was set from outside.
 */
#include "battle/combatants/tank/tank_move.h"

#include "battle/combatants/tank/tank_base.h"
#include "battle/core/settings/battle_settings.h"
#include "framework/core/scene/screen_space.h"

namespace fendrake::Volleron {

namespace {
constexpr float kNearEnough = 0.1f;
}

void TankMove::Init() {
    const TankSetting& setting = *TankSetting::Ins();
    IsMoving = false;
    MoveMaxSpeed = setting.MoveMaxSpeed;
    MoveLerpSpeed = setting.MoveLerpSpeed;
    RotateSpeed = setting.WheelRotateSpeed;
}

void TankMove::Update() {
    if (!IsMoving || !(Active || Data->IsPreview)) {
        return;
    }
    if (!Data->IsPreview) {
        ProcessMove(DeltaTime());
    }
    ProcessWheel(DeltaTime());
}

void TankMove::ProcessMove(float deltaTime) {
    Vec3 position = Owner().Position();
    const float way = MoveTarget.x - position.x;
    // Within a tenth of a unit the tank rests, which keeps it from trembling about the target.
    if (std::abs(way) < kNearEnough) {
        MoveDirection = TankMoveDirection::None;
        return;
    }
    MoveDirection = way < 0 ? TankMoveDirection::Left : TankMoveDirection::Right;
    const float reach = Zanvo::ScreenSpace::WorldSpaceRightX() - Get<TankModel>().TankWidth / 2;
    // With 12 to go, a top speed of 5, a lerp speed of 10 and a frame of 0.02, the step is 5 * 0.2
    // = 1. The second factor stops at 1, so a long frame can't overshoot the target.
    const float step = Clamp(way, -MoveMaxSpeed, MoveMaxSpeed) * Clamp01(MoveLerpSpeed * deltaTime);
    position.x = Clamp(position.x + step, -reach, reach);
    Owner().SetPosition(position);
    OnMoveLimit();
}

void TankMove::ProcessWheel(float deltaTime) {
    if (MoveDirection != TankMoveDirection::None) {
        const Vec3 turn{0, 0, (MoveDirection == TankMoveDirection::Right ? -RotateSpeed : RotateSpeed) * deltaTime};
        Get<TankModel>().LeftWheel->Rotate(turn);
        Get<TankModel>().RightWheel->Rotate(turn);
    }
}

void TankMove::TankApproachStart() {
    Fx->SpawnFx(FxSetting::Ins()->TankInit);
    SetPresent(false);
}

// Goes down through the followers' own controls; their lists are empty, which ends the recursion.
void TankMove::SetPresent(bool present) {
    Active = present;
    Model->Material->SetAlpha(present ? 1 : 0);
    for (const Ref<TankBase>& follower : Get<TankControl>().Followers) {
        follower->Get<TankMove>().SetPresent(present);
    }
}

}  // namespace fendrake::Volleron
