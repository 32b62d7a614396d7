#pragma once

#include "app/app.h"
#include "engine/scene/scene_object.h"

namespace fendrake {

/// Fills in the item at that index of a grid.
using GridSetter = Delegate<void(int index, SceneObject& item)>;

namespace TransformExtend {

/// The T of each direct child that has one.
template <class T>
std::vector<Ref<T>> GetChilds(const SceneObject& parent) {
    std::vector<Ref<T>> found;
    for (const auto& child : parent.ChildList()) {
        if (const Ref<T> component = child->GetComponent<T>()) {
            found.push_back(component);
        }
    }
    return found;
}

/// From the last child to the first.
void ForeachChild(Ref<SceneObject> parent, const Delegate<void(SceneObject&)>& action);
/// Shows `count` items, copying the first child as needed, and hides the rest. An item is shown before it is filled.
void UpdateChild(SceneObject& grid, int count, const GridSetter& updater);
void HideChildrenFrom(SceneObject& grid, int first);
void DestoryAllChild(SceneObject& parent);

}  // namespace TransformExtend
}  // namespace fendrake
