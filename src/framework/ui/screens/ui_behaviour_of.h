#pragma once

#include "engine/assets/resources.h"
#include "framework/ui/screens/ui_controller.h"

namespace Zanvo {

/// A screen of which one is reachable from anywhere: `class ShopScreen : public UIBehaviourOf<ShopScreen>`.
template <class T>
class UIBehaviourOf : public UIBehaviour {
public:
    /// The first that came alive, else one in the scene, else one preloaded from the template named after T. Once any
    /// T has been destroyed this is empty until another comes alive.
    static Ref<T> Ins() {
        Registration& registration = PerEngine<Registration>();
        if (registration.isAppQuiting || registration.instance) {
            return registration.instance;
        }
        if ((registration.instance = Scene::FindComponent<T>())) {
            return registration.instance;
        }
        if (const Ref<SceneObject> prefab = Resources::Load<SceneObject>(ClassOf<T>().name)) {
            UIController::Ins()->Preload(prefab);
        }
        return registration.instance;
    }

protected:
    void OnCreate() override {
        UIBehaviour::OnCreate();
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

}  // namespace Zanvo
