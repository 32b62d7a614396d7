/*
 * Drives a battle through its phases, with the rules for clearing the field left to the
 * subclasses. `GameInit` builds a fresh status and field, `GameStart` leads to the countdown, and
 * `Update` then checks for defeat or a cleared field while the phase is `Gaming`. Changing
 * `GamePhase` is what stops and restarts those checks. Finishing sets the phase to `Complete`,
 * waits, and then sends the result events and opens a window, from which a revive can return to
 * the fight.
 */
#include "battle/core/modes/game_mode_base.h"

#include "app/config/test_setting.h"
#include "app/events/task_event.h"
#include "app/windows/ui_manager.h"
#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/core/battle_hooks.h"
#include "battle/core/battle_pools.h"
#include "battle/core/effects/fx_board.h"
#include "battle/core/field/touch_board.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/modes/game_mode_endless.h"
#include "battle/core/modes/game_mode_level.h"
#include "battle/core/modes/game_mode_new_endless.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/core/log.h"
#include "framework/core/runtime/behaviour_extension.h"

namespace fendrake::Volleron {

namespace {

constexpr int kCountDownSeconds = 3;
constexpr float kResultDelay = 1.5f;
constexpr float kEndlessRestartPower = 0.25f;

const ClassType& ClassFor(GameMode mode) {
    if (mode == GameMode::Endless) {
        return ClassOf<GameModeEndless>();
    }
    return mode == GameMode::NewEndLess ? ClassOf<GameModeNewEndless>() : ClassOf<GameModeLevel>();
}

void RestoreNormalTime() {
    Time::SetScale(1);
    Time::SetFixedDelta(GeneralSetting::Ins()->FixedDeltaTime);
}

}  // namespace

Ref<GameModeBase> GameModeBase::GetGameModeBase(GameMode mode) {
    // The host object is taken from the old mode before that mode is destroyed, so its successor
    // lives on the same object.
    const Ref<SceneObject> host = Ins() ? Ins()->Owner() : SceneObject::Create("Game");
    DestroyNow(Ins());
    const Ref<GameModeBase> created = host->AddComponent(ClassFor(mode)).As<GameModeBase>();
    // Code that runs inside `AddComponent` still sees the default mode, `Level`.
    created->Mode = mode;
    PerEngine<Ref<GameModeBase>>() = created;
    return created;
}

void GameModeBase::OnEnable() {
    if (const Ref<VolleronScene> field = VolleronScene::Ins()) {
        field->OnSelectBuff += {this, &GameModeBase::BuffSelectorComplete};
    }
}

void GameModeBase::OnDisable() {
    if (const Ref<VolleronScene> field = VolleronScene::Ins()) {
        field->OnSelectBuff.RemoveAll(*this);
    }
}

void GameModeBase::GameInit(std::shared_ptr<Volleron::LevelData> level, std::shared_ptr<Volleron::TankData> tank,
                            const Action& onDone) {
    // Ends a countdown left over from the previous battle, which would otherwise set the phase to
    // `Gaming` in the new one.
    StopAllRoutines();
    GamePhase = GamePhase::Init;
    TankData = std::move(tank);
    // `IsGameFail` takes an empty handle as not failed, so the old tank's death cannot end the new
    // battle.
    Tank = {};
    LevelData = std::move(level);
    TimeShare::Init();
    // Has to come before the status and the field are built, since both are handed this level.
    LevelData->Init();
    Status = std::make_shared<GameStatus>();
    Status->Init(LevelData, TankData);
    FxBoard::Ins()->DespawnAllFx();
    TouchBoard::Ins()->Init();
    VolleronScene::Ins()->Init(*LevelData, TankData);
    Events().OnGameInit();
    // Comes last, so that `GameRestart` can pass `GameStart` and have it find the status and field
    // ready.
    onDone();
}

void GameModeBase::GameStart() {
    ++LevelData->PlayCount;
    GameReady();
}

void GameModeBase::GameReady() {
    ReadyCountDown = kCountDownSeconds;
    Events().OnGameReadyStart();
    GamePhase = GamePhase::Ready;
    StartRoutine(CountDown());
}

Routine GameModeBase::CountDown() {
    for (; ReadyCountDown > 0; --ReadyCountDown) {
        // Counts real seconds, so the countdown of 3, 2, 1 takes three seconds at any time scale.
        co_await RealSeconds{1};
    }
    GamePhase = GamePhase::Gaming;
    Time::SetScale(1);
    // The endless modes build their first wave in this hook, before listeners hear that the
    // countdown is over.
    OnReadyComplete();
    Events().OnGameReadyComplete();
    // A finger already down when the fight begins starts the attack here.
    if (TouchBoard::Ins()->IsTouch) {
        Tank->Attack->AttackStart();
    }
    if (TestSetting::Ins()->TestTank) {
        StartRoutine(RunTankTests());
        Tank->Buff->AddBuff(TestSetting::Ins()->TankSingleBuff.As<BuffDataSetting>());
    }
}

Routine GameModeBase::RunTankTests() {
    const TestSetting& test = *TestSetting::Ins();
    const Ref<BuffDataSetting> buff = test.TankOverlayBuff.As<BuffDataSetting>();
    for (int count = 0; count < test.TankOverlayBuffNum; ++count) {
        // The first buff comes at once and the wait falls between buffs: three buffs take two
        // intervals.
        if (count > 0) {
            co_await Seconds{test.TankOverlayBuffIntervial};
        }
        Tank->Buff->AddBuff(buff);
    }
    if (buff && test.TankOverlayBuffAutoRemove) {
        Tank->Buff->RemoveBuff(buff->Type);
    }
}

void GameModeBase::Update() {
    if (GamePhase == GamePhase::Gaming) {
        GameUpdate();
    }
}

void GameModeBase::GameUpdate() {
    PhaseTimer += Time::Delta();
    // Counts real time, while `PhaseTimer` above follows the time scale.
    Status->Time += Time::UnscaledDelta();
    // Defeat is checked first: a tank that dies in the frame the last enemy falls has lost.
    if (IsGameFail()) {
        FinishWith(&GameModeBase::GameFail);
    } else if (IsGameWin()) {
        OnFieldCleared();
    }
}

bool GameModeBase::IsGameWin() const {
    // Before the first queue is built both lists are empty too, and `hasQueue` keeps that from
    // counting as a win.
    return Status->hasQueue && Status->EnemyDataList.empty() && VolleronScene::Ins()->EnemyList.empty();
}

bool GameModeBase::IsGameFail() const {
    return Tank && Tank->Health->IsDie();
}

void GameModeBase::GamePause() {
    GamePhase = GamePhase::Pause;
    Time::SetScale(0);
}

void GameModeBase::GameResume() {
    // Goes back to `Gaming` whatever phase was paused, as `GamePause` keeps no record of it.
    GamePhase = GamePhase::Gaming;
    Time::SetScale(1);
}

void GameModeBase::FinishWith(void (GameModeBase::*result)()) {
    // Has to come first: `GameCompleteDelay` does nothing unless the phase is `Complete`. The new
    // phase also stops `GameUpdate` from finishing again in the next frame.
    GameComplete();
    GameCompleteDelay({this, result}, kResultDelay);
}

void GameModeBase::GameComplete() {
    // Keeps a repeated call from dispatching the task event twice for one ending.
    if (GamePhase == GamePhase::Complete) {
        return;
    }
    GamePhase = GamePhase::Complete;
    Tank->Attack->AttackEnd();
    // A tank that has won can still move; only a dead one is stopped.
    if (Tank->Health->IsDie()) {
        Tank->Move->MoveEnd();
    }
    Dispatch(Mode == GameMode::Endless ? TaskEvent::PlayEndlessMode : TaskEvent::PlayNormalMode);
}

void GameModeBase::GameCompleteDelay(Action action, float time) {
    if (GamePhase == GamePhase::Complete) {
        const auto showResult = [action] {
            RestoreNormalTime();
            action();
        };
        // Unscaled, so the result arrives after the same real delay even in slow motion. Normal
        // time is restored just before the result runs.
        Delay(showResult, time, false);
    }
}

void GameModeBase::Finish(bool won) {
    Events().OnGameEnd();
    Events().OnGameFinish(won);
}

void GameModeBase::GameWin() {
    Finish(true);
}

void GameModeBase::GameFail() {
    Finish(false);
}

void GameModeBase::ShowWinWindow() const {
    const bool offersGift = Mode != GameMode::Endless && BattleHooks::Current().isRewardedVideoReady();
    UIManager::Instance()->ShowView(offersGift ? WindowType::UIVolleronGift : WindowType::UIVolleronLevelWin);
}

void GameModeBase::ShowFailWindow(WindowType lastWord) const {
    const bool mayRevive = BattleHooks::Current().isMergeGuideFinished();
    // A revive needs both the finished guide and an offer left. This only reads `ReviveCount`;
    // using up an offer is not done here.
    if (mayRevive && Status->ReviveCount > 0) {
        UIManager::Instance()->ShowView(WindowType::UIVolleronRestart);
        return;
    }
    Log::Info("{}", mayRevive ? "No ReviveCount" : "No Complete Guide");
    UIManager::Instance()->ShowView(lastWord);
}

void GameModeBase::GameRevive() {
    ++Status->ReviveTimes;
    // Health has to be back before the phase is `Gaming`, or the next update would see a dead tank
    // and end the battle again.
    Tank->Health->Revive();
    Events().OnRevive();
    GamePhase = GamePhase::Gaming;
}

void GameModeBase::GameBackHome() {
    StopAllRoutines();
    GamePhase = GamePhase::Complete;
    RestoreNormalTime();
}

void GameModeBase::RestoreBuffs() {
    Tank->Buff->AddBuffs(VolleronScene::Ins()->buffs);
    Tank->Buff->AddBuff(BuffSetting::Ins()->reStartBuff);
}

void GameModeBase::LevelReStart() {
    VolleronScene::Ins()->ClearScene();
    GameInit(LevelData, TankData);
    // Has to follow `GameInit`, which drops the old tank.
    RestoreBuffs();
    GameStart();
}

void GameModeBase::EndlessReStart() {
    // Read before `GameInit`, which replaces the status and its wave number.
    const int wave = Status->EndlessWave;
    VolleronScene::Ins()->ClearScene();
    GameInit(LevelData, TankData);
    Tank->Attack->PowerUpRate += kEndlessRestartPower;
    // Follows the raised rate, so that the refresh works with the new value.
    Tank->Attack->RefreshWeaponProperty(true);
    RestoreBuffs();
    // One less, because the end of the countdown starts a wave and counts it: a restart in wave 7
    // stores 6 and plays 7 again.
    Status->EndlessWave = wave - 1;
    VolleronScene::Ins()->ShowTank();
    // Skips `GameStart`, so the restart neither counts as another play nor opens the first buff
    // choice.
    GameReady();
}

void GameModeBase::GameRestart() {
    GamePool.DespawnAll();
    GameInit(LevelData, TankData, {this, &GameModeBase::GameStart});
}

RoutineHandle GameModeBase::Delay(const Action& action, float seconds, bool scaled) {
    // Longer waits are scheduled on this component. Shorter ones run before the call returns, and
    // the handle is then empty.
    if (action && seconds > 1e-6f) {
        return Zanvo::ExecuteDelay(*this, action, seconds, scaled);
    }
    action();
    return {};
}

void GameModeBase::Wait(Action action, Delegate<bool()> condition) {
    Zanvo::ExecuteWhen(*this, std::move(action), std::move(condition));
}

void GameModeBase::SetActionPhase(ActionPhase /*phase*/, float phaseTime) {
    const auto begin = [this, phaseTime] {
        PhaseTimer = 0;
        PhaseTime = phaseTime;
    };
    // Outside the fight the request is dropped. Within it the timer restarts a moment later, so
    // the old values hold until then.
    if (GamePhase == GamePhase::Gaming) {
        Delay(begin, 0.01f, true);
    }
}

std::string GameModeBase::GetMes() const {
    std::string summary;
    for (const auto& [type, count] : Tank->Buff->EndlessBuffs) {
        summary += fmt::format("{}:{} ", type, count);
    }
    return summary.empty() ? "null" : summary;
}

}  // namespace fendrake::Volleron
