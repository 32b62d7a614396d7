#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

// Between the screen's pixels and an object, through the camera that shows that object.
namespace engine::ui {

/// Its root canvas's camera; else the main one if that sees the object's layer; else any on the screen that does.
Ref<Camera> CameraOf(const SceneObject& object);
/// The part of the world that this camera shows. Without a camera, a canvas's width round the origin.
Rect ViewOf(const SceneObject& object);

Vec2 ScreenToWorld(const SceneObject& object, Vec2 screenPoint);
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
bool ContainsScreenPoint(const SceneObject& object, Vec2 screenPoint);

/// Where the object's origin is.
Vec2 ScreenPosition(const SceneObject& object);
/// Round the object's rectangle, in screen pixels.
Rect ScreenRect(const SceneObject& object);
/// The same in canvas pixels, from the screen's bottom left corner.
Rect CanvasRect(const SceneObject& object);

}  // namespace engine::ui
