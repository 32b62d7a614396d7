/*
 * Switches a warning object on and off with the sign-in events.
 */
#include "home/screens/menu/menu_view.h"

#include "shop/rewards/signin_controller.h"

namespace fendrake {

void UIMenuView::Describe(engine::Type<UIMenuView>& type) {
    type.Extends<UIWindow>().Field("Warning1", &UIMenuView::Warning1);
    type.Listen(SigninEvent::OnSign, "Warn", &UIMenuView::Warn)
        .Listen(SigninEvent::OnSignined, "CloseWarn", &UIMenuView::CloseWarn);
}

void UIMenuView::OnCreate() {
    UIWindow::OnCreate();
    // Takes the starting state from the model, since the listeners act only when an event arrives.
    Warning1->SetActive(!GetModel<SigninModel>().IsSignined);
}

}  // namespace fendrake
