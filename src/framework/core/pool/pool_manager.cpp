/*
 * Keeps pools under their names and updates all of them each frame. poolList owns the pools, while
 * poolDic only points into it and adds the scene object made for each name. Clear therefore frees
 * a name without ending its pool, which Update still reaches.
 */
#include "framework/core/pool/pool_manager.h"

namespace Zanvo {

Pool& PoolManager::Item(std::string_view poolName) {
    const auto found = poolDic.find(poolName);
    return found == poolDic.end() ? CreatePool(poolName) : *found->second.pool;
}

Pool& PoolManager::CreatePool(std::string_view poolName, int maxPrefabs, bool autoDestory, float autoDestoryIntervial) {
    if (poolDic.contains(poolName)) {
        throw std::runtime_error(fmt::format("Pool {} exist!", poolName));
    }
    const Ref<SceneObject> holder = SceneObject::Create(std::string(poolName), Owner());
    // Each pool has its own allocation, so the returned reference and the pointer in poolDic stay
    // valid when poolList grows.
    Pool& pool = *poolList.emplace_back(std::make_unique<Pool>(holder, maxPrefabs, autoDestory, autoDestoryIntervial));
    poolDic[holder->Name()] = {&pool, holder};
    return pool;
}

void PoolManager::Clear(bool destory) {
    for (const auto& [name, named] : poolDic) {
        named.pool->Clear(destory);
        if (destory) {
            Destroy(named.holder);
        }
    }
    poolDic.clear();
}

void PoolManager::Update() {
    for (const auto& pool : poolList) {
        pool->Update();
    }
}

}  // namespace Zanvo
