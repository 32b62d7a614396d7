#pragma once

#include "app/app.h"
#include "engine/scene/scene_object.h"

// What a player can see of the scene, and what a finger would land on. Points and rectangles are in screen pixels.
namespace fendrake::drive {

/// Where the object shows; nothing if it does not. One without a size of its own is a point.
std::optional<Rect> ShownRect(const SceneObject& object);
/// The middle of the part that shows.
Vec2 MiddleOf(const SceneObject& object);
/// In the scene's order, parents first.
std::vector<Ref<SceneObject>> VisibleObjects();

/// The object's own text, as it reads.
std::string TextOf(const SceneObject& object);

/// Whether it responds to the pointer itself.
bool IsControl(const SceneObject& object);
/// Whether a tap could make it do something: a control that answers a click and is not greyed out. A slider or a list
/// that only scrolls is no way on.
bool IsUsable(const SceneObject& object);
/// What takes a press in the object's middle in its place, if anything does. A control that lets the pointer through to
/// nothing at all is its own cover.
Ref<const SceneObject> CoverOf(const SceneObject& object);

}  // namespace fendrake::drive
