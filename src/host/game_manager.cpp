/*
 * Carries the game from loading to play and decides when progress is saved. StartGame loads the
 * save and the main scene side by side, then sets the initialized flag that the other callbacks
 * wait for. From then on Update ticks the singletons and saves at intervals, while pausing and
 * quitting save at once.
 */
#include "host/game_manager.h"

#include "app/app_hooks.h"
#include "app/config/language_choice.h"
#include "app/save/game_save.h"
#include "app/time/time_manager.h"
#include "app/windows/loading_screen.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/routine/time.h"
#include "engine/scene/scene.h"
#include "framework/data/debug/debugger.h"
#include "services/analytics/analysis_manager.h"

namespace fendrake {
namespace {

constexpr float kAutosaveSeconds = 5;
constexpr float kSceneReady = 0.9f;

}  // namespace

void GameManager::Describe(Type<GameManager>& type) {
    type.Extends<GameBehaviour>().Field("preLoadObjs", &GameManager::preLoadObjs);
    type.Field("IsAutoMerge", &GameManager::IsAutoMerge);
}

void GameManager::OnCreate() {
    GameBehaviour::OnCreate();
    // The developers' panel starts over by loading the start scene, which brings a host of its own.
    if (const Ref<GameManager> earlier = std::exchange(PerEngine<Ref<GameManager>>(), this)) {
        DestroyNow(earlier->Owner());
    }
    AppHooks::Current().routineHost = this;
    GameSetting::Current().IsAutoMerge = IsAutoMerge;
    Zanvo::AnalysisManager::Instance();
    savePath = Platform::Current().dataFolder / "SaveData";
    LanguageChoice::LanguageInit();
}

void GameManager::Initialize() {
    Log::SetEnabled(Platform::Current().debug);
    Platform::Current().screenNeverSleeps = true;
    // Has to come before the main scene is activated, or this host would go with the start scene.
    // The objects made below are its children and stay with it.
    Owner().KeepAcrossScenes();
    for (const Ref<SceneObject>& original : preLoadObjs) {
        Instantiate(*original, Owner());
    }
    if (Platform::Current().debug) {
        SceneObject::Create("Debugger", Owner())->AddComponent<Zanvo::Debugger>();
    }
}

Routine GameManager::StartGame() {
    const Ref<ILoadingView> loading = Scene::FindComponent<ILoadingView>();
    loading->StartLoading();
    Initialize();
    loading->SetProgress(0.1f);

    const RoutineHandle loadData = StartRoutine(LoadData());
    const std::shared_ptr<SceneLoad> main = Scene::LoadAsync("Main");
    // Holds the scene back once it is loaded, so that it cannot start before the save has been
    // read.
    main->allowActivation = false;
    loading->SetProgress(kSceneReady);
    // The lambda refers to locals of this coroutine, which live on in its frame across the wait.
    co_await Until([&] { return main->progress >= kSceneReady && !loadData.IsRunning(); });

    main->allowActivation = true;
    co_await Until([&] { return main->isDone; });
    loading->SetProgress(1);
    // Set only when both the save and the scene are in place. Until then nothing is ticked or
    // saved, so a half-loaded state cannot overwrite the player's progress.
    initialized = true;
    loading->StopLoading();

    co_await Seconds{0.1f};
    Dispatch(ApplicationEvent::OnGameStart);
    if (GameSetting::Current().openStory && !AppHooks::Current().isStartGuideFinished()) {
        loading->StartStory();
    } else {
        loading->PlayBGM();
    }
}

Routine GameManager::LoadData() {
    co_await GameSave::Instance().LoadData();
    Zanvo::AnalysisManager::Instance().Event("GameLaunch", {"LocalTime", TimeManager::Now()});
}

void GameManager::Update() {
    if (!initialized) {
        return;
    }
    SingletonManager::Instance().Update(Time::Delta());
    timer += Time::Delta();
    // The timer goes on during a battle, and only the save is held back. If a battle opens at 3
    // seconds and lasts 60, the save follows on the first update after it closes.
    if (timer > kAutosaveSeconds && !AppHooks::Current().isBattleOpen()) {
        GameSave::Instance().SaveDataAsync();
        timer = 0;
    }
}

void GameManager::OnPlatformPause(bool pausing) {
    if (initialized) {
        Guarded([&] { Dispatch(ApplicationEvent::OnAppPause, pausing); });
        if (pausing) {
            // Saves after the listeners have run, so their changes are included, and does not use
            // the autosave's asynchronous call, since the process may be stopped soon after.
            GameSave::Instance().SaveData();
        }
    }
}

void GameManager::OnPlatformQuit() {
    if (initialized) {
        Guarded([] { Dispatch(ApplicationEvent::OnAppQuit); });
        GameSave::Instance().SaveData();
    }
}

}  // namespace fendrake
