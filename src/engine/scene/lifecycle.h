#pragma once

#include "engine/core/per_engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Owns the live objects and calls their components' hooks. Internal to the engine.
///
/// A hook may change anything, so no walk here holds an iterator across one. What makes plain pointers safe is that
/// destroyed objects keep their memory until Bury, which runs when no hook is under way.
class Lifecycle {
public:
    static Lifecycle& Current() { return PerEngine<Lifecycle>(); }

    /// Brings `object` and everything below it in line with their switches, running the hooks that this calls for.
    void Sync(SceneObject& object);
    void Sync(std::span<const Ref<SceneObject>> objects);
    void Sync(Component& component);

    void RunStarts();
    void RunFrameHook(Component::FrameHook hook);
    void Broadcast(const Delegate<void(Component&)>& hook);

    void DestroyLater(Ref<Object> target, float delay);
    void RunDueDestructions();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void DestroyEverything();
    void Bury();

    std::vector<std::unique_ptr<SceneObject>> roots;
    std::uint32_t structureVersion = 0;
    std::uint32_t hierarchyVersion = 0;

private:
    struct Doomed {
        Ref<Object> target;
        double time;
    };

    void UpdateActiveFlags(SceneObject& object);
    void SyncVisited(std::size_t first);
    void Enlist(const SceneObject& object);
    void Create(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void End(Component& component);
    void Kill(SceneObject& object);

    /// The components being visited by the walks under way, the innermost last. Shared so that no walk allocates.
    std::vector<Component*> visiting;
    std::vector<Ref<Component>> unstarted;
    /// The enabled components with each per-frame hook; one that is disabled leaves a null behind.
    std::array<std::vector<Component*>, Component::kFrameHookCount> frameLists;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
};

}  // namespace engine
