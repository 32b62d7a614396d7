/*
 * Flies a ball by its own Velocity instead of the solver's. ProcessMove adds gravity and moves the
 * object; the contact handlers change Velocity, which the next move then uses, and hurt the tank.
 * A lift from Repulse runs beside this in Update and adds its own rise. Init has to come before
 * the first move, since it looks up Param. A boss has no Param, so its class overrides the methods
 * that would lead to it.
 */
#include "battle/combatants/enemy/enemy_move.h"

#include "battle/combatants/enemy/enemy_base.h"
#include "battle/core/effects/fx_board.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/maths/rand_util.h"
#include "framework/core/runtime/behaviour_extension.h"

namespace fendrake::Volleron {

namespace {

/// What is left of a ball's downward speed after each frame of being lifted.
constexpr float kLiftBraking = 0.9f;

bool IsOn(LayerMask layers, const Collision2D& collision) {
    return layers.Contains(collision.collider->Owner().GetLayer());
}

}  // namespace

void EnemyMove::Init() {
    Active = true;
    IsMoving = false;
    Velocity = {};
    RotateVelocity = 0;
    lift.reset();
    Param = IsBoss() ? nullptr : &AsEnemy()->MoveParam();
    Model->SetTrigger(false);
    Model->Rigidbody->velocity = {};
}

void EnemyMove::OnEnable() {
    // Waits a frame, and even then hooks up nothing if Base or Model is not set.
    Zanvo::ExecuteNextFrame(*this, {this, &EnemyMove::ListenToContacts});
}

void EnemyMove::ListenToContacts() {
    if (Base && Model) {
        Model->CollisionEntered.AddOnce({this, &EnemyMove::HandleCollisionEnter});
        Model->CollisionStayed.AddOnce({this, &EnemyMove::HandleCollisionStay});
    }
}

void EnemyMove::OnDisable() {
    lift.reset();
    if (Model) {
        Model->CollisionEntered.RemoveAll(*this);
        Model->CollisionStayed.RemoveAll(*this);
    }
}

void EnemyMove::Update() {
    CharacterMove::Update();
    if (lift) {
        ContinueLift();
    }
}

void EnemyMove::ProcessMove(float deltaTime) {
    // The flight is all this part's own; a shove from the solver must not add to it.
    Model->Rigidbody->velocity = {};
    // Gravity goes in before the move: rising at 5 with a gravity of 10, a step of 0.1 leaves 4
    // and moves the ball up by 0.4.
    Velocity.y -= Param->Gravity * deltaTime;
    Owner().Translate(Velocity * deltaTime);
    Model->Renderer->Rotate({0, 0, RotateVelocity * deltaTime});
}

void EnemyMove::Repulse(float force) {
    // The last time starts at minus infinity, so the first lift is never refused. The same setting
    // is also how long a lift takes.
    if (Time::RealElapsed() - LastRepulseTime >= GeneralSetting::Ins()->RepulseIntervialTime) {
        LastRepulseTime = Time::RealElapsed();
        lift = Lift{force};
    }
}

void EnemyMove::ContinueLift() {
    const float progress = Clamp01(lift->progress + Time::Delta() / GeneralSetting::Ins()->RepulseIntervialTime);
    // A frame in which no time passes must not brake the fall.
    if (Velocity.y < 0 && Time::Delta() > 0) {
        Velocity.y *= kLiftBraking;
    }
    // Moves by the progress made since the last frame only: a lift of 2 going from 0.25 to 0.5
    // rises 0.5. As progress is clamped to exactly 1, the parts add up to the whole height and the
    // test below is sure to be met.
    Owner().Translate({0, lift->height * (progress - lift->progress), 0});
    lift->progress = progress;
    if (progress == 1) {
        lift.reset();
    }
}

Ref<CharacterHealth> EnemyMove::TankIn(const Collision2D& collision) {
    // The component is looked for only on the tank's layers. A dead tank counts as none, so the
    // ball does nothing to it.
    const Ref<CharacterHealth> tank = IsOn(LayerSetting::Ins()->Tank, collision)
                                          ? collision.collider->GetComponentInParent<CharacterHealth>()
                                          : nullptr;
    return tank && tank->IsAlive() ? tank : nullptr;
}

void EnemyMove::HandleCollisionEnter(const Collision2D& collision) {
    if (IsOn(LayerSetting::Ins()->Ground, collision)) {
        BounceOffGround(collision.point);
    } else if (IsOn(LayerSetting::Ins()->Wall, collision)) {
        TurnAtWall(collision.collider->Owner());
    } else if (const Ref<CharacterHealth> tank = TankIn(collision)) {
        if (tank->HasShield()) {
            const Vec2 rebound = Param->ContactShieldVelocity;
            // The shield throws the ball back to the side it was already heading for: with a
            // rebound of (3, 8), one moving left leaves at (-3, 8). Without a shield the flight
            // goes on unchanged.
            Velocity = {Velocity.x < 0 ? -rebound.x : rebound.x, rebound.y, 0};
        }
        tank->Hit({this, *tank, 1});
    }
}

void EnemyMove::HandleCollisionStay(const Collision2D& collision) {
    if (IsOn(LayerSetting::Ins()->Wall, collision)) {
        TurnAtWall(collision.collider->Owner());
    }
}

void EnemyMove::BounceOffGround(Vec2 point) {
    // Such a ball dies instead of bouncing, so GroundBounced is not raised for it.
    if (Get<EnemyHealth>().DieWhenFallToGround) {
        Health->Die();
        return;
    }
    GroundBounced();
    // Set, not reflected, so the ball leaves the ground at the same speed however far it fell.
    Velocity.y = Param->Velocity.y;
    // A ball that only goes up and down is sent towards the middle: at x = 3 it starts to the
    // left.
    if (std::abs(Velocity.x) < 1e-6f) {
        Velocity.x = Owner().Position().x > 0 ? -Param->Velocity.x : Param->Velocity.x;
    }
    VolleronScene::Ins()->CameraShake(Param->ContactGroundShakeArgs, Param->ContactGroundShakeTime);
    FxBoard::Ins()->SpawnFx(FxSetting::Ins()->EnemyContactGround, Vec3(point, 0));
}

/// Reverses its run on every step of the contact; the solver has it out of the wall within a frame.
void EnemyMove::TurnAtWall(const SceneObject& wall) {
    // Goes by the ball's own direction, not by the wall's side, and resets its speed to the
    // level's. The spin below does depend on the side: a wall on the left makes it negative.
    Velocity.x = Velocity.x > 0 ? -Param->Velocity.x : Param->Velocity.x;
    const float spin = Zanvo::RandUtil::RandFloat(Param->RotateMin, Param->RotateMax);
    RotateVelocity = wall.Position().x < Owner().Position().x ? -spin : spin;
}

void BossMove::OnEnable() {
    Zanvo::ExecuteNextFrame(*this, {this, &BossMove::TakeBody});
}

void BossMove::TakeBody() {
    if (Model) {
        Model->Rigidbody->bodyType = BodyType::Dynamic;
        // A dynamic body would fall by itself, and the boss's height is for its behaviour tree to
        // decide.
        Model->Rigidbody->gravityScale = 0;
        Model->CollisionEntered.AddOnce({this, &BossMove::HandleCollisionEnter});
    }
}

void BossMove::HandleCollisionEnter(const Collision2D& collision) {
    // Ground and walls are ignored here, and a shield does not throw the boss back.
    if (const Ref<CharacterHealth> tank = TankIn(collision)) {
        tank->Hit({this, *tank, 1});
    }
}

}  // namespace fendrake::Volleron
