#pragma once

#include "engine/assets/resources.h"
#include "framework/core/runtime/scene_singleton.h"
#include "framework/ui/screens/ui_controller.h"

namespace Zanvo {

/// A screen of which one is reachable from anywhere: `class ShopScreen : public UIBehaviourOf<ShopScreen>`.
template <class T>
class UIBehaviourOf : public UIBehaviour {
public:
    /// The first that came alive, else one in the scene, else one preloaded from the template named after T. Once any
    /// T has been destroyed this is empty until another comes alive.
    static Ref<T> Ins() {
        SingleInstance<T>& single = SingleInstance<T>::Get();
        if (single.isAppQuiting || single.instance) {
            return single.instance;
        }
        if ((single.instance = Scene::FindComponent<T>())) {
            return single.instance;
        }
        if (const Ref<SceneObject> prefab = Resources::Load<SceneObject>(ClassOf<T>().name)) {
            UIController::Ins()->Preload(prefab);
        }
        return single.instance;
    }

protected:
    void OnCreate() override {
        UIBehaviour::OnCreate();
        SingleInstance<T>::Claim(static_cast<T&>(*this));
    }

    void OnDestroy() override { SingleInstance<T>::Forget(); }
};

}  // namespace Zanvo
