#pragma once

#include "app/windows/ui_window.h"
#include "battle/core/game_enums.h"
#include "engine/core/ordered_map.h"
#include "engine/ui/forward.h"

namespace fendrake {

class Element;
class ProgressDisplay;

namespace Volleron {
class EnemyBase;
class UIBossBuffSelector;
class UIBuffSelector;
class VolleronScene;
}  // namespace Volleron

/// The window over the battlefield. Opening it starts a battle, and closing it ends that.
class UIVolleron : public UIWindow {
public:
    static void Describe(engine::Type<UIVolleron>& type);
    /// Made with the main scene.
    static Ref<UIVolleron> Find();

    void OnShow() override;
    void OnClose() override;

    void UpdateView(bool isWin);
    /// The progress bar of that mode.
    ui::Slider& Bar(Volleron::GameMode mode) const;

    /// Of the battle to start.
    Volleron::GameMode GameMode = Volleron::GameMode::Level;
    Ref<Volleron::UIBuffSelector> slotMachine;
    Ref<Volleron::UIBossBuffSelector> bossChest;

private:
    void OnDisable() override;
    /// The back key pauses a running battle, and goes on with a paused one.
    void Update() override;

    void OpenLinkGame(const Element& rider, Volleron::GameMode mode);
    void OpenLinkGameStart();
    /// Wakes the battlefield.
    void CreateGameScene();
    void InitView();
    void CountDown();
    Routine RunCountDown();
    void LastBall(int number, Volleron::EnemyBase& enemy);
    void OnGamePause();

    OrderedMap<Volleron::GameMode, Ref<ProgressDisplay>> displays;
    Ref<Volleron::VolleronScene> SceneInstance;
    Ref<ui::Text> ScoreText;
    Ref<SceneObject> CountAni;
    /// That of the running battle, once it has been set up.
    Ref<ProgressDisplay> display;
};

}  // namespace fendrake
