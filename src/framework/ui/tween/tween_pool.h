#pragma once

#include "framework/ui/tween/tween_base.h"

namespace Zanvo {

/// The pooled tweens of one class. They are components of the driver's object, and are never destroyed.
class TweenPoolList {
public:
    TweenPoolList(const ClassType& type, SceneObject& parent) : Type(type), Parent(parent) {}

    /// The most recently returned tween, as good as new, or else a new one.
    TweenBase& Spawn();
    /// Returns whether the tween was out.
    bool DeSpawn(TweenBase& tween);

    int Count() const { return static_cast<int>(SpawnList.size() + DeSpawnList.size()); }

private:
    const ClassType& Type;
    SceneObject& Parent;
    std::vector<Ref<TweenBase>> SpawnList;
    std::vector<Ref<TweenBase>> DeSpawnList;
};

class TweenPool {
public:
    explicit TweenPool(SceneObject& parent) : parent(parent) {}

    TweenPoolList& GetPoolList(const ClassType& type) { return PoolDic.try_emplace(&type, type, parent).first->second; }
    template <class T>
    TweenPoolList& GetPoolList() {
        return GetPoolList(ClassOf<T>());
    }

    template <class T>
    T& Spawn() {
        return static_cast<T&>(GetPoolList<T>().Spawn());
    }
    bool DeSpawn(TweenBase& tween) { return GetPoolList(tween.Class()).DeSpawn(tween); }

private:
    SceneObject& parent;
    std::unordered_map<const ClassType*, TweenPoolList> PoolDic;
};

}  // namespace Zanvo
