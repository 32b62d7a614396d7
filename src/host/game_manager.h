#pragma once

#include "app/scene/game_behaviour.h"

namespace fendrake {

/// Takes the game from the start scene through loading into the main scene, then ticks its rules and keeps it saved.
class GameManager : public GameBehaviour {
public:
    static void Describe(Type<GameManager>& type);
    static Ref<GameManager> Instance() { return PerEngine<Ref<GameManager>>(); }

    /// From the moment the main scene is in place.
    bool isInitialized() const { return initialized; }

    std::vector<Ref<SceneObject>> preLoadObjs;
    bool IsAutoMerge = false;
    /// Where a save in a file would go; the game saves to the preferences.
    std::filesystem::path savePath;

private:
    void OnCreate() override;
    void Start() override { StartRoutine(StartGame()); }
    void Update() override;
    void OnPlatformPause(bool pausing) override;
    void OnPlatformQuit() override;

    Routine StartGame();
    void Initialize();
    /// Loads the save and starts the rules, then reports the launch.
    static Routine LoadData();

    bool initialized = false;
    /// Since the last autosave.
    float timer = 0;
};

}  // namespace fendrake
