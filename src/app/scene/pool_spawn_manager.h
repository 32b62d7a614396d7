#pragma once

#include <deque>

#include "app/scene/game_behaviour.h"

namespace fendrake {

/// The idle copies of one template, parked below its object and handed out in the order they came back.
class TemplatePool : public GameBehaviour {
public:
    void Init(SceneObject& original);
    Ref<SceneObject> CreatCopy();
    Ref<SceneObject> Spawn(Ref<SceneObject> parent);
    void DeSpawn(Ref<SceneObject> copy);

    Ref<SceneObject> Template;

private:
    std::deque<Ref<SceneObject>> idleCopies;
};

/// Recycles the copies that views and the shop floor make of their templates.
class PoolSpawnManager : public Singleton<PoolSpawnManager> {
public:
    /// An active copy; under a parent, its scale is reset and its position kept. Empty without a template.
    Ref<SceneObject> Spawn(Ref<SceneObject> original, Ref<SceneObject> parent = {});
    /// A copy that is back already is left alone, and an object from no pool is destroyed.
    void DeSpawn(Ref<SceneObject> copy);

private:
    struct Origin {
        Ref<TemplatePool> pool;
        bool isOut = false;
    };

    TemplatePool& PoolOf(SceneObject& original);

    Ref<SceneObject> root;
    std::unordered_map<Handle, Ref<TemplatePool>> templatePools;
    std::unordered_map<Handle, Origin> spawnedCopies;
};

}  // namespace fendrake
