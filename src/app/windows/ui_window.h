#pragma once

#include "app/windows/view.h"
#include "app/windows/window_type.h"

namespace engine::ui {
class Button;
}

namespace fendrake {

/// One screen or dialog. It is made once, and shown and hidden by the UIManager. Its `Type` hides the template of that
/// name, so a subclass declares `Describe(engine::Type<Self>&)`.
class UIWindow : public View {
public:
    static void Describe(engine::Type<UIWindow>& type);

    /// Once, when the manager has made it. An override calls this first.
    virtual void Init();
    /// It has entered the stack.
    virtual void OnShow() {}
    virtual void OnClose() {}
    /// It has become the current window, or was shown again while it is.
    virtual void RefreshView() {}
    virtual void Close();
    void Show();

    /// Puts its canvases and effects at `sortingOrder`, each keeping its designed distance above the window.
    void SortLayer();

    Ref<ui::Button> close;
    /// Whether what lies behind it is dimmed, and closes it when tapped.
    bool mask = false;
    bool isShowTopBar = true;
    WindowType Type = WindowType::None;
    int sortingOrder = 0;
};

/// Keeps a canvas inside a window at a fixed order above that window.
class CanvasOrderComponent : public Component {
public:
    static void Describe(Type<CanvasOrderComponent>& type);

    void SetOrder(int order);

    int localOrder = 1;
};

/// An effect inside a window, which sorts itself again when the window moves in the stack.
class IWindowEffect {
public:
    virtual void OnWindowSorted(int sortingLayer) = 0;

protected:
    ~IWindowEffect() = default;
};

}  // namespace fendrake
