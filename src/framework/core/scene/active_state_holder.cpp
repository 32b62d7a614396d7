/*
 * Saves the active flags of a whole object tree in a flat list and sets them again on request.
 * Save and Load are also described as actions, so they can be invoked by name.
 */
#include "framework/core/scene/active_state_holder.h"

#include "engine/scene/scene_object.h"

namespace Zanvo {

void ActiveStateHolder::ActiveData::Describe(Type<ActiveData>& type) {
    type.Field("target", &ActiveData::target).Field("active", &ActiveData::active);
}

void ActiveStateHolder::Describe(Type<ActiveStateHolder>& type) {
    type.Extends<Component>().Field("state", &ActiveStateHolder::state);
    type.Action("Save", &ActiveStateHolder::Save).Action("Load", &ActiveStateHolder::Load);
}

void ActiveStateHolder::Save() {
    // Without this a second Save would append every object again.
    state.clear();
    Record(Owner());
}

void ActiveStateHolder::Record(SceneObject& object) {
    // A parent is recorded before its children, so Load also sets it before them.
    state.push_back({object, object.IsActiveSelf()});
    for (const auto& child : object.ChildList()) {
        Record(*child);
    }
}

void ActiveStateHolder::Load() {
    // A copy, since the hooks that this sets off may save again.
    for (const ActiveData& entry : std::vector(state)) {
        entry.target->SetActive(entry.active);
    }
}

}  // namespace Zanvo
