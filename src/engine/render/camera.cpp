/*
 * Keeps a list of enabled cameras for each engine and converts points between the world and a
 * camera's viewport. Enabling and disabling a camera edits the list that the lookups read. Both
 * conversions go through the view rectangle, which is worked out afresh from the owner's position
 * and the target's size.
 */
#include "engine/render/camera.h"

#include "engine/core/per_engine.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct Cameras {
    std::vector<Ref<Camera>> enabled;
};

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Extends<Component>().Field("orthographicSize", &Camera::orthographicSize).Field("depth", &Camera::depth);
    type.Field("cullingMask", &Camera::cullingMask).Field("background", &Camera::background);
}

// With several matches the one enabled first wins; with none the Ref is empty.
Ref<Camera> Camera::Main() {
    const auto found =
        std::ranges::find_if(All(), [](const auto& camera) { return camera->Owner().tag == "MainCamera"; });
    return found == All().end() ? Ref<Camera>() : *found;
}

std::span<const Ref<Camera>> Camera::All() {
    return PerEngine<Cameras>().enabled;
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
}

// The height is fixed and the width follows the aspect: size 9.6 on a 1920 by 1080 target shows
// 19.2 by about 34.1 units.
Rect Camera::View() const {
    return Rect::Around(Owner().Position(), Vec2(Aspect(), 1) * (2 * orthographicSize));
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return {View().At(point), Owner().Position().z + point.z};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Rect view = View();
    return {(Vec2(point) - view.min) / view.Size(), point.z - Owner().Position().z};
}

void Camera::OnEnable() {
    PerEngine<Cameras>().enabled.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(PerEngine<Cameras>().enabled, this);
}

}  // namespace engine
