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
    void SkipFrameHook(const Component& component, Component::FrameHook hook, bool skipped);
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

    /// The enabled components with one per-frame hook, in the order they were enabled. One that is disabled leaves a
    /// null behind, and the nulls are swept out together once they are half the list: a pool hands objects out and
    /// takes them back every frame, and each sweep renumbers every component behind the first null.
    struct FrameList {
        void Add(Component& component, Component::FrameHook hook);
        void Remove(std::uint32_t slot);
        void SweepIfSparse(Component::FrameHook hook);

        std::vector<Component*> components;
        /// Beside each component, so that one whose hook is skipped is not even read.
        std::vector<std::uint8_t> skipped;
        std::size_t holes = 0;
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
    std::array<FrameList, Component::kFrameHookCount> frameLists;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
};

}  // namespace engine
