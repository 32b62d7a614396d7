/*
 * Reports the pause with the level and its progress when the window is shown, then either resumes
 * the battle or hands over to UIManager to go home.
 */
#include "battle/screens/hud/pause_view.h"

#include "app/windows/ui_manager.h"
#include "battle/loadout/level_model.h"
#include "battle/screens/battle_reports.h"
#include "battle/screens/hud/ui_volleron.h"
#include "battle/screens/running_battle.h"
#include "engine/ui/slider.h"

namespace fendrake {

using namespace RunningBattle;

void UIVolleronPauseView::Describe(engine::Type<UIVolleronPauseView>& type) {
    type.Extends<UIWindow>().Action("Resume", &UIVolleronPauseView::Resume);
    type.Action("BackHome", &UIVolleronPauseView::BackHome);
}

void UIVolleronPauseView::OnShow() {
    if (IsOpen()) {
        const int level = IsChallenge() ? ChallengeLevel() : GetModel<LevelModel>().GetLevel();
        // Chosen by the same test as the level, so that the number and the progress in the report
        // belong to the same mode.
        const Volleron::GameMode bar = IsChallenge() ? Volleron::GameMode::NewEndLess : Volleron::GameMode::Level;
        LevelReport::OfBattle(level, "Pause", UIVolleron::Find()->Bar(bar).Value()).Send();
    }
}

void UIVolleronPauseView::Resume() {
    // The game resumes before the event goes out, so listeners that ask for its state find it
    // changed already.
    Game().GameResume();
    Close();
    Dispatch(GameEvent::VolleronPauseChanged);
}

void UIVolleronPauseView::BackHome() {
    UIManager::Instance()->OnBackHome(false);
}

}  // namespace fendrake
