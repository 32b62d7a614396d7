/*
 * Walks the scene's active objects, gathers their renderers in one vector, sorts them and draws
 * them. Drawing a group may start while the scene's own entries are still being drawn, so each
 * pass works only on the tail it added and removes it when done.
 */
#include "engine/render/draw_order.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

void DrawOrder::DrawScene(Painter& painter) {
    for (const auto& root : Scene::Roots()) {
        Collect(*root, painter, false);
    }
    DrawCollected(0, painter);
}

void DrawOrder::DrawGroup(const SceneObject& group, Painter& painter) {
    const std::size_t first = entries.size();
    Collect(group, painter, true);
    DrawCollected(first, painter);
}

// `isOpenGroup` marks the object whose group is being drawn. Its group renderer is skipped then,
// or it would collect itself again instead of its contents.
void DrawOrder::Collect(const SceneObject& object, const Painter& painter, bool isOpenGroup) {
    if (!object.IsActive()) {
        return;
    }
    const std::size_t first = entries.size();
    for (const auto& component : object.ComponentList()) {
        auto* renderer = dynamic_cast<Renderer*>(component.get());
        if (!renderer || !renderer->IsEnabled() || (renderer->IsGroup() && isOpenGroup)) {
            continue;
        }
        if (renderer->IsGroup()) {
            // The group draws its object's other renderers itself, so those already gathered here
            // are dropped.
            entries.resize(first);
        }
        if (renderer->SortsItself() && (renderer->IsGroup() || painter.Sees(object.GetLayer()))) {
            // With equal sorting, the larger z comes first: z 5 gives -5, ahead of -2 for z 2. The
            // sequence number settles ties in the order of the walk.
            entries.push_back({renderer->GetSorting(), -object.Position().z, entries.size(), renderer});
        }
        if (renderer->IsGroup()) {
            return;
        }
    }
    for (const auto& child : object.ChildList()) {
        Collect(*child, painter, false);
    }
}

void DrawOrder::DrawCollected(std::size_t first, Painter& painter) {
    std::sort(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end());
    // Goes by index because a nested group can grow `entries` and move its storage.
    for (std::size_t index = first; index < entries.size(); ++index) {
        Renderer& renderer = *entries[index].renderer;
        painter.SetTransform(renderer.Owner().WorldMatrix());
        Guarded([&] { renderer.Draw(painter); });
    }
    entries.resize(first);
}

}  // namespace engine
