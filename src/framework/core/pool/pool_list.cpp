#include "framework/core/pool/pool_list.h"

namespace Zanvo {
namespace {

Ref<SceneObject> TakeOldest(std::vector<Ref<SceneObject>>& list) {
    if (list.empty()) {
        return {};
    }
    const Ref<SceneObject> oldest = list.front();
    list.erase(list.begin());
    return oldest;
}

}  // namespace

Ref<SceneObject> PoolList::Spawn(Ref<SceneObject> prefab, Ref<SceneObject> newParent, const SpawnCallback& onSpawn) {
    const bool canReuse = !despawnList.empty() && despawnList.front();
    if (!canReuse) {
        TakeOldest(despawnList);
    }
    const Ref<SceneObject> instance = canReuse ? Reuse(newParent) : Copy(*prefab, newParent);
    onSpawn(instance);
    return instance;
}

Ref<SceneObject> PoolList::Reuse(Ref<SceneObject> newParent) {
    const Ref<SceneObject> instance = TakeOldest(despawnList);
    spawnList.push_back(instance);
    if (newParent && newParent != instance->Parent()) {
        instance->SetParent(newParent, Keep::Local);
    }
    instance->SetActive(true);
    return instance;
}

Ref<SceneObject> PoolList::Copy(const SceneObject& prefab, Ref<SceneObject> newParent) {
    const Ref<SceneObject> instance = Instantiate(prefab, newParent ? newParent : parent);
    if (instance) {
        spawnList.push_back(instance);
        instance->SetName(fmt::format("{} {}", prefab.Name(), spawnList.size()));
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
    const auto position = FindHandedOut(ins);
    if (position == spawnList.end()) {
        return false;
    }
    if (!ins) {
        throw std::runtime_error("Instance target is null");
    }
    spawnList.erase(position);
    if (destory) {
        Destroy(ins);
    } else {
        despawnList.push_back(ins);
        ins->SetActive(false);
    }
    return true;
}

void PoolList::DespawnAll(bool destory) {
    // An instance's hooks may give back, destroy or spawn others.
    const std::vector<Ref<SceneObject>> newestFirst(spawnList.rbegin(), spawnList.rend());
    for (const Ref<SceneObject>& instance : newestFirst) {
        if (instance && IsHandedOut(instance)) {
            Despawn(instance, destory);
        }
    }
    std::erase(spawnList, nullptr);
}

void PoolList::AutoDestory() {
    Destroy(TakeOldest(despawnList.empty() ? spawnList : despawnList));
}

void PoolList::Clear(bool destory) {
    for (auto* list : {&spawnList, &despawnList}) {
        if (destory) {
            std::ranges::for_each(*list, [](Ref<SceneObject> instance) { Destroy(instance); });
        }
        list->clear();
    }
}

std::vector<Ref<SceneObject>>::const_iterator PoolList::FindHandedOut(Ref<SceneObject> ins) const {
    // A live instance is the one entry with its handle, which is cheaper to compare than a Ref that checks both
    // sides' lives. A dead one equals every dead entry.
    if (!ins) {
        return std::ranges::find(spawnList, ins);
    }
    return std::ranges::find(spawnList, ins.GetHandle(), &Ref<SceneObject>::GetHandle);
}

bool PoolList::IsHandedOut(Ref<SceneObject> ins) const {
    return FindHandedOut(ins) != spawnList.end();
}

bool PoolList::Contains(Ref<SceneObject> ins) const {
    return IsHandedOut(ins) || std::ranges::find(despawnList, ins) != despawnList.end();
}

}  // namespace Zanvo
