#pragma once

#include "battle/behaviours/features/routine_feature.h"
#include "battle/core/effects/fx_board.h"
#include "framework/ui/tween/tween.h"
#include "framework/ui/tween/tween_shake_args.h"

namespace fendrake::Volleron {

class AssetData;

/// Stops at the top of each bounce, marks the ground under the tank, and dives at that spot.
class TrackFeature : public RoutineFeature {
public:
    static void Describe(engine::Type<TrackFeature>& type);

    /// Times the physics step as it stands at the dive, this is the dive's speed.
    Vec2 TrackSpeed{};
    float TipDuration = 0;
    Zanvo::TweenShakeArgs TipShakeArgs;

private:
    void OnStartImpl() override;
    void OnFinishImpl() override;
    Routine Run() override;
    Routine Dive();
    void EndWarning();

    Ref<TankBase> TrankTarget;
    HeldFx _line;
    Zanvo::TweenHandle<> _tween;
};

/// From time to time drains every enemy near it, and gains what it takes even beyond its full hit points.
class AddHpFeature : public RoutineFeature {
public:
    static void Describe(engine::Type<AddHpFeature>& type);

    /// How long it drains, and how long it waits before.
    float Addtime = 0;
    float Intervaltime = 0;
    /// Takes `Hp` from each neighbour this often.
    float AbsorbIntervaltime = 0;
    int Hp = 0;
    float Radius = 0;
    /// Shown all the time, and while it drains.
    Ref<AssetData> BroundFx;
    Ref<AssetData> AddHpFx;

private:
    void OnStartImpl() override;
    void OnFinishImpl() override;
    Routine Run() override;
    std::vector<Ref<EnemyBase>> Neighbours() const;
    void DrawLines(std::span<const Ref<EnemyBase>> neighbours);
    void Drain(std::span<const Ref<EnemyBase>> neighbours) const;
    void EndDrain();

    HeldFx _fxGroundObj;
    HeldFx drainFx;
    /// A line to each neighbour.
    std::vector<HeldFx> _stack;
};

}  // namespace fendrake::Volleron
