/*
 * Connects a window to the UIManager, which does the showing and closing, and keeps the canvases
 * inside a window stacked relative to it. SortLayer places the window's own canvas first, then has
 * a CanvasOrderComponent on each nested one add its remembered offset to the window's order, and
 * finally tells the effects.
 */
#include "app/windows/ui_window.h"

#include "app/scene/identity_manager.h"
#include "app/windows/ui_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace fendrake {

void UIWindow::Describe(engine::Type<UIWindow>& type) {
    type.Extends<View>().Field("close", &UIWindow::close).Field("mask", &UIWindow::mask);
    type.Field("isShowTopBar", &UIWindow::isShowTopBar)
        .Action("Close", &UIWindow::Close)
        .Action("Show", &UIWindow::Show);
}

void UIWindow::Init() {
    if (close) {
        close->onClick += {this, &UIWindow::Close};
        close->Owner().AddComponent<ViewIdentity>()->identity = {false, "WindowType", EnumName(Type), "closeBtn"};
    }
    RegisterEvent();
}

void UIWindow::Show() {
    UIManager::Instance()->ShowView(*this);
}

void UIWindow::Close() {
    UIManager::Instance()->CloseView(this);
}

void UIWindow::SortLayer() {
    const int layer = UIManager::Instance()->UIRoot->sortingLayer;
    const Ref<ui::Canvas> own = AddCanvas(Owner(), layer, sortingOrder);
    for (const Ref<ui::Canvas>& nested : GetComponentsInChildren<ui::Canvas>(Search::IncludeInactive)) {
        // The window's own canvas already holds sortingOrder; adding it again would turn 100 into
        // 200.
        if (nested == own) {
            continue;
        }
        // The designed order is stored on the first sort alone, because sortingOrder is
        // overwritten below. A canvas designed at 3 gets 103 in a window at 100, and 203 once that
        // moves to 200.
        if (!nested->GetComponent<CanvasOrderComponent>()) {
            nested->Owner().AddComponent<CanvasOrderComponent>()->localOrder = nested->sortingOrder;
            AddCanvas(nested->Owner(), layer, nested->sortingOrder);
        }
        nested->GetComponent<CanvasOrderComponent>()->SetOrder(sortingOrder);
    }
    for (const Ref<IWindowEffect>& effect : GetComponentsInChildren<IWindowEffect>(Search::IncludeInactive)) {
        effect->OnWindowSorted(layer);
    }
}

void CanvasOrderComponent::Describe(Type<CanvasOrderComponent>& type) {
    type.Extends<Component>().Field("localOrder", &CanvasOrderComponent::localOrder);
}

void CanvasOrderComponent::SetOrder(int order) {
    GetComponent<ui::Canvas>()->sortingOrder = order + localOrder;
}

}  // namespace fendrake
