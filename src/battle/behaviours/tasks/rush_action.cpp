#include "battle/behaviours/tasks/rush_action.h"

#include "battle/behaviours/tasks/line_manager.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/core/field/volleron_scene.h"
#include "framework/ui/tween/tween.h"

namespace fendrake::Volleron {

void RushAction::Describe(Type<RushAction>& type) {
    using Self = RushAction;
    type.Extends<BehaviourAction>().Field("Mode", &Self::Mode).Field("To", &Self::To).Field("Curve", &Self::Curve);
    type.Field("IsShowLine", &Self::IsShowLine).Field("TipBeforeRush", &Self::TipBeforeRush);
    type.Field("TipDuration", &Self::TipDuration).Field("TipShakeArgs", &Self::TipShakeArgs);
    type.Field("RushShake", &Self::RushShake).Field("RushShakeDuration", &Self::RushShakeDuration);
    type.Field("RushShakeArgs", &Self::RushShakeArgs);
}

void RushAction::OnStartImpl() {
    _from = Position();
    _to = Mode == RushMode::Player ? Vec2(Player()->Owner().Position()) : ScreenToWorld(To);
    _to.x = Mode == RushMode::Vertical ? _from.x : _to.x;
    if (IsShowLine) {
        DrawLine();
    }
    if (WarningTime() > 0) {
        _shake = Zanvo::Tween::Shake(Owner(), TipShakeArgs, TipDuration);
    }
}

void RushAction::DrawLine() {
    if (const Ref<LineManager> line = LineManager::Spawn("BossLine", _lineObj)) {
        const Vec3 end{_to.x, GeneralSetting::Ins()->GroundHeight, Owner().Position().z - 0.5f};
        line->SetFx(end);
        line->SetPos(Owner().Position(), end);
    }
}

void RushAction::EndWarning() {
    _lineObj.Release();
    if (const Zanvo::TweenHandle<> shake = std::exchange(_shake, {})) {
        shake->Stop();
    }
}

TaskStatus RushAction::OnUpdateImpl(float /*deltaTime*/) {
    if (Timer < WarningTime()) {
        return TaskStatus::Running;
    }
    EndWarning();
    MoveTo(Lerp(_from, _to, Curve.Evaluate(Duration > 0 ? (Timer - WarningTime()) / Duration : 1)));
    if (Timer < CompleteDuration()) {
        return TaskStatus::Running;
    }
    if (RushShake) {
        VolleronScene::Ins()->CameraShake(RushShakeArgs, RushShakeDuration);
        FxBoard::Ins()->SpawnFx(FxSetting::Ins()->EnemyContactGround, {_to.x, GeneralSetting::Ins()->GroundHeight, 0});
    }
    return TaskStatus::Success;
}

void RushAction::OnEnd() {
    EndWarning();
    if (Enemy->Health->IsAlive()) {
        MoveTo({Position().x, _to.y});
    }
}

}  // namespace fendrake::Volleron
