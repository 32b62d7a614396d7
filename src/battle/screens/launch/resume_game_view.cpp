/*
 * Decides at start-up whether to offer an interrupted challenge again, and carries out the
 * player's answer: play it, or clear the stored record.
 */
#include "battle/screens/launch/resume_game_view.h"

#include "app/windows/ui_manager.h"
#include "battle/core/battle_hooks.h"
#include "battle/loadout/level_model.h"
#include "battle/screens/launch/game_start_manager.h"

namespace fendrake {

void ResumeGameView::Describe(engine::Type<ResumeGameView>& type) {
    type.Extends<UIWindow>().Action("PlayGame", &ResumeGameView::PlayGame);
    type.Action("CancelGame", &ResumeGameView::CancelGame);
}

void ResumeGameView::OfferIfInterrupted() {
    LevelModel& progress = GetModel<LevelModel>();
    if (!Volleron::BattleHooks::Current().isMergeGuideFinished()) {
        progress.InitResume();
    } else if (progress.ResumeGame.IsResume) {
        UIManager::Instance()->ShowView(WindowType::ResumeGame);
    }
}

void ResumeGameView::PlayGame() {
    // ChallengeGame closes this window itself once the battle's window is open, so there is no
    // Close here.
    GameStartManager::Instance().ChallengeGame(*this);
}

void ResumeGameView::CancelGame() {
    // With the record left in place, the same offer would come back at the next start-up.
    GetModel<LevelModel>().InitResume();
    Close();
}

}  // namespace fendrake
