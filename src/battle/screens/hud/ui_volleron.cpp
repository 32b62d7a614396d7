/*
 * Runs the battle window from opening to closing. OnShow readies the shop's launch state, wakes
 * the battlefield, hooks the window to the battle's events and starts a battle in the mode that
 * GameMode holds, so that must be set beforehand. From then on events drive the countdown, the
 * notices and the score, while the back key switches between pause and play. OnClose puts the
 * battlefield to sleep, unhooks the events and brings the home screen back.
 */
#include "battle/screens/hud/ui_volleron.h"

#include "app/app_hooks.h"
#include "app/windows/ui_manager.h"
#include "battle/combatants/tank/tank_preview_scene.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/screens/buffs/boss_chest.h"
#include "battle/screens/buffs/slot_machine.h"
#include "battle/screens/hud/pause_view.h"
#include "battle/screens/hud/progress_displays.h"
#include "battle/screens/launch/battle_setup.h"
#include "battle/screens/running_battle.h"
#include "engine/platform/input.h"
#include "engine/routine/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "shop/table/game_controller.h"

namespace fendrake {
namespace {

using RunningBattle::Game;
using Volleron::GameModeBase;
using Volleron::GamePhase;

constexpr float kLastBallSeconds = 1;

/// The battle itself, or one of the notices that pass over it without stopping it.
bool IsFightShown(WindowType current) {
    using enum WindowType;
    return current == UIVolleron || current == UIVolleronLastBall || current == UIVolleronBossArise ||
           current == UIVolleronWaveStart;
}

}  // namespace

void UIVolleron::Describe(engine::Type<UIVolleron>& type) {
    type.Extends<UIWindow>().Field("displays", &UIVolleron::displays).Field("ScoreText", &UIVolleron::ScoreText);
    type.Field("CountAni", &UIVolleron::CountAni).Action("OnGamePause", &UIVolleron::OnGamePause);
    type.Field("slotMachine", &UIVolleron::slotMachine).Field("bossChest", &UIVolleron::bossChest);
    // A refresh may also come while no battle is set up. UpdateView drops it then, as display is
    // empty.
    type.Listen(GameEvent::RefreshProgressBar, "UpdateView", &UIVolleron::UpdateView);
    type.Listen(GameEvent::OpenLinkGame, "OpenLinkGame", &UIVolleron::OpenLinkGame);
}

Ref<UIVolleron> UIVolleron::Find() {
    return UIManager::Instance()->GetView(WindowType::UIVolleron).As<UIVolleron>();
}

void UIVolleron::OnShow() {
    GameController& shop = GameController::Ins();
    shop.LinkGameOpen = true;
    shop.LaunchElement = GetModel<GameModel>().GetMaxLevelElement();
    shop.LaunchElement->Props = shop.Props;
    OpenLinkGameStart();
    Volleron::TankPreviewScene::Ins()->SetActive(false);
}

void UIVolleron::OpenLinkGame(const Element& /*rider*/, Volleron::GameMode mode) {
    GameMode = mode;
}

void UIVolleron::CreateGameScene() {
    SceneInstance = Volleron::VolleronScene::Ins();
    SceneInstance->Owner().SetActive(true);
}

void UIVolleron::OpenLinkGameStart() {
    CreateGameScene();
    // Hooked up before the battle starts, so that a ready event raised during BattleSetup::Start
    // still brings up the countdown. OnClose takes the handlers off again; otherwise each new
    // opening would add them once more.
    GameModeBase::Events().OnGameReadyStart += {this, &UIVolleron::CountDown};
    if (GameMode == Volleron::GameMode::Level) {
        GameModeBase::Events().OnLastEnemySpawn += {this, &UIVolleron::LastBall};
    }
    BattleSetup::Start(GameMode);
    InitView();
}

void UIVolleron::InitView() {
    for (const auto& [mode, one] : displays) {
        one->Owner().SetActive(mode == GameMode);
    }
    // On opening, display is still empty up to this point, so a refresh raised while the battle is
    // starting changes nothing.
    display = displays.at(GameMode);
    display->InitView();
    ScoreText->SetText("0");
    ScoreText->Owner().Parent()->SetActive(!RunningBattle::IsChallenge());
}

void UIVolleron::UpdateView(bool isWin) {
    if (display) {
        ScoreText->SetText(std::to_string(RunningBattle::Status().Score()));
        display->UpdateView(isWin);
    }
}

// Reads the map rather than display, so a bar can still be asked for after OnClose has emptied
// display. The mode needs an entry whose Slider is set.
ui::Slider& UIVolleron::Bar(Volleron::GameMode mode) const {
    return *displays.at(mode)->Slider;
}

void UIVolleron::CountDown() {
    StartSingleRoutine("CountDown", RunCountDown());
}

Routine UIVolleron::RunCountDown() {
    CountAni->SetActive(true);
    co_await Seconds{static_cast<float>(Game().ReadyCountDown)};
    CountAni->SetActive(false);
    // The mode is checked first, so the level's data is consulted in level battles alone.
    if (GameMode == Volleron::GameMode::Level && Game().LevelData->IsBossLevel()) {
        UIManager::Instance()->ShowView(WindowType::UIVolleronBossArise);
    }
}

void UIVolleron::LastBall(int /*number*/, Volleron::EnemyBase& /*enemy*/) {
    UIManager::Instance()->ShowView(WindowType::UIVolleronLastBall);
    // The notice takes itself down after one second. OnClose closes it as well, since the battle
    // window may go before that second is up.
    Invoke([] { UIManager::Instance()->CloseView(WindowType::UIVolleronLastBall); }, kLastBallSeconds);
}

// A phase other than Gaming or Pause leaves the call without effect.
void UIVolleron::OnGamePause() {
    if (Game().GamePhase == GamePhase::Gaming) {
        Game().GamePause();
        UIManager::Instance()->ShowView(WindowType::UIVolleronPause);
    } else if (Game().GamePhase == GamePhase::Pause) {
        Game().GameResume();
    }
}

// While the tutorial points at something, the key is left alone, as the taps beside its target are.
void UIVolleron::Update() {
    if (!Input::WasBackPressed() || AppHooks::Current().isGuiding()) {
        return;
    }
    const WindowType above = UIManager::CurrentWindowType();
    // The pause view resumes through its own method. OnGamePause would not do here, as its Pause
    // branch resumes the battle but closes no window.
    if (above == WindowType::UIVolleronPause) {
        UIManager::Instance()->GetView(above).As<UIVolleronPauseView>()->Resume();
    } else if (Game().GamePhase == GamePhase::Gaming && IsFightShown(above)) {
        OnGamePause();
    }
}

void UIVolleron::OnClose() {
    using enum WindowType;
    UIManager& windows = *UIManager::Instance();
    if (SceneInstance) {
        SceneInstance->Owner().SetActive(false);
        SceneInstance = {};
    }
    // The notices are windows of their own, so one that is still up when the battle ends would
    // otherwise stay over the home screen.
    for (const WindowType notice : {UIVolleronLastBall, UIVolleronBossArise, UIVolleronWaveStart}) {
        windows.CloseView(notice);
    }
    windows.ShowTable();
    windows.ShowView(Main);

    GameModeBase::Events().OnGameReadyStart.RemoveAll(*this);
    GameModeBase::Events().OnLastEnemySpawn.RemoveAll(*this);
    GameController::Ins().LinkGameOpen = false;
    CountAni->SetActive(false);
    slotMachine->Owner().SetActive(false);
    bossChest->Owner().SetActive(false);
    display = {};
    Volleron::TankPreviewScene::Ins()->SetActive(true);
}

void UIVolleron::OnDisable() {
    UIWindow::OnDisable();
    // The time scale outlasts this window, so a speed set during the battle would otherwise carry
    // over to whatever is shown next.
    Time::SetScale(1);
}

}  // namespace fendrake
