/*
 * Runs two enemy abilities as endless routines that show lines while they work. The tracker
 * repeats a cycle of waiting for a bounce top, hanging there with a warning, and diving, until a
 * bounce tops out too low. The drainer alternates between a pause and a spell in which it looks up
 * its neighbours each frame, draws lines to them and takes hit points at intervals. Both finish by
 * stopping the routine first and only then releasing effects, as a routine still running could put
 * up new ones.
 */
#include "battle/behaviours/features/line_features.h"

#include "app/events/events.h"
#include "battle/behaviours/tasks/line_manager.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/core/settings/asset_data.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace fendrake::Volleron {

void TrackFeature::Describe(engine::Type<TrackFeature>& type) {
    type.Extends<FeatureBase>().Field("TrackSpeed", &TrackFeature::TrackSpeed);
    type.Field("TipDuration", &TrackFeature::TipDuration).Field("TipShakeArgs", &TrackFeature::TipShakeArgs);
}

void TrackFeature::OnStartImpl() {
    TrankTarget = Player();
    Enemy->Model->SetRender();
    RoutineFeature::OnStartImpl();
}

void TrackFeature::OnFinishImpl() {
    RoutineFeature::OnFinishImpl();
    EndWarning();
}

Routine TrackFeature::Run() {
    // A ball spawned by a behaviour skips this second and goes straight to looking for its first
    // bounce top.
    if (Enemy->GetEnemyData()->SpawnType != EnemySpawnType::BehaviourSpawn) {
        co_await Seconds{1};
    }
    while (true) {
        co_await BounceTop();
        // A bounce that peaks within one unit of the ground ends the ball: with the ground at -4,
        // a top at -3 or lower kills it without a split.
        if (EnemyTrans().Position().y <= GeneralSetting::Ins()->GroundHeight - 1) {
            Enemy->Health->DieNoSplit();
            co_return;
        }
        co_await Dive();
    }
}

Routine TrackFeature::Dive() {
    // Read once, before the warning, so the tank can leave the marked spot while the ball hangs.
    const Vec3 tank = TrankTarget->Owner().Position();
    const Vec3 target{tank.x, GeneralSetting::Ins()->GroundHeight, tank.z - 0.5f};
    SetHanging(true);
    if (const Ref<LineManager> line = LineManager::Spawn("TrackLine", _line)) {
        line->SetFx(target);
        line->SetPos(EnemyTrans().Position(), target);
    }
    _tween = Zanvo::Tween::Shake(EnemyTrans(), TipShakeArgs, TipDuration);
    co_await Seconds{TipDuration};

    EndWarning();
    SetHanging(false);
    // The step of the moment: a dive begun in slow motion stays slow.
    const Vec2 way = Normalized(Vec2(target) - Vec2(EnemyTrans().Position()));
    // The direction has length 1 and each axis has its own speed: a way of (0.6, -0.8), a
    // TrackSpeed of (100, 100) and a step of 0.02 give (1.2, -1.6).
    Enemy->Move->Velocity = {TrackSpeed * way * Time::FixedDelta(), Enemy->Move->Velocity.z};
    // Gives the dive a frame before Run looks for the next bounce top.
    co_await NextFrame{};
}

// Runs after each warning and again at the finish, so it must cope with having nothing to end. The
// member is emptied before Stop for that reason.
void TrackFeature::EndWarning() {
    _line.Release();
    const Zanvo::TweenHandle<> shake = _tween;
    _tween = {};
    if (shake) {
        shake->Stop();
    }
}

void AddHpFeature::Describe(engine::Type<AddHpFeature>& type) {
    using Self = AddHpFeature;
    type.Extends<FeatureBase>().Field("Addtime", &Self::Addtime).Field("Intervaltime", &Self::Intervaltime);
    type.Field("AbsorbIntervaltime", &Self::AbsorbIntervaltime).Field("Hp", &Self::Hp).Field("Radius", &Self::Radius);
    type.Field("BroundFx", &Self::BroundFx).Field("AddHpFx", &Self::AddHpFx);
}

void AddHpFeature::OnStartImpl() {
    if (BroundFx) {
        _fxGroundObj.Hold(Enemy->Fx->SpawnLoopFx(BroundFx->Get(*Enemy)));
    }
    RoutineFeature::OnStartImpl();
}

void AddHpFeature::OnFinishImpl() {
    RoutineFeature::OnFinishImpl();
    _fxGroundObj.Release();
    EndDrain();
}

Routine AddHpFeature::Run() {
    // Kept outside the loop, so time left over counts in the next spell: with Addtime 0.8 and
    // AbsorbIntervaltime 0.5, about 0.3 carries over and the next drain comes some 0.2 seconds in.
    float sinceDrain = 0;
    while (true) {
        co_await Seconds{Intervaltime};
        drainFx.Hold(Enemy->Fx->SpawnLoopFx(AddHpFx->Get(*Enemy)));
        for (float time = 0; time < Addtime; time += Time::Delta()) {
            const std::vector<Ref<EnemyBase>> neighbours = Neighbours();
            DrawLines(neighbours);
            sinceDrain += Time::Delta();
            if (sinceDrain >= AbsorbIntervaltime) {
                sinceDrain = 0;
                Drain(neighbours);
            }
            co_await NextFrame{};
        }
        EndDrain();
    }
}

std::vector<Ref<EnemyBase>> AddHpFeature::Neighbours() const {
    std::vector<Ref<EnemyBase>> neighbours;
    for (const auto& collider : Physics2D::OverlapCircle(EnemyTrans().Position(), Radius, LayerSetting::Ins()->Enemy)) {
        if (const Ref<EnemyBase> other = collider->GetComponentInParent<EnemyBase>(); other != Enemy) {
            neighbours.push_back(other);
        }
    }
    return neighbours;
}

void AddHpFeature::DrawLines(std::span<const Ref<EnemyBase>> neighbours) {
    // Fits the number of lines to the neighbours: with three lines and one neighbour, two are
    // released. An empty list releases them all, which is how EndDrain clears them.
    for (; _stack.size() > neighbours.size(); _stack.pop_back()) {
        _stack.back().Release();
    }
    _stack.resize(neighbours.size());
    for (std::size_t index = 0; index < neighbours.size(); ++index) {
        HeldFx& held = _stack[index];
        // A slot that already holds a line is only moved; a new or emptied one spawns its own.
        if (const auto line =
                held.Get() ? held.Get()->GetComponent<LineManager>() : LineManager::Spawn("AddHPLine", held)) {
            line->SetPos(neighbours[index]->Owner().Position(), EnemyTrans().Position());
        }
    }
}

void AddHpFeature::Drain(std::span<const Ref<EnemyBase>> neighbours) const {
    for (const Ref<EnemyBase>& victim : neighbours) {
        victim->Health->Hit({Ref<CharacterBase>(Enemy), *victim, Hp});
    }
    // Counts each neighbour at the full Hp, whatever its hit really took: Hp 5 and three
    // neighbours restore 15.
    Enemy->Health->Restore({Ref<CharacterBase>(Enemy), *Enemy, Hp * static_cast<int>(neighbours.size()), true});
    Dispatch(GameEvent::RefreshProgressBar, false);
}

void AddHpFeature::EndDrain() {
    drainFx.Release();
    DrawLines({});
}

}  // namespace fendrake::Volleron
