#pragma once

#include "battle/behaviours/features/routine_feature.h"
#include "battle/core/effects/fx_board.h"
#include "framework/ui/tween/tween_shake_args.h"

namespace fendrake::Volleron {

class AssetData;
class ItemIce;

/// Hangs at the top of a bounce and drops a block of ice, which bars the tank's way until it melts.
class IcewallFeature : public RoutineFeature {
public:
    static void Describe(engine::Type<IcewallFeature>& type);

    Ref<SceneObject> Ice;
    float FallTime = 0;
    /// Counts from the drop.
    float KeepTime = 0;
    float CoolTime = 0;
    float StayTime = 0;
    /// The effects of its landing and of its melting.
    Ref<SceneObject> ObjFall;
    Ref<SceneObject> ObjDeath;

private:
    void OnStartImpl() override;
    void OnFinishImpl() override;
    Routine Run() override;
    void DropIce();
    void RaiseWall();
    void MeltIce();
    void IimitMove() const;

    Ref<TankBase> barred;
    Ref<ItemIce> _ice;
    /// Whether the wall stands right of the tank.
    bool _isRight = false;
};

/// Hangs at the top of a bounce and sheds meteorites, paying for each with its own hit points for as long as it can.
class MeteoriteFeature : public RoutineFeature {
public:
    static void Describe(engine::Type<MeteoriteFeature>& type);

    /// Sheds a small ball, which dies on reaching the ground, in place of a meteorite.
    void _spawnEnemy(int hp) const;

    float StayIntervial = 0;
    float StayAir = 0;
    Vec2 SpawnAreaSize{};
    float SpawnIntervialMin = 0;
    float SpawnIntervialMax = 0;
    float SpawnNumber = 0;
    /// The share of its full hit points that a meteorite costs.
    float SpawnHpRate = 0;
    Zanvo::TweenShakeArgs RushShakeArgs;
    Ref<AssetData> FxSubHp;
    Ref<SceneObject> Bullet;
    /// How long a meteorite falls.
    float Time = 0;
    /// It pulses between these two while it sheds.
    float StartScale = 1;
    float EndScale = 1;
    float ScaleTime = 0;

private:
    void OnFinishImpl() override;
    Routine Run() override;
    Routine Shed();
    Routine Pulse();
    Routine ScaleTo(float scale, float seconds);
    void DropMeteorite() const;
    int Cost() const;
    bool CanPay() const;

    HeldFx _fxSubHpObj;
    RoutineHandle pulse;
    /// Its hit points can no longer pay for a meteorite.
    bool spent = false;
};

}  // namespace fendrake::Volleron
