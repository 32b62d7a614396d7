// A whole frame of the real battle, without drawing, and what it allocates. Compare it with BareBox2D/1000 of the same
// run.
#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "app/app_hooks.h"
#include "app/windows/ui_manager.h"
#include "battle/combatants/bullets/bullet_base.h"
#include "battle/combatants/enemy/enemy_base.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/core/field/touch_board.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/modes/game_mode_base.h"
#include "bench/game_bench.h"
#include "shop/table/game_controller.h"
#include "support/allocations.h"

namespace fendrake::Volleron {
namespace {

using bench::kFrame;
using bench::kWarmUpFrames;
using bench::RunFrames;

constexpr int kBalls = 40;
constexpr int kBallHp = 1'000'000'000;
constexpr int kSteadyFrames = 3000;
/// The frames timed after those, the same ones on every machine: frames just after the steady ones cost more than
/// later ones, so a count left to the library's choice would measure a different stretch of the fight on a slow
/// machine.
constexpr int kTimedFrames = 1000;

/// A level that is never won or lost, with the finger down.
void StartFight(Game& game) {
    game.Start();
    RunFrames(game, kWarmUpFrames);
    UIManager::Instance()->CloseView(WindowType::Main);
    // As the battle's button does: the shop stops saving while the battle is open.
    GameController::Ins().LinkGameOpen = true;
    VolleronScene::Ins()->Owner().SetActive(true);
    const Ref<GameModeBase> mode = GameModeBase::GetGameModeBase(GameMode::Level);
    mode->GameInit(std::make_shared<LevelData>(1), TankData::OfElement(1));
    mode->Status->EnmeyExistNumLimited = 0;
    VolleronScene::Ins()->ShowTank();
    mode->GameReady();
    RunFrames(game, kWarmUpFrames);
    TouchBoard::Ins()->SetEnabled(false);
    Time::SetScale(1);
    Time::SetFixedDelta(kFrame);
    mode->Tank->Health->SetInvincible(true);
    mode->Tank->Attack->AttackStart();
}

void DropBalls() {
    for (int index = 0; index < kBalls; ++index) {
        const auto data = std::make_shared<EnemyData>();
        data->SetLevel(1);
        data->Hp = kBallHp;
        data->SpawnType = EnemySpawnType::EnemySplit;
        VolleronScene::Ins()->SpawnEnemy(data)->Launch({index % 8 - 3.5f, index / 8 * 1.5f - 2}, {2, index % 5});
    }
}

std::int64_t LiveBullets() {
    return std::ssize(VolleronScene::Ins()->GameTrans->GetComponentsInChildren<BulletBase>());
}

/// Raises the gun's rate until that many bullets are in flight on average.
void TuneGun(Game& game, std::int64_t wanted) {
    constexpr int kSamples = 120;
    for (std::int64_t rate = wanted, live = 0; live < wanted; rate += rate / 10) {
        GameModeBase::Ins()->Tank->Attack->MainWeapon->SetOwnFigures(1, static_cast<int>(rate));
        RunFrames(game, 60);
        live = 0;
        for (int sample = 0; sample < kSamples; ++sample) {
            RunFrames(game, 1);
            live += LiveBullets();
        }
        live /= kSamples;
    }
}

void BattleFrame(benchmark::State& state) {
    bench::GameInFolder game;
    StartFight(*game);
    DropBalls();
    TuneGun(*game, state.range());
    // Until the pools have grown to what the fight needs at its busiest.
    constexpr int kFramesASample = 30;
    double meanBullets = 0;
    for (int frame = 0; frame < kSteadyFrames; frame += kFramesASample) {
        RunFrames(*game, kFramesASample);
        meanBullets += static_cast<double>(LiveBullets()) * kFramesASample / kSteadyFrames;
    }

    const std::int64_t hitsBefore = GameModeBase::Ins()->Status->DamageCount;
    const std::size_t allocationsBefore = engine::AllocationCount();
    // Under callgrind --collect-atstart=no, only the timed frames are counted.
    CALLGRIND_TOGGLE_COLLECT;
    for (auto _ : state) {
        game->Tick(kFrame);
    }
    CALLGRIND_TOGGLE_COLLECT;
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(engine::AllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
    state.counters["bullets"] = meanBullets;
    state.counters["hits"] =
        benchmark::Counter(GameModeBase::Ins()->Status->DamageCount - hitsBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BattleFrame)->Arg(1000)->Arg(2000)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fendrake::Volleron
