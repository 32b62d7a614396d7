#pragma once

#include "app/config/script_config.h"
#include "app/windows/ui_window.h"

namespace engine::ui {
class Graphic;
}

namespace fendrake {

/// Opens windows in answer to events. The manager makes one of every registered subclass.
class UIController : public Object {
public:
    static Ref<UIWindow> ShowWindow(WindowType type);

    EvnetListener listener{*this};
};

/// The windows that are made with the main scene, so that their handlers listen before they are first opened.
class UIConfig : public BaseScriptConfig<UIConfig> {
public:
    using Windows = OrderedMap<WindowType, Ref<UIWindow>>;

    static void Describe(Type<UIConfig>& type);

    Windows uiWindows;
    Windows uiWindows_A;
    Windows uiWindows_B;
};

/// Keeps the stack of open windows, whose top is the current one.
class UIManager : public GameBehaviour {
public:
    static void Describe(Type<UIManager>& type);

    static Ref<UIManager> Instance() { return PerEngine<Ref<UIManager>>(); }
    /// When the last window closes, these go on naming it.
    static Ref<UIWindow> CurrentWindow() { return Instance() ? Instance()->current : Ref<UIWindow>(); }
    static WindowType CurrentWindowType() { return CurrentWindow() ? CurrentWindow()->Type : WindowType::None; }

    /// Makes the window from "Prefabs/UI/Name/NameView" if need be; empty when there is no such template. `child` names
    /// a tab of a UIPanel.
    Ref<UIWindow> ShowView(WindowType type, std::string_view child = {});
    void ShowView(UIWindow& window, std::string_view child = {});
    /// Empty unless it has been made.
    Ref<UIWindow> GetView(WindowType type) const;
    bool IsOpen(Ref<UIWindow> window) const { return window && std::ranges::find(stack, window) != stack.end(); }

    /// A window that is not open is left alone.
    void CloseView(Ref<UIWindow> window);
    void CloseView(WindowType type) { CloseView(GetView(type)); }
    void Back() { CloseView(current); }

    /// From a battle to the home screen.
    void GoHome();
    void OnBackHome(bool /*isVideo*/) { GoHome(); }
    void ShowTable() { SetTableShown(true); }
    void CloseTable() { SetTableShown(false); }

    /// Only keeps the action.
    void ActionOnMain(Action action) { actionsOnMain.push_back(std::move(action)); }
    static void doaction(const Action& action) { action(); }

    Ref<ui::Graphic> mask;
    Ref<ui::Canvas> UIRoot;
    Ref<ui::Canvas> GuideRoot;
    Ref<SceneObject> Table;
    Ref<SceneObject> LaunchPlatform;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnBackKey();

    Ref<UIWindow> CreateWindow(WindowType type, const UIWindow& original);
    void PushWindow(UIWindow& window);
    void SetCurrentWin(UIWindow& window, bool isInit);
    void PlaceMask(UIWindow& window);
    void SortWindowLayer();
    void OnMaskClicked();
    void SetTableShown(bool shown);

    Ref<UIWindow> current;
    std::vector<Ref<UIWindow>> stack;
    std::vector<Ref<UIWindow>> windows;
    std::vector<std::shared_ptr<UIController>> ctrls;
    std::vector<Action> actionsOnMain;
};

}  // namespace fendrake
