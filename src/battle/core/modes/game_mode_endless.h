#pragma once

#include "battle/core/modes/game_mode_base.h"

namespace fendrake::Volleron {

/// Each with the number of the wave.
struct WaveEvents {
    Multicast<int> OnEndlessWaveStart;
    Multicast<int> OnEndlessWaveComplete;
};

/// Waves without end. Each pays diamonds, and every third offers a buff.
class GameModeEndless : public GameModeBase {
public:
    static WaveEvents& Waves() { return PerEngine<Signals>(); }

    void GameStart() override { StartRoutine(OpenWithABuff()); }

private:
    struct Signals : WaveEvents {};

    void OnFieldCleared() override;
    void BuffSelectorComplete(Ref<BuffDataSetting> buff) override;
    void OnReadyComplete() override { NextWave(); }
    void GameWin() override;
    void GameFail() override;

    Routine OpenWithABuff();
    void OfferBuff();
    void NextWave();
    void GetReward();
};

}  // namespace fendrake::Volleron
