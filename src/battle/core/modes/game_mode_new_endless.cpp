/*
 * Plays the levels of a chapter as successive waves and saves the progress for a later resume. A
 * cleared wave goes through `LeaveWave`, perhaps a buff choice, then `AnnounceWave` and its
 * banner, and `CloseUI` starts the next one. `_isWaveStart` marks this transition, during which
 * the empty field must not count as another cleared wave. The wave number advances in `UIInit`, so
 * code before it still sees the wave just cleared.
 */
#include "battle/core/modes/game_mode_new_endless.h"

#include "app/config/battle_tables.h"
#include "app/events/task_event.h"
#include "app/save/game_save.h"
#include "app/windows/ui_manager.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/core/battle_hooks.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/settings/battle_settings.h"
#include "battle/loadout/level_model.h"
#include "shop/table/game_model.h"

namespace fendrake::Volleron {

namespace {
constexpr float kPauseBetweenWaves = 2;
constexpr int kSliderSortingOffset = 10;
}  // namespace

void GameModeNewEndless::GameInit(std::shared_ptr<Volleron::LevelData> level, std::shared_ptr<Volleron::TankData> tank,
                                  const Action& onDone) {
    // The base class stops the routine that would have closed the banner, so it is closed here.
    EndTransition();
    GameModeBase::GameInit(std::move(level), std::move(tank), onDone);
}

void GameModeNewEndless::GameBackHome() {
    GameModeBase::GameBackHome();
    EndTransition();
}

void GameModeNewEndless::OnDisable() {
    GameModeBase::OnDisable();
    _sliderFx.Release();
}

void GameModeNewEndless::EndTransition() {
    _isWaveStart = false;
    _sliderFx.Release();
    // The banner is forgotten as it is read, so a second call closes nothing. The UI manager may
    // already be gone.
    if (const std::optional<WindowType> shown = std::exchange(banner, {}); shown && UIManager::Instance()) {
        UIManager::Instance()->CloseView(*shown);
    }
}

void GameModeNewEndless::GameStart() {
    LevelModel& progress = GetModel<LevelModel>();
    if (progress.ResumeGame.IsResume) {
        // Keeps a saved wave within the chapter, then steps back one because `UIInit` advances it.
        // With 10 waves, a saved 4 becomes 3 and a saved 15 becomes 9.
        Status->EndlessWave = std::clamp(progress.ResumeGame.ResumeLevel, 1, Wave() + 1) - 1;
        // A resumed run continues its old play, so the count is restored and not raised.
        LevelData->PlayCount.SetValue(progress.ResumeGame.PlayCount);
        GameReady();
        return;
    }
    ++LevelData->PlayCount;
    progress.SetResume(1, LevelData->PlayCount);
    GamePhase = GamePhase::BuffSelect;
    BattleHooks::Current().openBuffSelector(&BuffSetting::Ins()->LevelBuffPool, 0);
}

void GameModeNewEndless::BuffSelectorComplete(Ref<BuffDataSetting> /*buff*/) {
    // Wave 0 means the opening choice, which leads to the countdown. Later choices come between
    // waves and restart the movement and attack that `LeaveWave` stopped.
    if (Status->EndlessWave == 0) {
        GameReady();
        return;
    }
    GamePhase = GamePhase::Gaming;
    Tank->Move->MoveStart();
    Tank->Attack->AttackStart();
    AnnounceWave();
}

void GameModeNewEndless::OnReadyComplete() {
    UIInit();
    NextWave();
}

void GameModeNewEndless::UIInit() {
    Status->StartWave();
    LevelModel& progress = GetModel<LevelModel>();
    // Replaying another chapter, or a wave already reached, leaves the progress alone.
    if (ChapterNum() == progress.Chapter && progress.ChapterLevel < Status->EndlessWave) {
        ++progress.ChapterLevel;
    }
    Dispatch(GameEvent::RefreshProgressBar, false);
}

void GameModeNewEndless::CheckBossLevel(const Action& IsBoss, const Action& IsNoBoss) {
    // Overwritten for each wave, and null without a boss, so that `IsBossLevel` answers for the
    // current wave.
    LevelData->BossSetting = LevelSetting::Ins()->BossOf(WaveLevel());
    if (LevelData->IsBossLevel()) {
        IsBoss();
    } else {
        IsNoBoss();
    }
}

void GameModeNewEndless::NextWave() {
    GetModel<LevelModel>().SetResume(Status->EndlessWave, LevelData->PlayCount);
    // Moves on to this wave's level before the enemy queue is built for it.
    Status->InitFeatureAndBuff();
    CheckBossLevel({this, [this] { Status->InitBossParam(); }}, {this, [this] { Status->InitEnemyParam(); }});
    Waves().OnEndlessWaveStart(Status->EndlessWave);
    Report("Start", 0);
    Dispatch(TaskEvent::NormalModeLevel, WaveLevel() - 1);
}

void GameModeNewEndless::OnFieldCleared() {
    // The phase can still be `Gaming` during the transition, and without this test each frame
    // would start another `LeaveWave`.
    if (_isWaveStart) {
        return;
    }
    // The last wave is number `Wave() + 1`; clearing it wins the challenge.
    if (Status->EndlessWave < Wave() + 1) {
        StartRoutine(LeaveWave());
        return;
    }
    FinishWithWin();
    if (LevelModel& progress = GetModel<LevelModel>(); ChapterNum() == progress.Chapter) {
        progress.ChapterAdd();
    }
}

Routine GameModeNewEndless::Breathe() {
    co_await Seconds{kPauseBetweenWaves};
    // If the tank dies during the pause, the transition waits here until a revive leaves
    // `Complete`.
    co_await Until([this] { return GamePhase != GamePhase::Complete; });
}

Routine GameModeNewEndless::LeaveWave() {
    const BattleHooks& hooks = BattleHooks::Current();
    _isWaveStart = true;
    if (const Ref<SceneObject> slider = GetPos()) {
        _sliderFx.Hold(FxBoard::Ins()->SpawnLoopFx(FxSetting::Ins()->SliderFx, *slider, 0, kSliderSortingOffset));
    }
    Report("Finish", 1);
    co_await Breathe();

    Waves().OnEndlessWaveComplete(Status->EndlessWave);
    _sliderFx.Release();
    // The wave number has not advanced yet, so the next level is one further on.
    const bool bossIsNext = LevelSetting::Ins()->BossOf(WaveLevel() + 1) != nullptr;
    const auto next = GetRow<LevelInfoCfg>(WaveLevel() + 1);
    if (bossIsNext || (next && next->IsSelectBuff)) {
        Tank->Move->MoveEnd();
        Tank->Attack->AttackEnd();
        // `BuffSelectorComplete` picks up from here and announces the wave.
        GamePhase = GamePhase::BuffSelect;
        if (bossIsNext) {
            hooks.openBossBuffSelector(0);
        } else {
            hooks.openBuffSelector(&BuffSetting::Ins()->LevelBuffPool, 1);
        }
    } else {
        AnnounceWave();
    }
    // `AnnounceWave` has already advanced the number, so clearing wave 4 saves 5. While a buff
    // choice is open it is still 4, and `NextWave` records 5 later.
    GetModel<LevelModel>().SetResume(Status->EndlessWave, LevelData->PlayCount);
    GameSave::Instance().SaveData();
}

void GameModeNewEndless::AnnounceWave() {
    _isWaveStart = true;
    // Advances the wave before the boss check below, which picks the banner.
    UIInit();
    const auto announce = [this] {
        ShowUI(WindowType::UIVolleronWaveStart);
        Dispatch("WaveStart", Status->EndlessWave);
    };
    CheckBossLevel({this, [this] { ShowUI(WindowType::UIVolleronBossArise); }}, {this, announce});
}

void GameModeNewEndless::ShowUI(WindowType type) {
    banner = type;
    if (UIManager::Instance()) {
        UIManager::Instance()->ShowView(type);
    }
    // Started even without a UI manager, since this routine is what begins the wave.
    StartRoutine(CloseUI());
}

Routine GameModeNewEndless::CloseUI() {
    co_await Breathe();
    // Clears `_isWaveStart`, and `NextWave` follows without a wait, so no update sees the flag
    // down before the new queue is requested.
    EndTransition();
    NextWave();
}

Ref<SceneObject> GameModeNewEndless::GetPos() {
    return BattleHooks::Current().challengeSlider();
}

void GameModeNewEndless::GameWin() {
    GameModeBase::GameWin();
    // The last wave does not pass through `LeaveWave`, so its completion is announced here.
    Waves().OnEndlessWaveComplete(Status->EndlessWave);
    ShowWinWindow();
}

void GameModeNewEndless::GameFail() {
    GameModeBase::GameFail();
    ShowFailWindow(WindowType::UIVolleronEndlessFail);
}

void GameModeNewEndless::Report(std::string_view state, int slider) const {
    BattleHooks::Current().sendAnalytics("Level",
                                         {{"Level", fmt::format("{:03}", WaveLevel())},
                                          {"MergeLV", fmt::format("{:02}", GetModel<GameModel>().NowTankLevel)},
                                          {"Type", EnumName(Mode)},
                                          {"State", std::string(state)},
                                          {"Time", fmt::to_string(Status->Time)},
                                          {"Coin", fmt::to_string(Status->CollectGold)},
                                          {"Slider", fmt::to_string(slider)},
                                          {"Count", "0"},
                                          {"Score", fmt::to_string(Status->ScoreDamageCount)},
                                          {"Buff", GetMes()}});
}

}  // namespace fendrake::Volleron
