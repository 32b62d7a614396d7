/*
 * Helpers that visit, fill, hide or clear the children of a scene object.
 */
#include "app/scene/transform_extend.h"

namespace fendrake::TransformExtend {

void ForeachChild(Ref<SceneObject> parent, const Delegate<void(SceneObject&)>& action) {
    // A snapshot of the children, so the action may remove or destroy some while the loop runs;
    // those already gone are skipped.
    const std::vector<Ref<SceneObject>> children = parent ? parent->Children() : std::vector<Ref<SceneObject>>();
    for (const Ref<SceneObject>& child : children | std::views::reverse) {
        if (child) {
            action(*child);
        }
    }
}

void UpdateChild(SceneObject& grid, int count, const GridSetter& updater) {
    if (grid.ChildCount() == 0) {
        return;
    }
    for (int index = 0; index < count; ++index) {
        // With 2 children and a count of 4, items 0 and 1 are reused and 2 and 3 are copied from
        // child 0. That child has been through the updater by then, so the updater must set
        // whatever differs between items.
        const Ref<SceneObject> item = index < grid.ChildCount() ? grid.Child(index) : Instantiate(*grid.Child(0), grid);
        item->SetActive(true);
        updater(index, *item);
    }
    HideChildrenFrom(grid, count);
}

void HideChildrenFrom(SceneObject& grid, int first) {
    for (int index = std::max(first, 0); index < grid.ChildCount(); ++index) {
        grid.Child(index)->SetActive(false);
    }
}

void DestoryAllChild(SceneObject& parent) {
    Zanvo::ClearChild(parent);
}

}  // namespace fendrake::TransformExtend
