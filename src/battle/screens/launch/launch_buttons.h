#pragma once

#include "app/windows/view.h"
#include "app/windows/window_type.h"
#include "battle/core/game_enums.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// Makes its object's button start a battle, and shows the next level with the cannon that it calls for.
class OpenLinkGame : public View {
public:
    static void Describe(engine::Type<OpenLinkGame>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowLevel();
    void Launch();

    WindowType Type = WindowType::UIVolleron;
    Volleron::GameMode GameMode = Volleron::GameMode::Level;
    /// The window's tab.
    std::string arg;
    /// Both or neither.
    Ref<ui::Text> Mes;
    Ref<ui::Text> LvCannon;
};

/// Makes its object's button open the challenge's chapters, and greys it until the player has come that far.
class OpenChangeGame : public View {
public:
    static bool IsUnlocked();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OpenChapters();
};

/// Holds the buttons of the two modes.
class ModeSelect : public View {
public:
    static void Describe(Type<ModeSelect>& type);

    /// The buttons show both modes as the template has them, so there is nothing to bring up to date.
    void UpdateMode() {}

    Ref<SceneObject> LevelMode;
    Ref<SceneObject> ChallengeMode;
};

}  // namespace fendrake
