// A whole frame of the real battle, without drawing. Compare it with BareBox2D/1000 of the same run.
#include <benchmark/benchmark.h>

#include "app/app_hooks.h"
#include "app/windows/ui_manager.h"
#include "battle/combatants/bullets/bullet_base.h"
#include "battle/combatants/enemy/enemy_base.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/core/field/touch_board.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/modes/game_mode_base.h"
#include "engine/core/temporary_folder.h"
#include "host/game.h"

namespace fendrake::Volleron {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kBalls = 40;
constexpr int kBallHp = 1'000'000'000;
constexpr int kWarmUpFrames = 240;

/// The program stands in build/<preset>/.
std::filesystem::path AssetFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "../../assets";
}

void RunFrames(Game& game, int count) {
    for (int frame = 0; frame < count; ++frame) {
        game.Tick(kFrame);
    }
}

/// A level that is never won or lost, with the finger down.
void StartFight(Game& game) {
    game.Start();
    RunFrames(game, kWarmUpFrames);
    UIManager::Instance()->CloseView(WindowType::Main);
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
    const TemporaryFolder data;
    Game game({.assetFolders = {AssetFolder()}, .dataFolder = data.Path(), .seed = 1, .repeatable = true});
    GameSetting::Current().openGuide = false;
    StartFight(game);
    DropBalls();
    TuneGun(game, state.range());

    const int hitsBefore = GameModeBase::Ins()->Status->DamageCount;
    // Counted now and then, off the clock.
    constexpr int kCountEvery = 30;
    std::int64_t frames = 0;
    std::int64_t counted = 0;
    for (auto _ : state) {
        game.Tick(kFrame);
        if (++frames % kCountEvery == 0) {
            state.PauseTiming();
            counted += LiveBullets();
            state.ResumeTiming();
        }
    }
    state.counters["bullets"] = static_cast<double>(counted) / static_cast<double>(std::max(frames / kCountEvery, 1L));
    state.counters["hits"] =
        benchmark::Counter(GameModeBase::Ins()->Status->DamageCount - hitsBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BattleFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fendrake::Volleron
