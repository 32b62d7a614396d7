#pragma once

#include "framework/core/pool/pool_list.h"

namespace Zanvo {

/// Recycles the copies of any number of templates. It can cap their number, and thin them out over time.
class Pool : public Object {
public:
    explicit Pool(Ref<SceneObject> parent = {}, int maxPrefabs = -1, bool autoDestory = false,
                  float autoDestoryIntervial = 5);

    void Set(int newMaxPrefabs, bool newAutoDestory, float newAutoDestoryIntervial);
    /// How many instances each template may have; 0 or -1 for any number. An excess shrinks by one a frame.
    int MaxPrefabs() const { return maxPrefabs; }
    void SetMaxPrefabs(int value) { maxPrefabs = Clamp(value, -1, 99999); }
    float AutoDestoryIntervial() const { return autoDestoryIntervial; }
    void SetAutoDestoryIntervial(float seconds) { autoDestoryIntervial = Clamp(seconds, 0.1f, 99999.0f); }

    /// The template's list, made on first use.
    PoolList& Item(Ref<SceneObject> prefab);
    PoolList& CreatePoolList(Ref<SceneObject> prefab);

    Ref<SceneObject> Spawn(Ref<SceneObject> prefab, Ref<SceneObject> newParent = {}, const SpawnCallback& onSpawn = {});
    template <class T>
    Ref<T> Spawn(Ref<SceneObject> prefab, Ref<SceneObject> newParent = {}, const SpawnCallback& onSpawn = {}) {
        return Spawn(prefab, newParent, onSpawn)->GetComponent<T>();
    }

    template <class T = SceneObject>
    std::vector<Ref<T>> SpawnList(Ref<SceneObject> prefab, Ref<SceneObject> newParent, int count,
                                  const SpawnCallback& onSpawn = {}) {
        std::vector<Ref<T>> spawned;
        for (int index = 0; index < count; ++index) {
            if constexpr (std::is_same_v<T, SceneObject>) {
                spawned.push_back(Spawn(prefab, newParent, onSpawn));
            } else {
                spawned.push_back(Spawn<T>(prefab, newParent, onSpawn));
            }
        }
        return spawned;
    }

    /// An object that is not out of this pool is ignored, so giving one back twice is harmless.
    void Despawn(Ref<SceneObject> ins, bool destroy = false);
    void DespawnAll(bool destory = false);
    bool Contains(Ref<SceneObject> ins) const;
    void Clear(bool destory);

    /// Leaves at least `count` instances waiting.
    void PreLoad(Ref<SceneObject> prefab, int count, Ref<SceneObject> newParent = {},
                 const SpawnCallback& callback = {});
    /// The same, with a frame's pause after every `yiledIntervial` instances.
    Routine PreLoadAsync(Ref<SceneObject> prefab, int count, Ref<SceneObject> newParent = {}, int yiledIntervial = 1,
                         SpawnCallback callback = {});

    /// Applies the cap and the timed destruction. The manager calls it once a frame.
    void Update();

    /// Handed to each list as that is made.
    Ref<SceneObject> parent;
    /// Whether one instance is destroyed every AutoDestoryIntervial.
    bool autoDestory;

private:
    struct Entry {
        Handle prefab;
        std::unique_ptr<PoolList> list;
    };

    PoolList* FindList(Ref<SceneObject> prefab) const;

    /// In the order of the templates' first use.
    std::vector<Entry> poolLists;
    int maxPrefabs;
    float autoDestoryIntervial;
    float autoDestoryTimer = 0;
};

}  // namespace Zanvo
