#pragma once

#include "battle/core/modes/game_mode_base.h"

namespace fendrake::Volleron {

/// One numbered level. Winning it moves the player on to the next.
class GameModeLevel : public GameModeBase {
public:
    static Multicast<int>& OnLevelComplete() { return PerEngine<Signals>().onLevelComplete; }

    void GameStart() override;

private:
    struct Signals {
        Multicast<int> onLevelComplete;
    };

    void OnFieldCleared() override { FinishWithWin(); }
    void BuffSelectorComplete(Ref<BuffDataSetting> /*buff*/) override { GameModeBase::GameStart(); }
    void GameWin() override;
    void GameFail() override;
};

}  // namespace fendrake::Volleron
