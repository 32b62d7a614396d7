#include "framework/ui/screens/ui_pool.h"

#include "engine/assets/resources.h"
#include "framework/core/scene/scene_object_extension.h"
#include "framework/core/scene/transform_extension.h"
#include "framework/ui/screens/ui_controller.h"

namespace Zanvo {
namespace {

void Remove(std::vector<Ref<UIBehaviour>>& list, const Ref<UIBehaviour>& screen) {
    std::erase(list, screen);
}

bool Holds(const std::vector<Ref<UIBehaviour>>& list, const Ref<UIBehaviour>& screen) {
    return std::ranges::find(list, screen) != list.end();
}

}  // namespace

void UIPool::Describe(Type<UIPool>& type) {
    type.Extends<Component>().Field("sortOrderOffset", &UIPool::sortOrderOffset);
    type.Field("allowOverlay", &UIPool::allowOverlay);
}

void UIPool::OnCreate() {
    pool = std::make_unique<Pool>(&Owner(), -1, false, 5);
    showList.clear();
    hideList.clear();
    ClearChild(Owner());
}

Ref<ui::Canvas> UIPool::ThisCanvas() {
    if (!thisCanvas) {
        thisCanvas = SceneObjectExtension::GetOrAddComponent<ui::Canvas>(Owner());
    }
    return thisCanvas;
}

Ref<SceneObject> UIPool::Load(std::string_view path) {
    return Resources::Load<SceneObject>(path);
}

void UIPool::Preload(std::string_view path) {
    Preload(Load(path));
}

void UIPool::Preload(Ref<SceneObject> prefab) {
    const Ref<UIBehaviour> screen = Spawn(prefab);
    pool->Despawn(&screen->Owner());
    if (!Holds(hideList, screen)) {
        hideList.push_back(screen);
    }
    UIController::Ins()->onPreload(screen);
}

Ref<UIBehaviour> UIPool::Show(std::string_view path) {
    return Show(Load(path));
}

Ref<UIBehaviour> UIPool::Show(Ref<SceneObject> prefab) {
    const Ref<UIBehaviour> screen = Spawn(prefab);
    Remove(hideList, screen);
    showList.push_back(screen);
    screen->Enable();
    screen->prefab = prefab;
    screen->Owner().SetName(prefab->Name());
    screen->pool = this;
    screen->Owner().SendMessage("OnUISpawn");
    UIController::Ins()->onShow(screen);
    current = screen;
    if (showList.size() > 1) {
        screen->previous = showList[showList.size() - 2];
        if (!allowOverlay) {
            Conceal(*screen->previous);
        }
    }
    CaculateSortOrder();
    return screen;
}

void UIPool::Back() {
    // A screen destroyed by other code is simply forgotten.
    while (!showList.empty() && !showList.back()) {
        showList.pop_back();
    }
    if (showList.empty()) {
        return;
    }
    const Ref<UIBehaviour> screen = showList.back();
    screen->Disable();
    pool->Despawn(&screen->Owner());
    showList.pop_back();
    if (!Holds(hideList, screen)) {
        hideList.push_back(screen);
    }
    screen->Owner().SendMessage("OnUIDespawn");
    UIController::Ins()->onHide(screen);
    if (!allowOverlay && !showList.empty() && showList.back()) {
        Reveal(*showList.back());
    }
    CaculateSortOrder();
}

bool UIPool::BackTo(Ref<UIBehaviour> screen) {
    while (!showList.empty() && showList.back() != screen) {
        Back();
    }
    return !showList.empty() && showList.back() == screen;
}

void UIPool::Unload(Ref<UIBehaviour> screen) {
    if (!screen) {
        return;
    }
    if (!showList.empty() && showList.back() == screen) {
        Back();
    } else if (Holds(showList, screen)) {
        Remove(showList, screen);
        CaculateSortOrder();
    }
    Remove(hideList, screen);
    engine::Destroy(&screen->Owner());
}

void UIPool::CaculateSortOrder() {
    const ui::Canvas& base = *ThisCanvas();
    int step = 0;
    for (const Ref<UIBehaviour>& screen : showList) {
        if (!screen || !screen->Owner().IsActiveSelf()) {
            continue;
        }
        screen->canvas->overrideSorting = true;
        screen->canvas->sortingLayer = base.sortingLayer;
        screen->canvas->sortingOrder = base.sortingOrder + sortOrderOffset * step++;
        screen->Sort(true);
    }
}

Ref<UIBehaviour> UIPool::Spawn(Ref<SceneObject> prefab) {
    const Ref<SceneObject> object = pool->Spawn(prefab);
    const Ref<UIBehaviour> screen = SceneObjectExtension::GetOrAddComponent<UIBehaviour>(*object);
    ResetLocal(*object);
    return screen;
}

void UIPool::Reveal(UIBehaviour& screen) {
    screen.Owner().SetActive(true);
    screen.Enable();
    screen.Owner().SendMessage("OnUISpawn");
    UIController::Ins()->onShow(&screen);
}

void UIPool::Conceal(UIBehaviour& screen) {
    screen.Owner().SetActive(false);
    screen.Disable();
    screen.Owner().SendMessage("OnUIDespawn");
    UIController::Ins()->onHide(&screen);
}

}  // namespace Zanvo
