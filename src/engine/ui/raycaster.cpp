/*
 * Finds the objects under a screen point and orders them front to back. Raycasters join a
 * per-engine list while enabled; CastAll collects their hits, ranks them by a Depth built from
 * camera, sorting, z and place in the hierarchy, and puts the greatest first. A canvas's raycaster
 * tests the pointer targets met on a walk through the canvas, while a world hit area tests just
 * its own object.
 */
#include "engine/ui/raycaster.h"

#include "engine/core/per_engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"

namespace engine::ui {
namespace {

struct Raycasters {
    std::vector<Ref<Raycaster>> enabled;
};

/// Compares as the drawing does: the greater covers the lesser.
struct Depth {
    Depth(const Ref<Camera>& camera, const Ref<Renderer>& renderer, const SceneObject& caster)
        : cameraDepth(camera ? camera->depth : 0), sorting(renderer ? renderer->GetSorting() : Sorting()) {
        const SceneObject* object = renderer ? &renderer->Owner() : &caster;
        nearness = -object->Position().z;
        for (; object; object = object->Parent().Get()) {
            // Indices go in at the front, so the path reads from the root down. Compared in order,
            // {0, 2} covers {0, 1, 5}, and a child {0, 2, 0} covers its parent {0, 2}.
            hierarchy.insert(hierarchy.begin(), object->SiblingIndex());
        }
    }

    // The members are compared in the order of their declaration, so moving one changes what
    // covers what.
    auto operator<=>(const Depth&) const = default;

    int cameraDepth;
    Sorting sorting;
    float nearness;
    std::vector<int> hierarchy;
};

bool Covers(const SceneObject& object, const Rect& localRect, Vec2 worldPoint) {
    const Vec3 scale = object.WorldScale();
    // A zero scale cannot be inverted, so such an object is ruled out before the point is
    // transformed. The point takes the object's own z, which keeps depth out of the test.
    return scale.x != 0 && scale.y != 0 &&
           localRect.Contains(object.InverseTransformPoint(Vec3(worldPoint, object.Position().z)));
}

}  // namespace

std::vector<RaycastResult> Raycaster::CastAll(Vec2 screenPoint) {
    std::vector<std::pair<Depth, RaycastResult>> hits;
    for (const Ref<Raycaster>& raycaster : PerEngine<Raycasters>().enabled) {
        for (const Ref<SceneObject>& object : raycaster->Cast(screenPoint)) {
            const Ref<Camera> camera = CameraOf(raycaster->Owner());
            hits.push_back({{camera, raycaster->SortedWith(), raycaster->Owner()}, {object, camera}});
        }
    }
    // Hits of one raycaster share the same Depth. The sort must be stable to keep them in the
    // front-first order that Cast gave them.
    std::ranges::stable_sort(hits, [](const auto& one, const auto& other) { return one.first > other.first; });
    std::vector<RaycastResult> results;
    std::ranges::copy(hits | std::views::values, std::back_inserter(results));
    return results;
}

void Raycaster::OnEnable() {
    EventSystem::Start();
    PerEngine<Raycasters>().enabled.emplace_back(this);
}

void Raycaster::OnDisable() {
    std::erase(PerEngine<Raycasters>().enabled, this);
}

std::vector<Ref<SceneObject>> GraphicRaycaster::Cast(Vec2 screenPoint) const {
    std::vector<Ref<SceneObject>> hits;
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsEnabled() || !canvas->SortsItself()) {
        return hits;
    }
    const Vec2 point = ScreenToWorld(Owner(), screenPoint);
    canvas->Walk([&](Component& component, const Surroundings& around) {
        const auto* target = dynamic_cast<const PointerTarget*>(&component);
        SceneObject& object = component.Owner();
        // Several targets on one object, such as a graphic and another component, would report it
        // repeatedly; comparing with the last hit drops such neighbours.
        if (target && around.LetsPointerAt(point) && Covers(object, target->HitRect(), point) &&
            target->AcceptsHit(screenPoint) && (hits.empty() || hits.back() != &object)) {
            hits.emplace_back(object);
        }
    });
    // The walk meets the frontmost object last, whereas Cast promises it first.
    std::ranges::reverse(hits);
    return hits;
}

Ref<Renderer> GraphicRaycaster::SortedWith() const {
    return GetComponent<Canvas>();
}

std::vector<Ref<SceneObject>> WorldHitArea::Cast(Vec2 screenPoint) const {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    const Rect area = Owner().LocalRect().IsEmpty() && renderer ? renderer->LocalBounds() : Owner().LocalRect();
    if (Covers(Owner(), area, ScreenToWorld(Owner(), screenPoint))) {
        return {Owner()};
    }
    return {};
}

Ref<Renderer> WorldHitArea::SortedWith() const {
    const std::vector<Ref<SortingGroup>> groups = Owner().GetComponentsInParent<SortingGroup>();
    // A sorting group takes precedence over the object's renderers. If there is neither, the
    // result is null and Depth falls back to default sorting and the caster's own place.
    return groups.empty() ? GetComponentInChildren<Renderer>() : Ref<Renderer>(groups.back());
}

}  // namespace engine::ui
