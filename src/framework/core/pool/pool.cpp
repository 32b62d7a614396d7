/*
 * Keeps one PoolList for each template and passes the work on to it. Spawn finds the list by the
 * template's handle, or makes it; Despawn knows only the instance, so it asks the lists in turn
 * until one accepts it. Update thins the lists: the cap applies to each list by itself, while the
 * timer is shared by all of them.
 */
#include "framework/core/pool/pool.h"

#include "engine/routine/time.h"

namespace Zanvo {

Pool::Pool(Ref<SceneObject> parent, int maxPrefabs, bool autoDestory, float autoDestoryIntervial) : parent(parent) {
    // The limits have no initialisers of their own; Set gives them their first values, clamped by
    // the setters. An interval of 0 becomes 0.1.
    Set(maxPrefabs, autoDestory, autoDestoryIntervial);
}

void Pool::Set(int newMaxPrefabs, bool newAutoDestory, float newAutoDestoryIntervial) {
    SetMaxPrefabs(newMaxPrefabs);
    autoDestory = newAutoDestory;
    SetAutoDestoryIntervial(newAutoDestoryIntervial);
}

PoolList* Pool::FindList(Ref<SceneObject> prefab) const {
    const auto found = std::ranges::find(poolLists, prefab.GetHandle(), &Entry::prefab);
    return found == poolLists.end() ? nullptr : found->list.get();
}

PoolList& Pool::Item(Ref<SceneObject> prefab) {
    PoolList* list = FindList(prefab);
    return list ? *list : CreatePoolList(prefab);
}

PoolList& Pool::CreatePoolList(Ref<SceneObject> prefab) {
    if (!prefab) {
        throw std::runtime_error("Prefab is null.");
    }
    if (FindList(prefab)) {
        throw std::runtime_error(fmt::format("Pool {} has been created.", prefab->Name()));
    }
    // The list lives behind a pointer, so references to it stay valid when the vector grows.
    poolLists.push_back({prefab.GetHandle(), std::make_unique<PoolList>(parent)});
    return *poolLists.back().list;
}

Ref<SceneObject> Pool::Spawn(Ref<SceneObject> prefab, Ref<SceneObject> newParent, const SpawnCallback& onSpawn) {
    return Item(prefab).Spawn(prefab, newParent, onSpawn);
}

void Pool::Despawn(Ref<SceneObject> ins, bool destroy) {
    for (const Entry& entry : poolLists) {
        if (entry.list->GiveBack(ins, destroy)) {
            // Stopping here also matters because the instance's hooks may have added a list, which
            // can move the vector being walked.
            return;
        }
    }
}

void Pool::DespawnAll(bool destory) {
    // By index, since an instance's hooks may bring in a new template.
    for (std::size_t index = 0; index < poolLists.size(); ++index) {
        poolLists[index].list->DespawnAll(destory);
    }
}

bool Pool::Contains(Ref<SceneObject> ins) const {
    // True for waiting instances too, although Despawn ignores those.
    return std::ranges::any_of(poolLists, [&](const Entry& entry) { return entry.list->Contains(ins); });
}

void Pool::Clear(bool destory) {
    for (const Entry& entry : poolLists) {
        // The emptied lists stay, so the templates keep their order.
        entry.list->Clear(destory);
    }
}

void Pool::PreLoad(Ref<SceneObject> prefab, int count, Ref<SceneObject> newParent, const SpawnCallback& callback) {
    if (!prefab) {
        return;
    }
    // All are spawned before the first is given back; otherwise each spawn would reuse the same
    // instance. With 2 waiting and a count of 5, both are taken and 3 are copied, and then all 5
    // wait.
    for (const Ref<SceneObject>& instance : SpawnList(prefab, newParent, count, callback)) {
        Despawn(instance);
    }
}

Routine Pool::PreLoadAsync(Ref<SceneObject> prefab, int count, Ref<SceneObject> newParent, int yiledIntervial,
                           SpawnCallback callback) {
    // The routine runs on somebody else's component, which may outlive the pool.
    const Ref<Pool> pool = this;
    // At least 1, since it divides below. With 3, the pauses follow the 1st, 4th and 7th instance.
    const int batch = std::max(yiledIntervial, 1);
    std::vector<Ref<SceneObject>> spawned;
    // The template and the pool are tested again after each pause, as either may be gone by then.
    // If only the template is gone, the instances already made are still given back below.
    for (int index = 0; index < count && prefab && pool; ++index) {
        spawned.push_back(Spawn(prefab, newParent, callback));
        if (index % batch == 0) {
            co_await NextFrame{};
        }
    }
    for (int index = 0; index < std::ssize(spawned) && pool; ++index) {
        Despawn(spawned[index]);
        if (index % batch == 0) {
            co_await NextFrame{};
        }
    }
}

void Pool::Update() {
    if (autoDestory) {
        autoDestoryTimer += Time::Delta();
    }
    for (const Entry& entry : poolLists) {
        PoolList& list = *entry.list;
        // One instance per list and frame: with a cap of 10, a list of 13 takes three frames to
        // shrink.
        if (maxPrefabs > 0 && list.AllPrefabsCount() > maxPrefabs) {
            list.AutoDestory();
        }
        if (autoDestory && list.AllPrefabsCount() > 0 && autoDestoryTimer > autoDestoryIntervial) {
            // Resetting inside the loop means that one interval costs the whole pool one instance,
            // taken from the first list that has any.
            autoDestoryTimer = 0;
            list.AutoDestory();
        }
    }
}

}  // namespace Zanvo
