#pragma once

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events.h"

/// Turns the pointer into events for the objects under it. It runs from the moment the first raycaster is enabled.
namespace engine::ui::EventSystem {

void Start();

/// Everything that can be hit at a screen point, front first.
std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
/// The front one; its object is empty when there is none.
RaycastResult Raycast(Vec2 screenPoint);
bool IsPointerOverObject();
/// Whether a press at the middle of the object would reach it or what it holds, rather than something in front.
bool IsReachable(const SceneObject& object);

Ref<SceneObject> Selected();
void Select(Ref<SceneObject> object);

/// The object's enabled components in that role.
template <class Role>
std::vector<Ref<Role>> HandlersOn(Ref<SceneObject> object) {
    std::vector<Ref<Role>> handlers = object ? object->GetComponents<Role>() : std::vector<Ref<Role>>();
    std::erase_if(handlers, [](const auto& one) { return !one.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

/// The nearest object, at or above this one, that handles the role.
template <class Role>
Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    while (object && HandlersOn<Role>(object).empty()) {
        object = object->Parent();
    }
    return object;
}

/// Hands an event to one object: `Execute(door, &PointerClickHandler::OnPointerClick, event)`. Returns whether it had a
/// handler.
template <class Role, class Data>
bool Execute(Ref<SceneObject> object, void (Role::*handle)(Data&), std::type_identity_t<Data>& event) {
    const std::vector<Ref<Role>> handlers = HandlersOn<Role>(object);
    for (const Ref<Role>& handler : handlers) {
        if (handler) {
            Guarded([&] { (*handler.*handle)(event); });
        }
    }
    return !handlers.empty();
}

/// Hands an event to the nearest handler at or above the object, and returns that.
template <class Role, class Data>
Ref<SceneObject> ExecuteUpwards(Ref<SceneObject> object, void (Role::*handle)(Data&),
                                std::type_identity_t<Data>& event) {
    const Ref<SceneObject> handler = FindHandler<Role>(object);
    Execute(handler, handle, event);
    return handler;
}

}  // namespace engine::ui::EventSystem

namespace engine::ui {

/// Stands for the event system in a scene, so that a component can name it there. The pointer's events run from the
/// moment one is enabled.
class SceneEventSystem : public Component {
private:
    void OnEnable() override { EventSystem::Start(); }
};

}  // namespace engine::ui
