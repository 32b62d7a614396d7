/*
 * Ends items once the player has done what they ask. The tap and drop triggers lie over the real
 * control, search the raycast hits below their own middle, hand the event on and then stop the
 * item. The event trigger waits for a named event instead. If nothing suitable is found below, the
 * item simply goes on.
 */
#include "home/guide/items/end_triggers.h"

#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"

namespace fendrake {
namespace {

/// The front Role under the middle of `marker`, where the event is moved to.
template <class Role>
Ref<Role> Beneath(const SceneObject& marker, ui::PointerEventData& event) {
    // The event is moved as well as the search, so the control sees a hit at the marker's middle
    // even if the player touched its edge.
    event.position = ui::ScreenPosition(marker);
    for (const ui::RaycastResult& hit : ui::EventSystem::RaycastAll(event.position)) {
        const Ref<Role> role = hit.object->GetComponent<Role>();
        // The marker has the same role as what it looks for, so without this test it would find
        // itself and call itself without end.
        if (role && hit.object != &marker && !role.template As<DropMask>()) {
            return role;
        }
    }
    return {};
}

}  // namespace

void ClickEndGuideTrigger::Describe(Type<ClickEndGuideTrigger>& type) {
    type.Extends<Component>().Field("guideItem", &ClickEndGuideTrigger::guideItem);
}

void ClickEndGuideTrigger::OnPointerClick(ui::PointerEventData& event) {
    if (const auto control = Beneath<ui::PointerClickHandler>(Owner(), event)) {
        control->OnPointerClick(event);
        if (guideItem) {
            // Comes after the real click. If that click has already moved the tutorial on, Stop()
            // finds the item no longer showing and does nothing.
            guideItem->Stop();
        }
    }
}

void DragEndGuideTrigger::Describe(Type<DragEndGuideTrigger>& type) {
    type.Extends<Component>().Field("guideItem", &DragEndGuideTrigger::guideItem);
}

void DragEndGuideTrigger::OnDrop(SceneObject& obj, ui::PointerEventData& eventData) {
    if (const auto target = Beneath<IDropable>(Owner(), eventData)) {
        target->OnDrop(obj, eventData);
        if (guideItem) {
            guideItem->Stop();
        }
    }
}

void EventEndGuideTrigger::Describe(Type<EventEndGuideTrigger>& type) {
    type.Extends<GameBehaviour>().Field("endTrigger", &EventEndGuideTrigger::endTrigger);
    type.Action("OnPlay", &EventEndGuideTrigger::OnPlay);
}

void EventEndGuideTrigger::OnPlay() {
    // OnPlay may run twice, from Start() and as an action, so the old listener goes first and one
    // event is heard once.
    StopListening();
    AddListener(endTrigger.Key().value(), &EventEndGuideTrigger::OnTrigger);
}

void EventEndGuideTrigger::OnTrigger() {
    StopListening();
    if (const Ref<GuideItem> item = GetComponent<GuideItem>()) {
        item->Stop();
    }
}

void EventEndGuideTrigger::StopListening() {
    RemoveListener(endTrigger.Key().value(), &EventEndGuideTrigger::OnTrigger);
}

}  // namespace fendrake
