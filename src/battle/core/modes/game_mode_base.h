#pragma once

#include "app/windows/window_type.h"
#include "battle/core/game_status.h"
#include "engine/scene/component.h"

namespace fendrake::Volleron {

class BuffDataSetting;
class EnemyBase;
class TankBase;

/// What the HUD, the skill bars and the pickups hear of any battle.
struct BattleEvents {
    Multicast<> OnGameInit;
    Multicast<> OnGameReadyStart;
    Multicast<> OnGameReadyComplete;
    Multicast<> OnRevive;
    /// With the number of enemies spawned so far.
    Multicast<int, EnemyBase&> OnEnemySpawn;
    Multicast<int, EnemyBase&> OnLastEnemySpawn;
    Multicast<> OnGameEnd;
    /// With whether it was won.
    Multicast<bool> OnGameFinish;
};

/// Runs one battle through its phases: the choice of a buff, the countdown, the fight and the result.
class GameModeBase : public Component {
public:
    enum class ActionPhase {};

    /// Replaces the running mode by a new one.
    static Ref<GameModeBase> GetGameModeBase(GameMode mode);
    /// Empty before the first battle.
    static Ref<GameModeBase> Ins() { return PerEngine<Ref<GameModeBase>>(); }
    static BattleEvents& Events() { return PerEngine<BattleEvents>(); }

    virtual void GameInit(std::shared_ptr<Volleron::LevelData> level, std::shared_ptr<Volleron::TankData> tank,
                          const Action& onDone = {});
    virtual void GameStart();
    void GameReady();
    void GamePause();
    void GameResume();
    void GameComplete();
    void GameRevive();
    /// Drops whatever the battle still meant to do. The battlefield calls this as it closes.
    virtual void GameBackHome();

    /// Starts over with the buffs picked so far, and one more.
    void LevelReStart();
    /// The same for the current wave, with a stronger tank.
    void EndlessReStart();
    void GameRestart();

    virtual bool IsGameWin() const;
    virtual bool IsGameFail() const;

    /// At once when `seconds` is as good as 0.
    RoutineHandle Delay(const Action& action, float seconds, bool scaled);
    void Wait(Action action, Delegate<bool()> condition);
    void SetActionPhase(ActionPhase phase, float phaseTime);
    /// The buffs that the tank has been offered, for the analytics.
    std::string GetMes() const;

    Volleron::GamePhase GamePhase = GamePhase::Init;
    GameMode Mode = GameMode::Level;
    std::shared_ptr<Volleron::LevelData> LevelData;
    std::shared_ptr<Volleron::TankData> TankData;
    Ref<TankBase> Tank;
    std::shared_ptr<GameStatus> Status;
    float PhaseTimer = 0;
    float PhaseTime = 0;
    /// Dying enemies drop twice the coins.
    bool IsGoldTime = false;
    int ReadyCountDown = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Every frame of the fight in which nothing is left to shoot.
    virtual void OnFieldCleared() = 0;
    virtual void BuffSelectorComplete(Ref<BuffDataSetting> buff) = 0;
    virtual void OnReadyComplete() {}
    virtual void GameWin();
    virtual void GameFail();

    /// Ends the fight, and lets it sink in before the result.
    void FinishWith(void (GameModeBase::*result)());
    void FinishWithWin() { FinishWith(&GameModeBase::GameWin); }
    void ShowWinWindow() const;
    /// Offers a revive while it can, and else shows that window.
    void ShowFailWindow(WindowType lastWord) const;

private:
    void GameUpdate();
    void GameCompleteDelay(Action action, float time);
    void Finish(bool won);
    void RestoreBuffs();
    Routine CountDown();
    Routine RunTankTests();
};

}  // namespace fendrake::Volleron
