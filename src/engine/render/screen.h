#pragma once

#include "engine/core/math.h"

/// The part of the window that shows the game: all of it, or its 9:16 middle when the window is wider than that.
/// Screen points are pixels from the screen's bottom left corner.
namespace engine::Screen {

/// The width of the screen in canvas pixels, whatever it is in real ones.
inline constexpr float kCanvasWidth = 1080;

int Width();
int Height();
inline Vec2 Size() {
    return {Width(), Height()};
}

glm::ivec2 WindowSize();
/// The width of the bar on the screen's left.
int Margin();
/// From window pixels, counted from its bottom left corner.
Vec2 FromWindow(Vec2 point);
/// Back to window pixels.
Vec2 ToWindow(Vec2 point);

}  // namespace engine::Screen
