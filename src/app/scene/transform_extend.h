#pragma once

#include "app/app.h"
#include "engine/scene/scene_object.h"
#include "framework/core/scene/transform_extension.h"

namespace fendrake {

/// Fills in the item at that index of a grid.
using GridSetter = Delegate<void(int index, SceneObject& item)>;

namespace TransformExtend {

using Zanvo::TransformExtension::GetChilds;

/// From the last child to the first.
void ForeachChild(Ref<SceneObject> parent, const Delegate<void(SceneObject&)>& action);
/// Shows `count` items, copying the first child as needed, and hides the rest. An item is shown before it is filled.
void UpdateChild(SceneObject& grid, int count, const GridSetter& updater);
void HideChildrenFrom(SceneObject& grid, int first);
void DestoryAllChild(SceneObject& parent);

}  // namespace TransformExtend
}  // namespace fendrake
