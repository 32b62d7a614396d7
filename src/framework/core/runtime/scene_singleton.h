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

/// The base of a component of which one is reachable from anywhere: `class Board : public SceneSingleton<Board>`.
/// A subclass that overrides OnCreate or OnDestroy calls the one here.
template <class T>
class SceneSingleton : public Component {
public:
    /// Found or made on first use. Once any T has been destroyed this is empty until another is created, so that code
    /// that runs during shutdown cannot bring it back.
    static Ref<T> Ins() {
        Registration& registration = PerEngine<Registration>();
        if (!registration.instance && !registration.isAppQuiting) {
            registration.instance = FindOrCreateService<T>();
        }
        return registration.instance;
    }

    void OnCreate() override {
        Owner().KeepAcrossScenes();
        Registration& registration = PerEngine<Registration>();
        registration.isAppQuiting = false;
        if (!registration.instance) {
            registration.instance = static_cast<T*>(this);
        }
    }

    void OnDestroy() override { PerEngine<Registration>() = {.isAppQuiting = true}; }

private:
    struct Registration {
        Ref<T> instance;
        bool isAppQuiting = false;
    };
};

/// Keeps its object across scene loads.
class DontDestroy : public Component {
    void Start() override { Owner().KeepAcrossScenes(); }
};

}  // namespace Zanvo
