/*
 * Takes an enemy through a warning and then a rush, with each update running the present phase
 * only. OnStartImpl resets the timers and fixes both ends of the path, so a tank that moves during
 * the warning is not followed. Tip and OnEnd both call EndWarning, so a rush that is cut short
 * also loses its line and its tremble.
 */
#include "battle/behaviours/tasks/rush_action.h"

#include "battle/behaviours/tasks/line_manager.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/core/field/volleron_scene.h"
#include "engine/core/log.h"
#include "framework/ui/tween/tween.h"

namespace fendrake::Volleron {

void RushAction::Describe(Type<RushAction>& type) {
    using Self = RushAction;
    type.Extends<BehaviourAction>().Field("Mode", &Self::Mode).Field("To", &Self::To).Field("Curve", &Self::Curve);
    type.Field("IsShowLine", &Self::IsShowLine).Field("TipBeforeRush", &Self::TipBeforeRush);
    type.Field("TipDuration", &Self::TipDuration).Field("TipShakeArgs", &Self::TipShakeArgs);
    type.Field("RushShake", &Self::RushShake).Field("RushShakeDuration", &Self::RushShakeDuration);
    type.Field("RushShakeArgs", &Self::RushShakeArgs).Field("Phase", &Self::Phase);
}

void RushAction::OnStartImpl() {
    _timer = 0;
    _tipTimer = 0;
    _rushTimer = 0;
    Phase = IsShowLine ? RushPhase::DrawLine : RushPhase::Tip;
    _from = Position();
    if (Mode == RushMode::Player) {
        _to = Player()->Owner().Position();
        Log::Info("Rush at the tank, which stands at {}, {}", _to.x, _to.y);
    } else {
        _to = ScreenToWorld(To);
    }
    // Only the height of the target is used; the enemy keeps its own x.
    if (Mode == RushMode::Vertical) {
        _to.x = _from.x;
    }
}

void RushAction::DrawLine() {
    if (const Ref<LineManager> line = LineManager::Spawn("BossLine", _lineObj)) {
        const Vec3 end{_to.x, GeneralSetting::Ins()->GroundHeight, Owner().Position().z - 0.5f};
        line->SetFx(end);
        line->SetPos(Owner().Position(), end);
    }
}

void RushAction::DoTipShake() {
    if (std::abs(_tipTimer) < 1e-6f) {
        _shake = Zanvo::Tween::Shake(Owner(), TipShakeArgs, TipDuration);
    }
}

void RushAction::EndWarning() {
    _lineObj.Release();
    const Zanvo::TweenHandle<> shake = _shake;
    // Emptied before Stop, so that the later call from OnEnd finds nothing left to stop.
    _shake = {};
    if (shake) {
        shake->Stop();
    }
}

TaskStatus RushAction::OnUpdateImpl(float /*deltaTime*/) {
    // Smoothed, so that an uneven frame does not jolt the rush.
    const float deltaTime = Time::SmoothDelta() * std::max(Enemy->SelfTimeScale, 0.0f) * TimeShare::GlobalTimeScale();
    _timer += deltaTime;
    switch (Phase) {
        case RushPhase::DrawLine:
            DrawLine();
            Phase = RushPhase::Tip;
            break;
        case RushPhase::Tip:
            Tip(deltaTime);
            break;
        case RushPhase::Rush:
            Rush(deltaTime);
            break;
        case RushPhase::End:
            break;
    }
    // The time alone is not enough: the update that draws the line counts in _timer but not in
    // _tipTimer. With a tip of 1 and a Duration of 2, _timer can reach 3 while the rush is still
    // under way.
    return Phase == RushPhase::End && _timer >= CompleteDuration() ? TaskStatus::Success : TaskStatus::Running;
}

void RushAction::Tip(float deltaTime) {
    if (TipBeforeRush && _tipTimer < TipDuration) {
        // Has to come before the timer is raised, as the tremble starts only while that is zero.
        DoTipShake();
        _tipTimer += deltaTime;
    }
    // Without a tip the phase changes in this same update, and the movement begins with the next
    // one.
    if (!TipBeforeRush || _tipTimer >= TipDuration) {
        EndWarning();
        Phase = RushPhase::Rush;
    }
}

void RushAction::Rush(float deltaTime) {
    _rushTimer += deltaTime;
    // Clamped because the last step overshoots: 2.1 of 2 seconds still gives 1, the end of the
    // curve. A rush without a duration arrives in one step.
    MoveTo(Lerp(_from, _to, Curve.Evaluate(Duration > 0 ? Clamp01(_rushTimer / Duration) : 1)));
    if (_rushTimer < Duration) {
        return;
    }
    if (RushShake) {
        VolleronScene::Ins()->CameraShake(RushShakeArgs, RushShakeDuration);
        FxBoard::Ins()->SpawnFx(FxSetting::Ins()->EnemyContactGround, {_to.x, GeneralSetting::Ins()->GroundHeight, 0});
    }
    Phase = RushPhase::End;
}

void RushAction::OnEnd() {
    EndWarning();
    if (Enemy->Health->IsAlive()) {
        // A living enemy whose rush was cut short is put at the target's height where it is,
        // rather than left halfway. A dead one is not moved.
        MoveTo({Position().x, _to.y});
    }
}

}  // namespace fendrake::Volleron
