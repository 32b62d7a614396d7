#pragma once

#include "battle/core/effects/fx_board.h"
#include "battle/core/modes/game_mode_endless.h"

namespace fendrake::Volleron {

/// The chapter challenge: a chapter's levels as waves, one after another. It is saved at each, so that it can be
/// resumed.
class GameModeNewEndless : public GameModeBase {
public:
    static WaveEvents& Waves() { return PerEngine<Signals>(); }

    /// The chapter of the saved challenge.
    static int ChapterNum() { return NowChapter().ChapterID; }
    static const ChapterData& NowChapter() { return ChallengeChapter(); }
    /// One less than the chapter's waves.
    static int Wave() { return NowChapter().EndLevelID - NowChapter().StartLevelID; }

    void GameInit(std::shared_ptr<Volleron::LevelData> level, std::shared_ptr<Volleron::TankData> tank,
                  const Action& onDone) override;
    void GameStart() override;
    void GameBackHome() override;

private:
    struct Signals : WaveEvents {};

    void OnDisable() override;
    void OnFieldCleared() override;
    void BuffSelectorComplete(Ref<BuffDataSetting> buff) override;
    void OnReadyComplete() override;
    void GameWin() override;
    void GameFail() override;

    int WaveLevel() const { return NowChapter().StartLevelID + Status->EndlessWave - 1; }
    /// Counts the next wave in.
    void UIInit();
    /// Looks up the boss of the current wave, and runs one of the two.
    void CheckBossLevel(const Action& IsBoss, const Action& IsNoBoss);
    void NextWave();
    /// Waits out a pause between waves, and beyond it for as long as the tank lies dead.
    Routine Breathe();
    Routine LeaveWave();
    void AnnounceWave();
    /// Shows the wave's banner for a while, and then starts the wave.
    void ShowUI(WindowType type);
    Routine CloseUI();
    void EndTransition();
    /// Where the effect of a wave's end goes.
    static Ref<SceneObject> GetPos();
    void Report(std::string_view state, int slider) const;

    /// From a wave's end until the next one's banner has gone.
    bool _isWaveStart = false;
    HeldFx _sliderFx;
    std::optional<WindowType> banner;
};

}  // namespace fendrake::Volleron
