/*
 * Hands out copies of a template and takes them back for reuse. The manager keeps one TemplatePool
 * per original, keyed by handle, below a root that outlives scene changes, and notes for each copy
 * its pool and whether it is out. Spawn takes an idle copy or makes one, notes its origin and then
 * activates it; DeSpawn uses that note to route the copy back.
 */
#include "app/scene/pool_spawn_manager.h"

namespace fendrake {

void TemplatePool::Init(SceneObject& original) {
    // Sets the template first, since CreatCopy reads it. The pool starts with one idle copy.
    Template = original;
    CreatCopy();
}

Ref<SceneObject> TemplatePool::CreatCopy() {
    const Ref<SceneObject> copy = Instantiate(*Template, Owner());
    copy->SetLocalPosition({});
    copy->SetActive(false);
    idleCopies.push_back(copy);
    return copy;
}

Ref<SceneObject> TemplatePool::Spawn(Ref<SceneObject> parent) {
    // Copies destroyed while parked leave null entries, which must not be handed out.
    std::erase(idleCopies, nullptr);
    const Ref<SceneObject> copy = idleCopies.empty() ? CreatCopy() : idleCopies.front();
    // Right in both cases: CreatCopy has just put its new copy into the empty queue, so the front
    // is the copy being returned.
    idleCopies.pop_front();
    if (parent) {
        copy->SetParent(parent, Keep::Local);
        copy->SetLocalScale(Vec3(1));
    }
    return copy;
}

void TemplatePool::DeSpawn(Ref<SceneObject> copy) {
    for (const Ref<IDespawnHandler>& handler : copy->GetComponentsInChildren<IDespawnHandler>()) {
        if (handler) {
            handler->OnDespawn();
        }
    }
    if (copy) {
        copy->SetActive(false);
        copy->SetParent(Owner(), Keep::Local);
        copy->SetLocalPosition({});
        idleCopies.push_back(copy);
    }
}

TemplatePool& PoolSpawnManager::PoolOf(SceneObject& original) {
    if (!root) {
        root = SceneObject::Create("PoolRoot");
        root->KeepAcrossScenes();
    }
    Ref<TemplatePool>& pool = templatePools[original.GetHandle()];
    if (!pool) {
        // Making a pool is the occasion for dropping the notes of copies that no longer exist.
        std::erase_if(spawnedCopies, [](const auto& entry) { return !entry.first.IsAlive(); });
        pool = SceneObject::Create(original.Name(), root)->AddComponent<TemplatePool>();
        pool->Init(original);
    }
    return *pool;
}

Ref<SceneObject> PoolSpawnManager::Spawn(Ref<SceneObject> original, Ref<SceneObject> parent) {
    if (!original) {
        return {};
    }
    TemplatePool& pool = PoolOf(*original);
    const Ref<SceneObject> copy = pool.Spawn(parent);
    // Recorded before it wakes, in case it goes straight back.
    spawnedCopies[copy.GetHandle()] = {pool, true};
    copy->SetActive(true);
    return copy;
}

void PoolSpawnManager::DeSpawn(Ref<SceneObject> copy) {
    const auto found = spawnedCopies.find(copy.GetHandle());
    if (!copy || found == spawnedCopies.end() || !found->second.pool) {
        Destroy(copy);
    } else if (std::exchange(found->second.isOut, false)) {
        // The exchange has already cleared isOut, so a handler that despawns the same copy again
        // from OnDespawn changes nothing.
        found->second.pool->DeSpawn(copy);
    }
}

}  // namespace fendrake
