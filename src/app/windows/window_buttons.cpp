/*
 * Moves between windows by button, through the UIManager: the top bar, buttons that open a window
 * and buttons that go back. When the current window changes, the bar shows or hides itself, moves
 * just above that window, and registers the button that leaves it under "CloseBtn".
 */
#include "app/windows/window_buttons.h"

#include "app/scene/identity_manager.h"
#include "app/windows/ui_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace fendrake {

void TopBarView::Describe(Type<TopBarView>& type) {
    type.Extends<GameBehaviour>().Field("canvas", &TopBarView::canvas).Field("root", &TopBarView::root);
    type.Field("closeBtn", &TopBarView::closeBtn).Action("Back", &TopBarView::Back);
    type.Listen(UIEvent::OnCurrentUIChange, "UpdateState", &TopBarView::UpdateState, std::numeric_limits<int>::max());
}

void TopBarView::OnCreate() {
    GameBehaviour::OnCreate();
    root->SetActive(false);
}

void TopBarView::UpdateState(const UIWindow& window) {
    if (!canvas) {
        return;
    }
    root->SetActive(window.isShowTopBar);
    if (window.isShowTopBar) {
        // Follows the window's order on each change: 100 gives 101.
        canvas->sortingOrder = window.sortingOrder + 1;
        IdentityManager::Instance().ReigsterIdentity("CloseBtn", closeBtn);
    } else if (window.close) {
        IdentityManager::Instance().ReigsterIdentity("CloseBtn", window.close->Owner());
    }
}

void TopBarView::Back() {
    UIManager::Instance()->Back();
}

void WindowOpenBtn::Describe(Type<WindowOpenBtn>& description) {
    description.Extends<View>().Field("type", &WindowOpenBtn::type).Field("arg", &WindowOpenBtn::arg);
    description.Field("IsClose", &WindowOpenBtn::IsClose);
}

void WindowOpenBtn::OnCreate() {
    View::OnCreate();
    Owner().GetOrAddComponent<ui::Button>()->onClick += {this, &WindowOpenBtn::OnClick};
}

void WindowOpenBtn::OnClick() {
    UIManager& manager = *UIManager::Instance();
    if (type == WindowType::UIVolleron) {
        manager.CloseView(WindowType::Main);
        manager.CloseTable();
    }
    // Has to come before ShowView, or Back could act on the window just opened.
    if (IsClose) {
        manager.Back();
    }
    manager.ShowView(type, arg);
}

void UICloseBtn::OnPointerClick(ui::PointerEventData& /*event*/) {
    if (const Ref<UIManager> manager = UIManager::Instance()) {
        manager->Back();
    }
}

}  // namespace fendrake
