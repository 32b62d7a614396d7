#pragma once

#include "drive/sight.h"

// A target is the end of a visible object's path, with or without its "(Clone)" marks, or "X,Y" in canvas pixels from
// the top left. Points are returned in window pixels, as Input takes them.
namespace fendrake::drive {

bool IsShown(std::string_view target);
/// Of several that fit, the first that a press would reach, or else the first. Fails if there is none.
SceneObject& ObjectOf(std::string_view target);
Vec2 PointOf(std::string_view target);
Vec2 PointOf(const SceneObject& object);

bool IsReachable(std::string_view target);
/// Fails, naming what is in the way, if a press would not reach the target.
Vec2 PointToPress(std::string_view target);
/// A point on the first of those that fit which a press would reach and which would take it, not being grey.
std::optional<Vec2> PointToUse(std::string_view target);
/// The controls that a press would reach.
std::vector<Ref<SceneObject>> ReachableControls();

/// Its path, where it shows in canvas pixels, its text, and whether a press would reach it if it is a control.
std::string Describe(const SceneObject& object);

/// From screen pixels to canvas pixels from the top left.
Vec2 ToCanvas(Vec2 screenPoint);

}  // namespace fendrake::drive
