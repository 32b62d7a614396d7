/*
 * Turns a drop into an event, whatever was dropped.
 */
#include "home/screens/drag/drop_targets.h"

namespace fendrake {

void DragingHandler::Describe(Type<DragingHandler>& type) {
    type.Extends<GameBehaviour>().Field("eventItem", &DragingHandler::eventItem);
    type.Field("dispatchEvent", &DragingHandler::dispatchEvent);
}

void DragingHandler::OnDrop(SceneObject& /*obj*/, ui::PointerEventData& /*eventData*/) {
    // With no key or with dispatchEvent off, the drop is still taken but nothing is sent.
    if (const std::optional<EventKey> key = eventItem.Key(); key && dispatchEvent) {
        Dispatch(*key);
    }
}

}  // namespace fendrake
