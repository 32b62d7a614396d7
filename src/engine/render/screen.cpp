#include "engine/render/screen.h"

#include "engine/core/per_engine.h"

namespace engine::Screen {
namespace {

struct Window {
    glm::ivec2 size{540, 960};
};

}  // namespace

int Width() {
    return std::clamp(Height() * 9 / 16, 1, WindowSize().x);
}

int Height() {
    return WindowSize().y;
}

glm::ivec2 WindowSize() {
    return PerEngine<Window>().size;
}

void SetWindowSize(int width, int height) {
    PerEngine<Window>().size = {std::max(width, 1), std::max(height, 1)};
}

int Margin() {
    return (WindowSize().x - Width()) / 2;
}

Vec2 FromWindow(Vec2 point) {
    return {point.x - static_cast<float>(Margin()), static_cast<float>(Height()) - point.y};
}

}  // namespace engine::Screen
