#pragma once

#include "engine/scene/scene_object.h"
#include "framework/framework.h"

namespace Zanvo {

/// Pooled instances in the order they joined, oldest first. Taking the oldest and removing a live instance cost the
/// same however many there are, and nothing allocates once the queue has seen its largest crowd: each removal leaves a
/// hole, and the holes are swept up together once they fill half the storage or it runs out.
///
/// An instance destroyed elsewhere keeps its place, as a dead entry, until it is taken or forgotten.
class InstanceQueue {
public:
    void Push(Ref<SceneObject> instance);
    /// The oldest entry, dead or alive, or an empty Ref.
    Ref<SceneObject> Oldest() const;
    Ref<SceneObject> TakeOldest();
    /// Removes that live instance, or a dead one for a dead Ref. Returns whether there was one.
    bool Remove(Ref<SceneObject> instance);
    bool Contains(Ref<SceneObject> instance) const { return Find(instance) != kNowhere; }
    void ForgetDead();
    void Clear();

    int Count() const { return count; }
    bool IsEmpty() const { return count == 0; }
    /// Oldest first, without holes.
    const std::vector<Ref<SceneObject>>& Entries();
    std::vector<Ref<SceneObject>> NewestFirst() const;

private:
    static constexpr std::size_t kNowhere = -1;

    static bool IsHole(const Ref<SceneObject>& entry) { return entry.GetHandle() == Handle{}; }
    std::size_t Find(Ref<SceneObject> instance) const;
    void RemoveAt(std::size_t index);
    void SweepUpHoles();

    std::vector<Ref<SceneObject>> entries;
    /// Where each instance stands in `entries`, by its handle's slot. Only the entry there proves it.
    std::vector<std::uint32_t> places;
    /// Every entry before it is a hole.
    std::size_t front = 0;
    int count = 0;
};

}  // namespace Zanvo
