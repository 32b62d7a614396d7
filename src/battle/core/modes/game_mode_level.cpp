/*
 * Plays a single level: an optional buff choice, the countdown, and a win as soon as the field is
 * cleared.
 */
#include "battle/core/modes/game_mode_level.h"

#include "app/app_hooks.h"
#include "app/events/events.h"
#include "app/events/task_event.h"
#include "battle/core/battle_hooks.h"
#include "battle/loadout/level_model.h"

namespace fendrake::Volleron {

void GameModeLevel::GameStart() {
    const BattleHooks& hooks = BattleHooks::Current();
    // Without a choice the completion handler is called directly, so both paths count the play and
    // start the countdown in the base class.
    if (AppHooks::Current().isGuiding() || !hooks.isRewardedVideoReady()) {
        BuffSelectorComplete({});
        return;
    }
    GamePhase = GamePhase::BuffSelect;
    LevelData->IsBossLevel() ? hooks.openBossBuffSelector(0)
                             : hooks.openBuffSelector(&BuffSetting::Ins()->LevelBuffPool, 0);
}

void GameModeLevel::GameWin() {
    GameModeBase::GameWin();
    OnLevelComplete()(1);
    Dispatch(GameEvent::RefreshProgressBar, true);
    // Has to precede `AddLevel`, so that the task hears of the level just won.
    Dispatch(TaskEvent::NormalModeLevel, GetModel<LevelModel>().GetLevel());
    GetModel<LevelModel>().AddLevel();
    ShowWinWindow();
}

void GameModeLevel::GameFail() {
    GameModeBase::GameFail();
    ShowFailWindow(WindowType::UIVolleronLevelFail);
}

}  // namespace fendrake::Volleron
