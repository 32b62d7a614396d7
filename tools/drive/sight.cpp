#include "drive/sight.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/world_text.h"

namespace fendrake::drive {
namespace {

Ref<Camera> CameraShowing(const SceneObject& object) {
    Ref<Camera> front;
    for (const Ref<Camera>& camera : Camera::All()) {
        const bool shows = !camera->targetTexture && camera->cullingMask.Contains(object.GetLayer());
        if (shows && (!front || camera->depth > front->depth)) {
            front = camera;
        }
    }
    return front;
}

Rect WorldBounds(const SceneObject& object) {
    const Ref<Renderer> renderer = object.GetComponent<Renderer>();
    if (!renderer || !object.LocalRect().IsEmpty()) {
        return object.WorldRect();
    }
    const Vec2 first = object.TransformPoint(Vec3(renderer->LocalBounds().min, 0));
    const Vec2 second = object.TransformPoint(Vec3(renderer->LocalBounds().max, 0));
    return {glm::min(first, second), glm::max(first, second)};
}

void CollectVisible(std::span<const std::unique_ptr<SceneObject>> objects, std::vector<Ref<SceneObject>>& visible) {
    for (const auto& object : objects) {
        if (ShownRect(*object)) {
            visible.emplace_back(*object);
        }
        if (object->IsActive()) {
            CollectVisible(object->ChildList(), visible);
        }
    }
}

}  // namespace

std::optional<Rect> ShownRect(const SceneObject& object) {
    const Ref<Camera> camera = object.IsActive() ? CameraShowing(object) : nullptr;
    if (!camera || object.WorldScale().x == 0 || object.WorldScale().y == 0) {
        return std::nullopt;
    }
    const Rect bounds = WorldBounds(object);
    if (!bounds.Overlaps(camera->View())) {
        return std::nullopt;
    }
    const Rect shown = bounds.Intersection(camera->View());
    return Rect{camera->WorldToScreen(Vec3(shown.min, 0)), camera->WorldToScreen(Vec3(shown.max, 0))};
}

Vec2 MiddleOf(const SceneObject& object) {
    return ShownRect(object).value().Center();
}

std::vector<Ref<SceneObject>> VisibleObjects() {
    std::vector<Ref<SceneObject>> visible;
    CollectVisible(Scene::Roots(), visible);
    return visible;
}

std::string TextOf(const SceneObject& object) {
    const Ref<WorldText> label = object.GetComponent<WorldText>();
    return label ? label->text : std::string();
}

bool IsControl(const SceneObject& /*object*/) {
    return false;
}

Ref<SceneObject> CoverOf(const SceneObject& /*object*/) {
    return nullptr;
}

}  // namespace fendrake::drive
