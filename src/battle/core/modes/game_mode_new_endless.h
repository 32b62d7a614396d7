#pragma once

#include "battle/core/effects/fx_board.h"
#include "battle/core/modes/game_mode_endless.h"

namespace fendrake::Volleron {

/// The chapter challenge: a chapter's levels as waves, one after another. It is saved at each, so that it can be
/// resumed.
class GameModeNewEndless : public GameModeBase {
public:
    static WaveEvents& Waves() { return PerEngine<Signals>(); }

    static int WaveCount() { return ChallengeChapter().EndLevelID - ChallengeChapter().StartLevelID + 1; }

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

    int WaveLevel() const { return ChallengeChapter().StartLevelID + Status->EndlessWave - 1; }
    /// Counts the next wave in, and looks up its boss.
    void UIInit();
    void NextWave();
    /// Waits out a pause between waves, and beyond it for as long as the tank lies dead.
    Routine Breathe();
    Routine LeaveWave();
    Routine AnnounceWave();
    void EndTransition();
    void Report(std::string_view state, int slider) const;

    /// From a wave's end until the next one's banner has gone.
    bool _isWaveStart = false;
    HeldFx _sliderFx;
    std::optional<WindowType> banner;
};

}  // namespace fendrake::Volleron
