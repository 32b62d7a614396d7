#pragma once

#include "engine/core/ordered_map.h"
#include "framework/core/pool/pool.h"
#include "framework/core/runtime/scene_singleton.h"

namespace Zanvo {

/// Owns the named pools: `PoolManager::Ins()->Item("Bullet").Spawn<Bullet>(prefab)`. A pool lives as long as the
/// manager does.
class PoolManager : public SceneSingleton<PoolManager> {
public:
    /// The pool of that name, made without a cap on first use.
    Pool& Item(std::string_view poolName);
    /// Throws when the name is taken.
    Pool& CreatePool(std::string_view poolName, int maxPrefabs = -1, bool autoDestory = false,
                     float autoDestoryIntervial = 5);
    /// Empties the pools and frees their names. Whoever holds one can go on using it.
    void Clear(bool destory);

private:
    struct NamedPool {
        Pool* pool;
        Ref<SceneObject> holder;
    };

    void Update() override;

    OrderedMap<std::string, NamedPool> poolDic;
    std::vector<std::unique_ptr<Pool>> poolList;
};

}  // namespace Zanvo
