/*
 * Carries the player from the home screen, or from a window over it, into a battle. Each route
 * closes the home screen and its table, opens the battle with its mode already set, then tells the
 * listeners and changes the music. LaunchFromHome goes on just when the home screen is the current
 * window, while the other two routes do not look.
 */
#include "battle/screens/launch/game_start_manager.h"

#include "app/audio/audio_manager.h"
#include "app/windows/ui_manager.h"
#include "battle/loadout/level_model.h"
#include "battle/screens/battle_reports.h"
#include "battle/screens/hud/ui_volleron.h"
#include "shop/table/game_controller.h"

namespace fendrake {
namespace {

using Volleron::GameMode;

void ReportStart(GameMode mode) {
    LevelReport{.level = GetModel<LevelModel>().GetLevel(), .mode = mode, .state = "Start"}.Send();
}

/// The battle begins as its window opens, so the window must know the mode by then.
void OpenBattle(GameMode mode, WindowType window = WindowType::UIVolleron, std::string_view child = {}) {
    // For another window, or when no battle window is found, the stored mode stays as it was.
    if (const Ref<UIVolleron> hud = UIVolleron::Find(); hud && window == WindowType::UIVolleron) {
        hud->GameMode = mode;
    }
    UIManager::Instance()->ShowView(window, child);
}

void CloseHome() {
    UIManager::Instance()->CloseView(WindowType::Main);
    UIManager::Instance()->CloseTable();
}

void AnnounceLaunch(GameMode mode) {
    const GameModel& game = GetModel<GameModel>();
    // UIVolleron::OnShow sets this element itself, so the fallback matters for a launch into some
    // other window.
    if (std::shared_ptr<Element>& launched = GameController::Ins().LaunchElement; !launched) {
        launched = game.GetMaxLevelElement();
    }
    const std::shared_ptr<Element> rider = game.GetElementByLevel(game.NowTankLevel);
    // UIVolleron stores this mode too, but by then its battle has begun, so the event cannot
    // replace the assignment in OpenBattle.
    Dispatch(GameEvent::OpenLinkGame, *rider, mode);
    Dispatch(GameEvent::GameMessageClose);
    AudioManager::PlayBGM(AudioManager::BGM::Frght);
}

}  // namespace

void GameStartManager::LaunchFromHome(GameMode mode, WindowType window, std::string_view child) {
    ReportStart(mode);
    if (UIManager::CurrentWindowType() == WindowType::Main) {
        CloseHome();
        OpenBattle(mode, window, child);
        AnnounceLaunch(mode);
    }
}

void GameStartManager::EndlessGame() {
    GetModel<LevelModel>().SubCount();
    ReportStart(GameMode::Endless);
    CloseHome();
    OpenBattle(GameMode::Endless);
    AnnounceLaunch(GameMode::Endless);
}

void GameStartManager::ChallengeGame(UIWindow& nowWindow) {
    // In this order the home screen never becomes the current window, which could start a lesson.
    OpenBattle(GameMode::NewEndLess);
    UIManager::Instance()->CloseView(nowWindow);
    CloseHome();
    AnnounceLaunch(GameMode::NewEndLess);
}

}  // namespace fendrake
