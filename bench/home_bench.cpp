// The home screen late in the game, without drawing: a frame with a full table, and what an autosave costs the main
// thread. Compare both with BareBox2D/1000 of the same run.
#include <ctime>

#include <benchmark/benchmark.h>

#include "app/save/game_save.h"
#include "battle/loadout/level_model.h"
#include "bench/game_bench.h"
#include "engine/platform/preferences.h"
#include "shop/purse/state_model.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

constexpr int kLateLevel = 60;
constexpr int kLateSnack = 30;

/// Battle level 60, snacks up to level 30, and every free slot of the table taken.
void PlayLate(Game& game) {
    GameModel& model = GetModel<GameModel>();
    GetModel<LevelModel>().SetLevel(kLateLevel);
    model.MaxElementLevel = model.NowTankLevel = kLateSnack;
    for (int level = kLateSnack - 1; model.FindEmptyTableSlot(); level = level > 1 ? level - 1 : kLateSnack - 1) {
        model.AddElementToQueue(Element::Make(level, Element::State::Idle));
        bench::RunFrames(game, 30);
    }
}

void HomeFrame(benchmark::State& state) {
    bench::GameInFolder game;
    game->Start();
    bench::RunFrames(*game, bench::kWarmUpFrames);
    PlayLate(*game);
    bench::RunFrames(*game, bench::kWarmUpFrames);

    for (auto _ : state) {
        game->Tick(bench::kFrame);
    }
    state.counters["snacks"] = static_cast<double>(GetModel<GameModel>().tableElements.size());
}
BENCHMARK(HomeFrame)->Unit(benchmark::kMicrosecond);

/// The same late game with a purse of that many digits, as a tampered or a very old save can hold. The long one may
/// cost at most twice what the short one does.
void HomeFrameWithPurse(benchmark::State& state) {
    bench::GameInFolder game;
    game->Start();
    bench::RunFrames(*game, bench::kWarmUpFrames);
    PlayLate(*game);
    Money purse;
    mpz_ui_pow_ui(purse.get_mpz_t(), 10, state.range(0) - 1);
    GetModel<StateModel>().CurrentMoney = purse * 7;
    GetModel<StateModel>().TotleMoney = purse * 9;
    bench::RunFrames(*game, bench::kWarmUpFrames);

    for (auto _ : state) {
        game->Tick(bench::kFrame);
    }
}
BENCHMARK(HomeFrameWithPurse)->Arg(7)->Arg(100'000)->Unit(benchmark::kMicrosecond);

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The main thread's time for one autosave, from the copy of the models to the written file, less that of the frames
/// that it spans. The encoding on the worker is not counted.
void Autosave(benchmark::State& state) {
    bench::GameInFolder game;
    game->Start();
    bench::RunFrames(*game, bench::kWarmUpFrames);
    PlayLate(*game);
    bench::RunFrames(*game, bench::kWarmUpFrames);
    // Each frame waits for the workers started before it, so a save is stored by the end of the next.
    constexpr int kFramesASave = 2;
    double plainFrame = ThreadSeconds();
    bench::RunFrames(*game, 100);
    plainFrame = (ThreadSeconds() - plainFrame) / 100;

    for (auto _ : state) {
        const double start = ThreadSeconds();
        GameSave::Instance().SaveDataAsync();
        bench::RunFrames(*game, kFramesASave);
        state.SetIterationTime(ThreadSeconds() - start - kFramesASave * plainFrame);
    }
    state.counters["bytes"] = static_cast<double>(Preferences::GetString(GameSave::kKey).size());
}
BENCHMARK(Autosave)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fendrake
