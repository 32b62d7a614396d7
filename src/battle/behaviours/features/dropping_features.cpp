/*
 * Runs two enemy attacks as coroutines that wait for the top of a bounce, hang there, drop
 * something and let go. The ice block falls to the ground and becomes a wall; from then on the
 * tank's OnMoveLimit event calls back to hold the tank on one side of it. The meteorite attack
 * pays for each drop in hit points, with a second routine pulsing the scale meanwhile. Both clean
 * up in OnFinishImpl, since they can be ended halfway through a round.
 */
#include "battle/behaviours/features/dropping_features.h"

#include "battle/behaviours/items/hazards.h"
#include "battle/combatants/enemy/enemy_health.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/combatants/tank/tank_move.h"
#include "battle/core/battle_pools.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/settings/asset_data.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/physics/collider.h"
#include "framework/core/maths/rand_util.h"

namespace fendrake::Volleron {

namespace {

using Zanvo::RandUtil::RandFloat;

constexpr float kIceWarmUp = 2;
constexpr float kWallClearance = 0.2f;
constexpr float kCraterDepth = 0.5f;
constexpr float kRecoverSeconds = 0.2f;

template <class Hazard>
Ref<Hazard> SpawnHazard(Ref<SceneObject> original, Vec2 position) {
    const Ref<Hazard> hazard = GamePool->Spawn<Hazard>(original, VolleronScene::Ins()->GameTrans);
    hazard->Owner().SetPosition({position, 0});
    return hazard;
}

}  // namespace

void IcewallFeature::Describe(engine::Type<IcewallFeature>& type) {
    using Self = IcewallFeature;
    type.Extends<FeatureBase>().Field("Ice", &Self::Ice).Field("FallTime", &Self::FallTime);
    type.Field("KeepTime", &Self::KeepTime).Field("CoolTime", &Self::CoolTime).Field("StayTime", &Self::StayTime);
    type.Field("ObjFall", &Self::ObjFall).Field("ObjDeath", &Self::ObjDeath);
}

void IcewallFeature::OnStartImpl() {
    // Kept, so that OnFinishImpl unsubscribes from the same tank that was subscribed to here.
    barred = Player();
    barred->Get<TankMove>().OnMoveLimit += {this, &IcewallFeature::IimitMove};
    RoutineFeature::OnStartImpl();
}

void IcewallFeature::OnFinishImpl() {
    RoutineFeature::OnFinishImpl();
    // Takes away ice that is still falling or standing when the feature ends in the middle of a
    // round.
    MeltIce();
    if (barred) {
        barred->Get<TankMove>().OnMoveLimit.RemoveAll(*this);
    }
}

Routine IcewallFeature::Run() {
    while (true) {
        // Part of every round, so from melting to the next wait for a bounce it takes CoolTime
        // plus these 2 seconds.
        co_await Seconds{kIceWarmUp};
        co_await BounceTop();
        SetHanging(true);
        co_await Seconds{StayTime};
        SetHanging(false);
        DropIce();
        // The fall is included: with KeepTime 5 and FallTime 1, the wall stands for about 4
        // seconds.
        co_await Seconds{KeepTime};
        MeltIce();
        co_await Seconds{CoolTime};
    }
}

void IcewallFeature::DropIce() {
    const Vec2 position = EnemyTrans().Position();
    _ice = SpawnHazard<ItemIce>(Ice, position);
    _ice->InitSprite();
    _ice->Move({position.x, GeneralSetting::Ins()->GroundHeight, 0}, FallTime, {this, &IcewallFeature::RaiseWall});
}

void IcewallFeature::RaiseWall() {
    _ice->ReplaceSprite();
    FxBoard::Ins()->SpawnFx(ObjFall, _ice->Owner().Position());
    // Decided once, on landing, and kept while the wall stands, so the tank is held to the side it
    // was on. At equal x the tank counts as being on the right.
    _isRight = barred->Owner().Position().x < _ice->Owner().Position().x;
}

void IcewallFeature::MeltIce() {
    const Ref<ItemIce> ice = _ice;
    // Cleared first, so that IimitMove and a second MeltIce find no ice. Run and OnFinishImpl can
    // both get here for the same block.
    _ice = {};
    if (ice && ice->Owner().IsActive()) {
        FxBoard::Ins()->SpawnFx(ObjDeath, ice->Owner().Position());
        ice->Despawn();
    }
}

void IcewallFeature::IimitMove() const {
    if (!_ice || !_ice->IsWall()) {
        return;
    }
    // Half of each width plus the clearance: ice 1 wide and a tank 2 wide give 1.7. With the wall
    // at x 3 on the tank's right, the tank gets no further than 1.3.
    const float gap = (_ice->Collider->Bounds().Width() + barred->Get<TankModel>().TankWidth) / 2 + kWallClearance;
    const float wall = _ice->Owner().Position().x;
    Vec3 position = barred->Owner().Position();
    position.x = _isRight ? std::min(position.x, wall - gap) : std::max(position.x, wall + gap);
    barred->Owner().SetPosition(position);
}

void MeteoriteFeature::Describe(engine::Type<MeteoriteFeature>& type) {
    using Self = MeteoriteFeature;
    type.Extends<FeatureBase>().Field("StayIntervial", &Self::StayIntervial).Field("StayAir", &Self::StayAir);
    type.Field("SpawnAreaSize", &Self::SpawnAreaSize).Field("SpawnIntervialMin", &Self::SpawnIntervialMin);
    type.Field("SpawnIntervialMax", &Self::SpawnIntervialMax).Field("SpawnNumber", &Self::SpawnNumber);
    type.Field("SpawnHpRate", &Self::SpawnHpRate).Field("RushShakeArgs", &Self::RushShakeArgs);
    type.Field("FxSubHp", &Self::FxSubHp).Field("Bullet", &Self::Bullet).Field("Time", &Self::Time);
    type.Field("StartScale", &Self::StartScale).Field("EndScale", &Self::EndScale);
    type.Field("ScaleTime", &Self::ScaleTime);
}

void MeteoriteFeature::OnFinishImpl() {
    RoutineFeature::OnFinishImpl();
    // The pulse was started on the enemy as a routine of its own, so it is stopped separately.
    pulse.Stop();
    _fxSubHpObj.Release();
}

Routine MeteoriteFeature::Run() {
    spent = false;
    co_await Seconds{StayIntervial};
    // It hangs once more after the series that leaves it too weak to pay, and only then gives up.
    while (true) {
        co_await BounceTop();
        SetHanging(true);
        VolleronScene::Ins()->CameraShake(RushShakeArgs, StayAir);
        co_await Seconds{StayAir};
        co_await Shed();
        SetHanging(false);
        if (spent) {
            co_return;
        }
        co_await Seconds{StayIntervial};
    }
}

Routine MeteoriteFeature::Shed() {
    pulse = Enemy->StartRoutine(Pulse());
    _fxSubHpObj.Hold(Enemy->Fx->SpawnLoopFx(FxSubHp->Get(*Enemy)));
    // SpawnNumber is a float, and a fraction counts as one more: 2.5 gives three meteorites.
    for (int count = 0; static_cast<float>(count) < SpawnNumber; ++count) {
        if (!CanPay()) {
            // Set only when a payment is refused. A series that can just pay for its last
            // meteorite leaves it false, and the next round then sheds none and ends Run.
            spent = true;
            break;
        }
        DropMeteorite();
        Enemy->Health->Hit({Ref<CharacterBase>(Enemy), *Enemy, Cost()});
        co_await Seconds{RandFloat(SpawnIntervialMin, SpawnIntervialMax)};
    }
    // Stopped before the next routine starts, or both would write the scale. The handle is used
    // again, so OnFinishImpl can stop the recovery too, and Run goes on without waiting for it.
    pulse.Stop();
    pulse = Enemy->StartRoutine(ScaleTo(1, kRecoverSeconds));
    _fxSubHpObj.Release();
}

int MeteoriteFeature::Cost() const {
    // With HpMax 200 and a rate of 0.25 this is 50. The floor of 1 keeps a tiny share from costing
    // nothing.
    return std::max(Truncate(SpawnHpRate * static_cast<float>(Enemy->Health->HpMax)), 1);
}

bool MeteoriteFeature::CanPay() const {
    // Strictly less, so that paying never takes the last hit point: at a cost of 50, 51 points can
    // pay and 50 cannot.
    return Cost() < Enemy->Health->Hp;
}

Routine MeteoriteFeature::Pulse() {
    // The first leg takes ScaleTime and each later one twice that, so a full swing there and back
    // lasts four times ScaleTime.
    co_await ScaleTo(StartScale, ScaleTime);
    while (true) {
        co_await ScaleTo(EndScale, 2 * ScaleTime);
        co_await ScaleTo(StartScale, 2 * ScaleTime);
    }
}

Routine MeteoriteFeature::ScaleTo(float scale, float seconds) {
    CharacterModel& model = *Enemy->Model;
    const float from = model.Scale.BaseValue();
    for (float progress = 0; progress < 1;) {
        // Waits before counting, so even a leg of zero seconds takes a frame. Without that, the
        // endless loop in Pulse would never yield at a ScaleTime of 0.
        co_await NextFrame{};
        progress += seconds > 0 ? engine::Time::Delta() / seconds : 1;
        model.Scale.SetValue(Lerp(from, scale, progress));
        model.SetRender();
    }
}

void MeteoriteFeature::DropMeteorite() const {
    // Starts on the lower edge of the area, at a random x. For an area of 4 by 2 around an enemy
    // at (0, 5), that is x from -2 to 2 at y 4.
    const Vec2 start = Vec2(EnemyTrans().Position()) + SpawnAreaSize * Vec2(RandFloat(-0.5f, 0.5f), -0.5f);
    SpawnHazard<ItemBullet>(Bullet, start)
        ->Move({start.x, GeneralSetting::Ins()->GroundHeight - kCraterDepth, 0}, Time);
}

void MeteoriteFeature::_spawnEnemy(int hp) const {
    const auto data = std::make_shared<EnemyData>();
    data->Hp = hp;
    data->SetLevel(1);
    data->SpawnType = EnemySpawnType::BehaviourSpawn;
    EnemyBase& ball = *VolleronScene::Ins()->SpawnEnemy(data);
    // Spread over the whole area, unlike a meteorite: in an area of 4 by 2, up to 2 sideways and 1
    // up or down. The ball is launched there with no velocity.
    const Vec2 offset = SpawnAreaSize * Vec2(RandFloat(-0.5f, 0.5f), RandFloat(-0.5f, 0.5f));
    ball.Launch(Vec2(EnemyTrans().Position()) + offset, {});
    ball.Get<EnemyHealth>().DieWhenFallToGround = true;
}

}  // namespace fendrake::Volleron
