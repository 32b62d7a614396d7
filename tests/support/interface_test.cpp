/*
 * Shows interface objects in a small scene and drives them with a simulated pointer. Tests speak
 * in canvas pixels from the middle of the screen; ToScreen and MiddleOf convert between those and
 * screen pixels. Every pointer action runs at least one frame, so that the interface has reacted
 * before the next one.
 */
#include "support/interface_test.h"

#include "engine/platform/input.h"
#include "engine/render/screen.h"
#include "engine/ui/screen_space.h"

namespace engine {
namespace {

float ScreenPixelsPerCanvasPixel() {
    return Screen::Size().x / Screen::kCanvasWidth;
}

}  // namespace

void InterfaceTest::Show(std::string_view objects) {
    WriteAsset("Scenes/Test.xml", fmt::format(R"(<Scene>
        <Object name="Camera" tag="MainCamera"><Camera background="#000000"/></Object>
        <Object name="Canvas" use="Prefabs/Kit/Canvas">{}</Object></Scene>)",
                                              objects));
    Scene::Load("Test");
    RunSeconds(0.3f);
}

Ref<SceneObject> InterfaceTest::Find(std::string_view name) {
    for (const auto& root : Scene::Roots()) {
        if (const Ref<SceneObject> found = root->FindDeep(name, Search::IncludeInactive)) {
            return found;
        }
    }
    // Throwing here lets callers use the result without checking it for null.
    throw std::runtime_error(fmt::format("there is no object '{}'", name));
}

Vec2 InterfaceTest::ToScreen(Vec2 point) {
    return Screen::Size() / 2.0f + point * ScreenPixelsPerCanvasPixel();
}

Vec2 InterfaceTest::MiddleOf(const SceneObject& object) {
    return (ui::ScreenRect(object).Center() - Screen::Size() / 2.0f) / ScreenPixelsPerCanvasPixel();
}

void InterfaceTest::MoveTo(Vec2 point) {
    pointer = point;
    // Input counts from the window's edge, so the screen's side margin is added.
    Input::MovePointer(ToScreen(point) + Vec2(Screen::Margin(), 0));
    RunFrames();
}

void InterfaceTest::Press(Vec2 point) {
    MoveTo(point);
    Input::PressPointer();
    RunFrames();
}

void InterfaceTest::Slide(Vec2 point, int frames) {
    // MoveTo overwrites the pointer, so the start is kept. With 4 frames the stops lie at 0.25,
    // 0.5, 0.75 and exactly 1 of the way.
    const Vec2 start = pointer;
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(Lerp(start, point, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

void InterfaceTest::Release() {
    Input::ReleasePointer();
    RunFrames();
}

void InterfaceTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

}  // namespace engine
