/*
 * Makes windows from their templates, keeps the open ones in a stack in drawing order, and moves
 * the mask, the layers and the current window along as the stack changes. ShowView finds or makes
 * a window, PushWindow puts it on top, and SetCurrentWin activates it and tells the listeners;
 * CloseView hides it and brings the next one forward. Closed windows stay in `windows` for reuse.
 * Update also drives the task queues, chosen by the current window, and the back key.
 */
#include "app/windows/ui_manager.h"

#include "app/app_hooks.h"
#include "app/audio/audio_manager.h"
#include "app/config/ab_test_setting.h"
#include "app/reflection/type_extend.h"
#include "app/time/task_queue_manager.h"
#include "app/windows/ui_panel.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace fendrake {
namespace {

constexpr int kOrdersPerWindow = 100;

}  // namespace

Ref<UIWindow> UIController::ShowWindow(WindowType type) {
    return UIManager::Instance()->ShowView(type);
}

void UIConfig::Describe(Type<UIConfig>& type) {
    type.Extends<Asset>().Field("uiWindows", &UIConfig::uiWindows);
    type.Field("uiWindows_A", &UIConfig::uiWindows_A).Field("uiWindows_B", &UIConfig::uiWindows_B);
}

void UIManager::Describe(Type<UIManager>& type) {
    type.Extends<GameBehaviour>().Field("mask", &UIManager::mask).Field("UIRoot", &UIManager::UIRoot);
    type.Field("GuideRoot", &UIManager::GuideRoot).Field("Table", &UIManager::Table);
    type.Field("LaunchPlatform", &UIManager::LaunchPlatform);
}

void UIManager::OnCreate() {
    GameBehaviour::OnCreate();
    // Published before any window or controller is made, so that their set-up code can already
    // reach the manager through Instance.
    PerEngine<Ref<UIManager>>() = this;
    ui::Selectable::OnClickSound() += {this, [] { AudioManager::PlayClip(AudioManager::Clip::按钮); }};
    mask->GetComponent<ui::Button>()->onClick += {this, &UIManager::OnMaskClicked};

    for (const auto& entry : UIConfig::Instance().uiWindows) {
        if (entry.first != WindowType::None && entry.second) {
            // Guarded one by one, so a window that fails to be made does not keep the rest from
            // being made. They stay hidden until ShowView activates them.
            Guarded([&] { CreateWindow(entry.first, *entry.second)->Owner().SetActive(false); });
        }
    }
    for (const ClassType* type : TypeExtend::GetSubTypes<UIController>()) {
        // The manager holds on to the controller in ctrls, then its listener is registered.
        ctrls.emplace_back(std::static_pointer_cast<UIController>(type->CreateShared()))->listener.Register();
    }
    if (GameSetting::Current().openGuide) {
        AppHooks::Current().createGuideView(GuideRoot->Owner());
    }
}

void UIManager::Start() {
    ShowView(WindowType::Main);
    AppHooks::Current().onHomeOpened();
}

void UIManager::Update() {
    // With no current window the type is None, so the queues not marked main run.
    if (CurrentWindowType() == WindowType::Main) {
        TaskQueueManager::Instance().ExecuteOnMain();
    } else {
        TaskQueueManager::Instance().Execute();
    }
    if (Input::WasBackPressed() && current && !AppHooks::Current().isGuiding()) {
        OnBackKey();
    }
}

// The key does what the close button in front does: the current window's, the top bar's above it, or that of a sheet
// or a prompt over them. A window further down the stack is left alone even where nothing covers its button, and so is
// a window under something that cannot be closed that way.
void UIManager::OnBackKey() {
    std::vector<Ref<ui::Button>> shown;
    for (const Ref<ui::BackKeyButton>& marked : Scene::FindComponents<ui::BackKeyButton>()) {
        shown.push_back(marked->GetComponent<ui::Button>());
    }
    // May be empty; the filter below removes it then.
    shown.push_back(current->close);
    std::erase_if(shown, [this](const Ref<ui::Button>& button) {
        if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) {
            return true;
        }
        const Ref<UIWindow> window = button->GetComponentInParent<UIWindow>();
        // Keeps the buttons that belong to no window, such as the top bar's, and those of the
        // current window.
        return window && window != current;
    });
    if (shown.empty()) {
        // No usable button is left. The window is then closed directly if it shows the top bar;
        // otherwise the key does nothing.
        if (current->isShowTopBar) {
            Back();
        }
        return;
    }
    // A usable button may still be covered by something else. If none can be reached, the key is
    // ignored.
    const auto front = std::ranges::find_if(
        shown, [](const Ref<ui::Button>& button) { return ui::EventSystem::IsReachable(button->Owner()); });
    if (front != shown.end()) {
        (*front)->Press();
    }
}

Ref<UIWindow> UIManager::CreateWindow(WindowType type, const UIWindow& original) {
    const Ref<UIWindow> window = Instantiate(original, UIRoot->Owner());
    // Set before Init, so that Init can already read it.
    window->Type = type;
    window->Init();
    // Stored after Init has succeeded, so GetView does not find a window whose Init threw.
    return windows.emplace_back(window);
}

