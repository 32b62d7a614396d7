#pragma once

#include "battle/behaviours/tasks/enemy_task.h"
#include "battle/core/effects/fx_board.h"
#include "framework/ui/tween/tween_handle.h"
#include "framework/ui/tween/tween_shake_args.h"

namespace fendrake::Volleron {

/// Warns by trembling and with a line, then rushes: to a point, at the tank, or straight down to a point's height.
class RushAction : public BehaviourAction {
public:
    NAMED_MEMBER_ENUM(RushMode, Point = 1, Player, Vertical);
    NAMED_MEMBER_ENUM(RushPhase, Tip, Rush, DrawLine, End);

    static void Describe(Type<RushAction>& type);

    float CompleteDuration() const { return WarningTime() + Duration; }

    RushMode Mode = RushMode::Point;
    Vec2 To{};
    engine::Curve Curve = Curve::Linear(0, 0, 1, 1);
    bool IsShowLine = false;
    bool TipBeforeRush = false;
    float TipDuration = 0;
    Zanvo::TweenShakeArgs TipShakeArgs;
    /// Whether it lands with a thud.
    bool RushShake = false;
    float RushShakeDuration = 0;
    Zanvo::TweenShakeArgs RushShakeArgs;
    RushPhase Phase = RushPhase::Tip;

private:
    void OnStartImpl() override;
    TaskStatus OnUpdateImpl(float deltaTime) override;
    void OnEnd() override;

    float WarningTime() const { return TipBeforeRush ? TipDuration : 0; }
    void DrawLine();
    /// Trembles for the whole of the tip, from its first step.
    void DoTipShake();
    void Tip(float deltaTime);
    void Rush(float deltaTime);
    void EndWarning();

    float _timer = 0;
    float _tipTimer = 0;
    float _rushTimer = 0;
    Vec2 _from{};
    Vec2 _to{};
    HeldFx _lineObj;
    Zanvo::TweenHandle<> _shake;
};

}  // namespace fendrake::Volleron
