/*
 * Ties a component's event listening to its life cycle, and gives it shortcuts to pooled copies,
 * assets and named routines. Creation or enabling starts the listening; disabling, pooling or
 * destruction ends it, depending on ListenEventOnlyActive.
 */
#include "app/scene/game_behaviour.h"

#include "app/scene/pool_spawn_manager.h"
#include "app/scene/resources_manager.h"

namespace fendrake {
namespace {

Routine CallLater(Action action, float delay) {
    // A negative delay counts as 0.
    co_await Seconds{std::max(delay, 0.0f)};
    action();
}

}  // namespace

void GameBehaviour::RegisterEvent() {
    // Those that listen only while enabled are left to OnEnable.
    if (!ListenEventOnlyActive()) {
        evnetListener.Register();
    }
}

void GameBehaviour::OnDisable() {
    // The others go on hearing events while disabled, until they are pooled or destroyed.
    if (ListenEventOnlyActive()) {
        DeRegisterEvent();
    }
}

Ref<SceneObject> GameBehaviour::Spawn(Ref<SceneObject> original, Ref<SceneObject> parent) {
    return PoolSpawnManager::Instance().Spawn(original, parent);
}

Ref<SceneObject> GameBehaviour::Spawn(std::string_view path, Ref<SceneObject> parent) {
    return Spawn(LoadAsset(path), parent);
}

void GameBehaviour::DeSpawn(Ref<SceneObject> copy) {
    PoolSpawnManager::Instance().DeSpawn(copy);
}

Ref<SceneObject> GameBehaviour::LoadAsset(std::string_view path) {
    return ResourcesManager::LoadAsset<SceneObject>(path);
}

RoutineHandle GameBehaviour::DoAction(Action action, float delay) {
    return StartRoutine(CallLater(std::move(action), delay));
}

RoutineHandle GameBehaviour::StartSingleRoutine(std::string_view name, Routine routine) {
    // A name used for the first time gets an empty handle here, and Stop is called on that as
    // well. Stopping comes before starting, so two routines of one name do not overlap.
    RoutineHandle& running = corDic[std::string(name)];
    running.Stop();
    return running = StartRoutine(std::move(routine));
}

}  // namespace fendrake