Ref<UIWindow> UIManager::GetView(WindowType type) const {
    // Entries whose window is gone are passed over, and ShowView then makes a new one.
    const auto found = std::ranges::find_if(windows, [type](const auto& one) { return one && one->Type == type; });
    return found == windows.end() ? Ref<UIWindow>() : *found;
}

Ref<UIWindow> UIManager::ShowView(WindowType type, std::string_view child) {
    Ref<UIWindow> window = GetView(type);
    if (!window) {
        // Main gives "Prefabs/UI/Main/MainView".
        const auto original = LoadVersioned<UIWindow>(fmt::format("Prefabs/UI/{0}/{0}View", type), ABTestKey::UI);
        if (!original) {
            return {};
        }
        window = CreateWindow(type, *original);
    }
    ShowView(*window, child);
    return window;
}

void UIManager::ShowView(UIWindow& window, std::string_view child) {
    // Comparing with current is not enough: it goes on naming the last window after that has
    // closed, and a mere refresh would leave it hidden.
    if (current == &window && IsOpen(window)) {
        window.RefreshView();
        return;
    }
    PushWindow(window);
    // Opening at a tab ends here, without the event and the analytics below. For a window that is
    // not a UIPanel the child is ignored.
    if (auto* panel = dynamic_cast<UIPanel*>(&window); panel && !child.empty()) {
        panel->SetChildPanel(child);
        return;
    }
    Dispatch(UIEvent::OnOpenUI, window);
    AppHooks::Current().sendAnalytics("UI_Interview", "Type", window.Owner().Name());
}

void UIManager::PushWindow(UIWindow& window) {
    // A window that is already open moves to the top and counts as not new, so it is refreshed
    // without another OnShow. With A and B open, showing A gives B, A.
    const bool isNew = std::erase(stack, &window) == 0;
    stack.emplace_back(window);
    SetCurrentWin(window, isNew);
}

void UIManager::SetCurrentWin(UIWindow& window, bool isInit) {
    current = window;
    window.Owner().SetAsLastSibling();
    PlaceMask(window);
    // Activated before OnShow and RefreshView, which therefore work on a visible window.
    window.Owner().SetActive(true);
    if (isInit) {
        window.OnShow();
    }
    window.RefreshView();
    SortWindowLayer();
    Dispatch(UIEvent::OnCurrentUIChange, window);
    if (window.Type == WindowType::Main) {
        // Any version other than "A" gets the B event.
        Dispatch(ABTestSetting::Ins()->GetVersion(ABTestKey::Guide) == "A" ? "MergeGuideEvent_A" : "MergeGuideEvent_B");
        Dispatch("EndlessGuideEvent");
    }
}

void UIManager::PlaceMask(UIWindow& window) {
    mask->SetEnabled(window.mask);
    // As the first child of the window the mask lies behind its content and above the windows
    // below. For a window without one it is parked, disabled, under the manager.
    mask->Owner().SetParent(window.mask ? window.Owner() : Owner(), Keep::Local);
    mask->Owner().SetAsFirstSibling();
}

void UIManager::SortWindowLayer() {
    int order = UIRoot->sortingOrder;
    for (const Ref<UIWindow>& window : stack) {
        // Leaves each window a range of its own for its inner layers. With the root at 0, A gets
        // 100 and B 200; a third gets 300 and is the only one to be sorted again, while showing A
        // again swaps the two numbers and sorts both.
        order += kOrdersPerWindow;
        if (std::exchange(window->sortingOrder, order) != order) {
            window->SortLayer();
        }
    }
}

void UIManager::CloseView(Ref<UIWindow> window) {
    if (!IsOpen(window)) {
        return;
    }
    // Its own failure must not leave a window that cannot be closed.
    Guarded([&] { window->OnClose(); });
    // OnClose has run while the window still counted as open; from here on IsOpen is false, also
    // for the listeners of OnCloseUI.
    std::erase(stack, window);
    window->Owner().SetActive(false);
    Dispatch(UIEvent::OnCloseUI, window);
    // Closing a window below the current one changes nothing else. Otherwise the new top is
    // refreshed, without OnShow, as it was open all along.
    if (!stack.empty() && current != stack.back()) {
        SetCurrentWin(*stack.back(), false);
    }
}

void UIManager::OnMaskClicked() {
    // This window is not closed by a click beside it.
    if (current && current->Type != WindowType::FreeUpgrade) {
        current->Close();
    }
}

void UIManager::GoHome() {
    using enum WindowType;
    AppHooks::Current().onLeavingBattle();
    Dispatch(GameEvent::OnLinkGameClose);
    AppHooks::Current().onBattleLeft();
    // Types that were never made or are not open are passed over by CloseView. A close may bring
    // another window forward for a moment; showing Main at the end settles which one is on top.
    for (const WindowType type :
         {UIVolleronLevelFail, UIVolleronEndlessFail, UIVolleronLevelWin, UIVolleronPause, UIVolleron}) {
        CloseView(type);
    }
    ShowTable();
    ShowView(Main);
}

void UIManager::SetTableShown(bool shown) {
    for (const Ref<SceneObject>& object : {Table, LaunchPlatform}) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

}  // namespace fendrake
