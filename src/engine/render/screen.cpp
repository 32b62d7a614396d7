/*
 * Works out the game's centred strip from the platform's window size afresh on each call, so no
 * value kept here can go stale.
 */
#include "engine/render/screen.h"

#include "engine/platform/platform.h"

namespace engine::Screen {

// A 1920x1080 window gives 1080 * 9 / 16 = 607, and a margin of (1920 - 607) / 2 = 656.
int Width() {
    return std::clamp(Height() * 9 / 16, 1, WindowSize().x);
}

int Height() {
    return WindowSize().y;
}

glm::ivec2 WindowSize() {
    return Platform::Current().screenSize;
}

int Margin() {
    return (WindowSize().x - Width()) / 2;
}

Vec2 FromWindow(Vec2 point) {
    return {point.x - static_cast<float>(Margin()), point.y};
}

Vec2 ToWindow(Vec2 point) {
    return {point.x + static_cast<float>(Margin()), point.y};
}

}  // namespace engine::Screen
