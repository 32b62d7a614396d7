#pragma once

#include "engine/core/per_engine.h"
#include "engine/scene/scene.h"
#include "framework/framework.h"

namespace Zanvo {

/// The first active T of the scene, or else a new one on a hidden object that outlasts scene loads.
template <class T>
Ref<T> FindOrCreateService() {
    if (const Ref<T> found = Scene::FindComponent<T>()) {
        return found;
    }
    const Ref<SceneObject> object = SceneObject::Create(ClassOf<T>().name);
    object->hideFlags = HideFlags::HideAndDontSave;
    object->KeepAcrossScenes();
    return object->AddComponent<T>();
}

/// Which T answers a singleton's `Ins()`: the first to come alive, until any T is destroyed, after which none does
/// until another comes alive.
template <class T>
struct SingleInstance {
    Ref<T> instance;
    bool isAppQuiting = false;

    static SingleInstance& Get() { return PerEngine<SingleInstance>(); }

    /// For OnCreate.
    static void Claim(T& created) {
        SingleInstance& single = Get();
        single.isAppQuiting = false;
        if (!single.instance) {
            single.instance = &created;
        }
    }

    /// For OnDestroy.
    static void Forget() { Get() = {.isAppQuiting = true}; }
};

/// The base of a component of which one is reachable from anywhere: `class Board : public SceneSingleton<Board>`.
/// A subclass that overrides OnCreate or OnDestroy calls the one here.
template <class T>
class SceneSingleton : public Component {
public:
    /// Found or made on first use. Once any T has been destroyed this is empty until another is created, so that code
    /// that runs during shutdown cannot bring it back.
    static Ref<T> Ins() {
        SingleInstance<T>& single = SingleInstance<T>::Get();
        if (!single.instance && !single.isAppQuiting) {
            single.instance = FindOrCreateService<T>();
        }
        return single.instance;
    }

    void OnCreate() override {
        Owner().KeepAcrossScenes();
        SingleInstance<T>::Claim(static_cast<T&>(*this));
    }

    void OnDestroy() override { SingleInstance<T>::Forget(); }
};

/// Keeps its object across scene loads.
class DontDestroy : public Component {
    void Start() override { Owner().KeepAcrossScenes(); }
};

}  // namespace Zanvo
