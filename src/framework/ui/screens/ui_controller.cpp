/*
 * Routes calls on screens to the pool of one of three layers. Preload finds the pool from the
 * layer set on the template's screen; Back, BackTo and Current ask the dialogs before the menus,
 * so an open dialog is dealt with first. The tips take no part in going back.
 */
#include "framework/ui/screens/ui_controller.h"

#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace Zanvo {

void UIController::Describe(Type<UIController>& type) {
    type.Extends<Component>().Field("uiCamera", &UIController::uiCamera);
    type.Field("eventSystem", &UIController::eventSystem);
    type.Field("menu", &UIController::menu);
    type.Field("dialog", &UIController::dialog).Field("tip", &UIController::tip);
    type.Field("designSize", &UIController::designSize).Field("onPreload", &UIController::onPreload);
    type.Field("onShow", &UIController::onShow).Field("onHide", &UIController::onHide);
}

void UIController::Preload(std::string_view path) {
    Preload(UIPool::Load(path));
}

void UIController::Preload(Ref<SceneObject> prefab) {
    const Ref<UIBehaviour> screen = prefab ? prefab->GetComponent<UIBehaviour>() : nullptr;
    // An empty template, one without a UIBehaviour, or one whose layer has no pool is ignored.
    if (const Ref<UIPool> pool = screen ? PoolOf(screen->layer) : nullptr) {
        pool->Preload(prefab);
    }
}

void UIController::Back() {
    if (dialog && dialog->ShowCount() > 0) {
        dialog->Back();
    } else if (menu && menu->ShowCount() > 0) {
        menu->Back();
    }
}

bool UIController::BackTo(Ref<UIBehaviour> screen) {
    // The menus are tried only when the dialog pool is absent or returns false.
    return (dialog && dialog->BackTo(screen)) || (menu && menu->BackTo(screen));
}

Ref<UIBehaviour> UIController::Current() const {
    for (const Ref<UIPool>& pool : {dialog, menu}) {
        if (pool && pool->ShowCount() > 0) {
            return pool->current;
        }
    }
    // The tip counts only when neither other pool shows a screen.
    return tip ? tip->current : nullptr;
}

Ref<UIPool> UIController::PoolOf(UILayer layer) const {
    switch (layer) {
        case UILayer::Menu:
            return menu;
        case UILayer::Dialog:
            return dialog;
        case UILayer::Tip:
            return tip;
    }
    // Reached by a number that is no named layer, such as 2.
    return {};
}

}  // namespace Zanvo
