#include "framework/ui/events/ui_event_listener.h"

#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/scene/scene_object_extension.h"

namespace Zanvo {
namespace {

constexpr float kDoubleClickInterval = 0.5f;

}  // namespace

Ref<UIEventListener> UIEventListener::Get(Ref<SceneObject> object) {
    return GetOrAddComponent<UIEventListener>(*object);
}

std::vector<Ref<SceneObject>> UIEventListener::OthersUnder(Ref<ui::PointerEventData> data) {
    std::vector<Ref<SceneObject>> others;
    if (data) {
        for (const ui::RaycastResult& hit : ui::EventSystem::RaycastAll(data->position)) {
            if (hit.object != data->currentRaycast.object) {
                others.push_back(hit.object);
            }
        }
    }
    return others;
}

void UIEventListener::OnPointerClick(ui::PointerEventData& event) {
    onClick(Owner(), event);
    const float now = Scene::Elapsed();
    if (now - lastClickTime < kDoubleClickInterval) {
        lastClickTime = kNever;
        onDoubleClick(Owner(), event);
    } else {
        lastClickTime = now;
    }
}

void UIEventListener::OnBeginDrag(ui::PointerEventData& event) {
    RaiseAndForward(onBeginDrag, &ui::ScrollView::OnBeginDrag, event);
}

void UIEventListener::OnInitializePotentialDrag(ui::PointerEventData& event) {
    RaiseAndForward(onInitializePotentialDrag, &ui::ScrollView::OnInitializePotentialDrag, event);
}

void UIEventListener::OnDrag(ui::PointerEventData& event) {
    RaiseAndForward(onDrag, &ui::ScrollView::OnDrag, event);
}

void UIEventListener::OnEndDrag(ui::PointerEventData& event) {
    RaiseAndForward(onEndDrag, &ui::ScrollView::OnEndDrag, event);
}

void UIEventListener::OnScroll(ui::PointerEventData& event) {
    RaiseAndForward(onScroll, &ui::ScrollView::OnScroll, event);
}

void UIEventListener::RaiseAndForward(const UIPointerEventDelegate& list,
                                      void (ui::ScrollView::*forward)(ui::PointerEventData&),
                                      ui::PointerEventData& event) {
    list(Owner(), event);
    if (scrollView) {
        (*scrollView.*forward)(event);
    }
}

}  // namespace Zanvo
