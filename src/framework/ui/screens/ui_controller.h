#pragma once

#include "engine/reflect/action_event.h"
#include "framework/core/runtime/scene_singleton.h"
#include "framework/ui/screens/ui_pool.h"

namespace engine {
class Camera;
namespace ui {
class SceneEventSystem;
}
}  // namespace engine

namespace Zanvo {

/// Holds the pools of the framework's three layers of screens.
class UIController : public SceneSingleton<UIController> {
public:
    static void Describe(Type<UIController>& type);

    void Preload(std::string_view path);
    /// Into the pool of the layer of the template's screen.
    void Preload(Ref<SceneObject> prefab);
    /// Goes back on the dialogs if any are shown, else on the menus.
    void Back();
    bool BackTo(Ref<UIBehaviour> screen);
    Ref<UIBehaviour> Current() const;
    /// Empty for a layer without a pool.
    Ref<UIPool> PoolOf(UILayer layer) const;

    float DesignWidth() const { return designSize.x; }
    float DesignHeight() const { return designSize.y; }

    /// For the screens' own use.
    Ref<Camera> uiCamera;
    Ref<ui::SceneEventSystem> eventSystem;
    Ref<UIPool> menu;
    Ref<UIPool> dialog;
    Ref<UIPool> tip;
    /// The resolution that the screens are laid out for.
    Vec2 designSize{};
    ActionEvent<Ref<UIBehaviour>> onPreload;
    ActionEvent<Ref<UIBehaviour>> onShow;
    ActionEvent<Ref<UIBehaviour>> onHide;
};

}  // namespace Zanvo
