#pragma once

#include "framework/core/pool/instance_queue.h"

namespace Zanvo {

using SpawnCallback = Delegate<void(Ref<SceneObject>)>;

/// The instances of one template: those handed out and those waiting for reuse, each oldest first. Instances that
/// other code destroys stay counted until the list next comes across them.
class PoolList {
public:
    explicit PoolList(Ref<SceneObject> parent = {}) : parent(parent) {}

    /// The longest-waiting instance, as its last user left it, or else a new copy of the template.
    Ref<SceneObject> Spawn(Ref<SceneObject> prefab, Ref<SceneObject> newParent = {}, const SpawnCallback& onSpawn = {});
    /// Throws unless the instance is alive and was handed out by this list.
    void Despawn(Ref<SceneObject> ins, bool destory = false);
    /// The same, except that an instance this list did not hand out is left alone: false, and nothing changes.
    bool GiveBack(Ref<SceneObject> ins, bool destory = false);
    /// Newest first.
    void DespawnAll(bool destory = false);
    /// Destroys the oldest waiting instance, or else the oldest one in use.
    void AutoDestory();
    /// Forgets every instance.
    void Clear(bool destory);

    bool IsHandedOut(Ref<SceneObject> ins) const;
    bool Contains(Ref<SceneObject> ins) const;

    /// The instances handed out, oldest first.
    const std::vector<Ref<SceneObject>>& Values() { return spawnList.Entries(); }
    int SpawnPrefabsCount() const { return spawnList.Count(); }
    int DespawnPrefabsCount() const { return despawnList.Count(); }
    int AllPrefabsCount() const { return SpawnPrefabsCount() + DespawnPrefabsCount(); }

    /// Holds the new copies that are given no other parent.
    Ref<SceneObject> parent;

private:
    Ref<SceneObject> Reuse(Ref<SceneObject> newParent);
    Ref<SceneObject> Copy(const SceneObject& prefab, Ref<SceneObject> newParent);

    InstanceQueue spawnList;
    InstanceQueue despawnList;
};

}  // namespace Zanvo
