/*
 * Runs waves one after another, opening with a buff choice and a countdown. `NextWave` first
 * advances the wave number, which the reward and the start event then use. A cleared wave leads
 * straight to the next, or, after every third, to a buff choice whose completion starts it.
 */
#include "battle/core/modes/game_mode_endless.h"

#include "app/events/events.h"
#include "battle/core/battle_hooks.h"
#include "battle/core/settings/battle_settings.h"
#include "battle/loadout/level_model.h"

namespace fendrake::Volleron {

namespace {
constexpr int kWavesPerBuff = 3;
}

Routine GameModeEndless::OpenWithABuff() {
    co_await Until([] { return !BattleHooks::Current().isGuidePlaying(); });
    ++LevelData->PlayCount;
    OfferBuff();
}

void GameModeEndless::OfferBuff() {
    // Leaving `Gaming` also keeps `OnFieldCleared` from firing each frame while the choice is
    // open.
    GamePhase = GamePhase::BuffSelect;
    BattleHooks::Current().openBuffSelector(nullptr, 0);
}

void GameModeEndless::BuffSelectorComplete(Ref<BuffDataSetting> /*buff*/) {
    if (Status->EndlessWave == 0) {
        GameReady();
    } else {
        GamePhase = GamePhase::Gaming;
        NextWave();
    }
}

void GameModeEndless::NextWave() {
    Status->StartWave();
    GetReward();
    Status->InitEnemyParam();
    Waves().OnEndlessWaveStart(Status->EndlessWave);
    Dispatch(GameEvent::RefreshProgressBar, false);
}

void GameModeEndless::GetReward() {
    // The rewards repeat every three waves: wave 4 gives (4 - 1) % 3 = 0, the first entry again.
    // The wave must be at least 1.
    Status->CollectDiamond +=
        GeneralSetting::Ins()->EndlessWaveRewardValue.at((Status->EndlessWave - 1) % kWavesPerBuff);
}

void GameModeEndless::OnFieldCleared() {
    Waves().OnEndlessWaveComplete(Status->EndlessWave);
    if (Status->EndlessWave % kWavesPerBuff == 0) {
        OfferBuff();
    } else {
        NextWave();
    }
}

void GameModeEndless::GameWin() {
    GameModeBase::GameWin();
    ShowWinWindow();
}

void GameModeEndless::GameFail() {
    GameModeBase::GameFail();
    GetModel<LevelModel>().SetMaxScore(Status->ScoreDamageCount);
    ShowFailWindow(WindowType::UIVolleronEndlessFail);
}

}  // namespace fendrake::Volleron
