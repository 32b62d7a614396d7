/*
 * Works out what of the scene shows on the screen and what a press there would hit. ShownRect is
 * the base: it cuts an object's bounds to the camera's view and to the clips above it, and
 * VisibleObjects and MiddleOf build on it. CoverOf casts a ray at that middle and judges whether
 * what it hits stands in for the object or hides it.
 */
#include "drive/sight.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace fendrake::drive {
namespace {

/// What the clips and canvas groups at and above the object do to it.
ui::Surroundings SurroundingsOf(const SceneObject& object) {
    // The ancestors are applied first, from the root down, so each object changes what it
    // inherits. A canvas that sorts itself drops the clip gathered so far but keeps the rest, such
    // as the tint.
    ui::Surroundings around = object.Parent() ? SurroundingsOf(*object.Parent()) : ui::Surroundings();
    for (const auto& component : object.ComponentList()) {
        if (!component->IsEnabled()) {
            continue;
        }
        if (const auto* canvas = dynamic_cast<const ui::Canvas*>(component.get()); canvas && canvas->SortsItself()) {
            around.clip.reset();
        } else if (const auto* influence = dynamic_cast<const ui::Influence*>(component.get())) {
            influence->Affect(around);
        }
    }
    return around;
}

template <class... Roles>
bool HandlesAny(const SceneObject& object) {
    return std::ranges::any_of(object.ComponentList(), [](const auto& component) {
        return component->IsEnabled() && (dynamic_cast<const Roles*>(component.get()) || ...);
    });
}

// The search starts with the object itself, and gives null when neither it nor an ancestor is a
// control.
const SceneObject* ControlAround(const SceneObject* object) {
    while (object && !IsControl(*object)) {
        object = object->Parent().Get();
    }
    return object;
}

Rect WorldBounds(const SceneObject& object) {
    const Ref<Renderer> renderer = object.GetComponent<Renderer>();
    if (!renderer || !object.LocalRect().IsEmpty()) {
        return object.WorldRect();
    }
    const Vec2 first = object.TransformPoint(Vec3(renderer->LocalBounds().min, 0));
    const Vec2 second = object.TransformPoint(Vec3(renderer->LocalBounds().max, 0));
    // Mirroring swaps the corners: with a scale of -1, a width from 0 to 2 turns into 0 to -2, and
    // min and max put it back in order.
    return {glm::min(first, second), glm::max(first, second)};
}

void CollectVisible(std::span<const std::unique_ptr<SceneObject>> objects, std::vector<Ref<SceneObject>>& visible) {
    for (const auto& object : objects) {
        if (ShownRect(*object)) {
            visible.emplace_back(*object);
        }
        // Children are visited even if the parent does not show, since they may lie outside its
        // bounds. Below an inactive object nothing is visited.
        if (object->IsActive()) {
            CollectVisible(object->ChildList(), visible);
        }
    }
}

}  // namespace

std::optional<Rect> ShownRect(const SceneObject& object) {
    const Ref<Camera> camera = object.IsActive() ? ui::CameraOf(object) : nullptr;
    if (!camera || object.WorldScale().x == 0 || object.WorldScale().y == 0) {
        return std::nullopt;
    }
    const Rect bounds = WorldBounds(object);
    const ui::Surroundings around = SurroundingsOf(object);
    // Without a clip the camera's view stands in for it, which leaves the view as it is. With a
    // view of 0 to 100 and a clip of 40 to 200, only 40 to 100 remains.
    const Rect view = camera->View().Intersection(around.clip.value_or(camera->View()));
    if (around.tint.a <= 0 || view.IsEmpty() || !bounds.Overlaps(view)) {
        return std::nullopt;
    }
    const Rect shown = bounds.Intersection(view);
    return Rect{camera->WorldToScreen(Vec3(shown.min, 0)), camera->WorldToScreen(Vec3(shown.max, 0))};
}

Vec2 MiddleOf(const SceneObject& object) {
    // Throws std::bad_optional_access if the object does not show, so callers pass visible objects
    // only; CoverOf inherits this condition.
    return ShownRect(object).value().Center();
}

std::vector<Ref<SceneObject>> VisibleObjects() {
    std::vector<Ref<SceneObject>> visible;
    CollectVisible(Scene::Roots(), visible);
    return visible;
}

std::string TextOf(const SceneObject& object) {
    if (const Ref<ui::Text> label = object.GetComponent<ui::Text>()) {
        return label->GetText();
    }
    const Ref<WorldText> label = object.GetComponent<WorldText>();
    return label ? label->text : std::string();
}

bool IsControl(const SceneObject& object) {
    const Ref<ui::Selectable> widget = object.GetComponent<ui::Selectable>();
    const bool onlyShows = widget && widget->HitRect().IsEmpty() && object.GetComponent<ui::Track>();
    return !onlyShows && HandlesAny<ui::PointerClickHandler, ui::PointerDownHandler, ui::DragHandler>(object);
}

bool IsUsable(const SceneObject& object) {
    const Ref<ui::Selectable> widget = object.GetComponent<ui::Selectable>();
    return IsControl(object) && (!widget || widget->IsInteractable()) && HandlesAny<ui::PointerClickHandler>(object);
}

Ref<const SceneObject> CoverOf(const SceneObject& object) {
    const Ref<SceneObject> hit = ui::EventSystem::Raycast(MiddleOf(object)).object;
    // The ray met nothing. A control should have been hit and so covers itself, which PointToPress
    // reports as "nothing"; a plain picture or label is simply uncovered.
    if (!hit) {
        return IsControl(object) ? &object : nullptr;
    }
    if (hit->IsChildOf(object)) {
        return nullptr;
    }
    // A label or an icon is pressed through the button or the panel that it lies on.
    const SceneObject* control = ControlAround(&object);
    const bool liesOnHit = object.IsChildOf(*hit) || (control && control == ControlAround(hit.Get()));
    // A label inside a button is uncovered when the button is hit. A button whose middle hits the
    // panel beneath it is covered by that panel, because a control has to take the press itself.
    return liesOnHit && control != &object ? nullptr : hit;
}

}  // namespace fendrake::drive
