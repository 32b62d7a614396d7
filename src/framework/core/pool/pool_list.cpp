/*
 * Moves instances between two queues: those handed out and those waiting. Spawn takes from the
 * waiting queue or copies the template, and GiveBack returns the instance or destroys it. Every
 * move updates the queues before it activates, deactivates or destroys the instance, so hooks that
 * call back into the list find it up to date.
 */
#include "framework/core/pool/pool_list.h"

namespace Zanvo {

Ref<SceneObject> PoolList::Spawn(Ref<SceneObject> prefab, Ref<SceneObject> newParent, const SpawnCallback& onSpawn) {
    const bool canReuse = static_cast<bool>(despawnList.Oldest());
    if (!canReuse) {
        // Drops a dead entry from the front, and does nothing if none waits. Live instances behind
        // a dead one are left for later calls, and this call makes a copy. The template must be
        // alive for that.
        despawnList.TakeOldest();
    }
    const Ref<SceneObject> instance = canReuse ? Reuse(newParent) : Copy(*prefab, newParent);
    onSpawn(instance);
    return instance;
}

Ref<SceneObject> PoolList::Reuse(Ref<SceneObject> newParent) {
    const Ref<SceneObject> instance = despawnList.TakeOldest();
    spawnList.Push(instance);
    // Without a new parent, the instance stays under the one it last had.
    if (newParent && newParent != instance->Parent()) {
        instance->SetParent(newParent, Keep::Local);
    }
    instance->SetActive(true);
    return instance;
}

Ref<SceneObject> PoolList::Copy(const SceneObject& prefab, Ref<SceneObject> newParent) {
    const Ref<SceneObject> instance = Instantiate(prefab, newParent ? newParent : parent);
    if (instance) {
        spawnList.Push(instance);
        // The number is how many are out, this one included, so names can repeat: with two out,
        // destroying one makes the next copy number 2 again.
        instance->SetName(fmt::format("{} {}", prefab.Name(), spawnList.Count()));
    }
    return instance;
}

void PoolList::Despawn(Ref<SceneObject> ins, bool destory) {
    if (!ins) {
        throw std::runtime_error("Instance target is null");
    }
    if (!GiveBack(ins, destory)) {
        throw std::runtime_error("Instance not in this pool.");
    }
}

bool PoolList::GiveBack(Ref<SceneObject> ins, bool destory) {
    if (!spawnList.Contains(ins)) {
        return false;
    }
    // A dead Ref gets this far when the queue holds some dead entry, because Contains then matches
    // it.
    if (!ins) {
        throw std::runtime_error("Instance target is null");
    }
    spawnList.Remove(ins);
    if (destory) {
        Destroy(ins);
    } else {
        // Already listed as waiting when its hooks run, so a hook that gives it back again just
        // gets false.
        despawnList.Push(ins);
        ins->SetActive(false);
    }
    return true;
}

void PoolList::DespawnAll(bool destory) {
    // An instance's hooks may give back, destroy or spawn others.
    for (const Ref<SceneObject>& instance : spawnList.NewestFirst()) {
        // The walk goes over a copy, so each instance is checked again. Those that hooks spawn
        // meanwhile are not in the copy and stay out.
        if (instance && IsHandedOut(instance)) {
            Despawn(instance, destory);
        }
    }
    spawnList.ForgetDead();
}

void PoolList::AutoDestory() {
    // A dead entry can be the one taken; the count still falls by one.
    Destroy((despawnList.IsEmpty() ? spawnList : despawnList).TakeOldest());
}

void PoolList::Clear(bool destory) {
    for (auto* list : {&spawnList, &despawnList}) {
        if (destory) {
            std::ranges::for_each(list->Entries(), [](Ref<SceneObject> instance) { Destroy(instance); });
        }
        // Without destruction the instances live on, but this list no longer accepts them back.
        list->Clear();
    }
}

bool PoolList::IsHandedOut(Ref<SceneObject> ins) const {
    return spawnList.Contains(ins);
}

bool PoolList::Contains(Ref<SceneObject> ins) const {
    return IsHandedOut(ins) || despawnList.Contains(ins);
}

}  // namespace Zanvo
