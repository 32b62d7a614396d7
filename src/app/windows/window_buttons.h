#pragma once

#include "app/windows/ui_window.h"
#include "engine/ui/events.h"

namespace fendrake {

/// The bar that stands above each window that asks for it, with its balances and its back button; a window that shows
/// it has no close button of its own. It also tells the tutorial which button, as "CloseBtn", leaves the current
/// window.
class TopBarView : public GameBehaviour {
public:
    static void Describe(Type<TopBarView>& type);

    void UpdateState(const UIWindow& window);
    void Back();

private:
    void OnCreate() override;

    Ref<ui::Canvas> canvas;
    Ref<SceneObject> root;
    Ref<SceneObject> closeBtn;
};

/// Makes its object's button open a window.
class WindowOpenBtn : public View {
public:
    static void Describe(Type<WindowOpenBtn>& description);

    WindowType type = WindowType::None;
    /// The tab to show.
    std::string arg;
    /// Closes the current window first.
    bool IsClose = false;

private:
    void OnCreate() override;
    void OnClick();
};

/// Goes back when its object is tapped.
class UICloseBtn : public Component, public ui::PointerClickHandler {
    void OnPointerClick(ui::PointerEventData& event) override;
};

}  // namespace fendrake
