#pragma once

#include "app/events/events.h"
#include "app/events/evnet_listener.h"
#include "app/model/model.h"
#include "engine/scene/scene_object.h"

namespace fendrake {

/// Hears when its object goes back to a PoolSpawnManager pool.
class IDespawnHandler {
public:
    virtual void OnDespawn() = 0;

protected:
    ~IDespawnHandler() = default;
};

/// The base of the game's components. It listens to the events that its description names from its creation until it
/// is destroyed or pooled. An override of one of its hooks calls this class's first.
class GameBehaviour : public Component, public IDespawnHandler {
public:
    /// When true, it listens only while it is enabled.
    virtual bool ListenEventOnlyActive() const { return false; }
    void RegisterEvent();
    void DeRegisterEvent() { evnetListener.DeRegister(); }
    void AddListener(EventKey key, Method method) { EventManager::Instance().AddListener(key, *this, method); }
    void RemoveListener(EventKey key, Method method) { EventManager::Instance().RemoveListenner(key, *this, method); }

    /// A pooled copy; empty without a template.
    static Ref<SceneObject> Spawn(Ref<SceneObject> original, Ref<SceneObject> parent = {});
    static Ref<SceneObject> Spawn(std::string_view path, Ref<SceneObject> parent = {});
    template <class T>
    static Ref<T> Spawn(Ref<SceneObject> original, Ref<SceneObject> parent = {}) {
        const Ref<SceneObject> copy = Spawn(original, parent);
        return copy ? copy->GetComponent<T>() : Ref<T>();
    }
    static void DeSpawn(Ref<SceneObject> copy);
    static Ref<SceneObject> LoadAsset(std::string_view path);

    /// After `delay` seconds of scaled time, or on the next frame.
    RoutineHandle DoAction(Action action, float delay = 0);
    /// Stops the routine that was last started under that name.
    RoutineHandle StartSingleRoutine(std::string_view name, Routine routine);

    void OnCreate() override { RegisterEvent(); }
    void OnEnable() override { evnetListener.Register(); }
    void OnDisable() override;
    void OnDestroy() override { DeRegisterEvent(); }
    void OnDespawn() override { DeRegisterEvent(); }

private:
    EvnetListener evnetListener{*this};
    StringMap<RoutineHandle> corDic;
};

}  // namespace fendrake
