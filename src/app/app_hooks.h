#pragma once

#include "app/app.h"
#include "engine/core/delegate.h"
#include "engine/core/per_engine.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace fendrake {

/// What the application layer needs of the layers above it. The host fills these in; an empty one does nothing.
struct AppHooks {
    static AppHooks& Current() { return PerEngine<AppHooks>(); }

    /// Runs the routines of objects that have no place in the scene.
    Ref<Component> routineHost;

    /// While true, nothing is saved.
    Delegate<bool()> isGuiding;
    Delegate<bool()> isStartGuideFinished;
    /// While true, the autosave waits.
    Delegate<bool()> isBattleOpen;
    /// Between the controllers' Init and Start.
    Action preLoadBattle;
    /// Once a stored game has been read, before anything uses it: brings what the tables lack into range. True when it
    /// changed anything.
    Delegate<bool()> mendLoadedGame;

    /// An analytics event with one pair.
    Delegate<void(std::string_view event, std::string_view key, std::string_view value)> sendAnalytics;
    Delegate<void(const std::exception&)> reportCrash;

    /// Given the guide's canvas, when the tutorial is switched on.
    Delegate<void(SceneObject& guideRoot)> createGuideView;
    /// Right after the main window first opens: offers a battle to resume, then the offline income.
    Multicast<> onHomeOpened;
    /// On the way home, before and after the event that the battle has closed.
    Multicast<> onLeavingBattle;
    Multicast<> onBattleLeft;
};

/// The start-up switches, which the developers' panel can change.
struct GameSetting {
    static GameSetting& Current() { return PerEngine<GameSetting>(); }

    bool openGuide = true;
    bool openStory = false;
    /// Set with the start scene: the shop merges by itself.
    bool IsAutoMerge = false;
};

}  // namespace fendrake
