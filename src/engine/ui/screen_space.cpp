/*
 * Converts points and rectangles between screen pixels and an object's world or local space. The
 * conversions go through ViewOf, which asks CameraOf for a camera and takes the world rectangle it
 * shows; a fraction of the screen is then the same fraction of that rectangle. No result is kept,
 * so a call follows a camera that has since moved.
 */
#include "engine/ui/screen_space.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

Vec2 WorldToScreen(const SceneObject& object, Vec2 worldPoint) {
    const Rect view = ViewOf(object);
    return (worldPoint - view.min) / view.Size() * Screen::Size();
}

}  // namespace

Ref<Camera> CameraOf(const SceneObject& object) {
    const Ref<Canvas> canvas = Canvas::RootOf(object);
    if (canvas && canvas->camera) {
        return canvas->camera;
    }
    // Under a canvas it is the root canvas's layer that counts, not the object's own.
    const Layer layer = (canvas ? canvas->Owner() : object).GetLayer();
    const auto shows = [layer](const Ref<Camera>& camera) {
        return camera && !camera->targetTexture && camera->cullingMask.Contains(layer);
    };
    if (shows(Camera::Main())) {
        return Camera::Main();
    }
    const auto found = std::ranges::find_if(Camera::All(), shows);
    return found == Camera::All().end() ? Ref<Camera>() : *found;
}

Rect ViewOf(const SceneObject& object) {
    const Ref<Camera> camera = CameraOf(object);
    // Dividing by the screen's width leaves (1, height / width): a 1000 by 2000 screen gets a view
    // one canvas width wide and two high, in world units.
    return camera ? camera->View()
                  : Rect::Around({}, Screen::Size() / Screen::Size().x * Screen::kCanvasWidth / kPixelsPerUnit);
}

Vec2 ScreenToWorld(const SceneObject& object, Vec2 screenPoint) {
    return ViewOf(object).At(screenPoint / Screen::Size());
}

Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
    return object.InverseTransformPoint(Vec3(ScreenToWorld(object, screenPoint), object.Position().z));
}

bool ContainsScreenPoint(const SceneObject& object, Vec2 screenPoint) {
    // An object scaled to nothing has no usable inverse transform, so an empty world rectangle is
    // ruled out first.
    return !object.WorldRect().IsEmpty() && object.LocalRect().Contains(ScreenToLocal(object, screenPoint));
}

Vec2 ScreenPosition(const SceneObject& object) {
    return WorldToScreen(object, object.Position());
}

Rect ScreenRect(const SceneObject& object) {
    const Rect world = object.WorldRect();
    return {WorldToScreen(object, world.min), WorldToScreen(object, world.max)};
}

Rect CanvasRect(const SceneObject& object) {
    const Rect screen = ScreenRect(object);
    // One factor, from the width, serves both axes, so canvas pixels stay square.
    const float scale = Screen::kCanvasWidth / Screen::Size().x;
    return {screen.min * scale, screen.max * scale};
}

}  // namespace engine::ui
