#pragma once

#include "app/app.h"
#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace fendrake::Volleron {

class CharacterBase;

/// One effect in several sizes, which picks the template that suits a target.
class AssetData : public Asset {
public:
    static void Describe(Type<AssetData>& type);

    Ref<SceneObject> Get(const CharacterBase& target) const;
    Ref<SceneObject> Get(std::size_t index) const;
    template <class T>
    Ref<T> Get(const CharacterBase& target) const {
        return Get(target) ? Get(target)->GetComponent<T>() : Ref<T>();
    }

    /// For bosses, and for whatever is no enemy.
    Ref<SceneObject> NormalAsset;
    /// For the balls, smallest first.
    std::vector<Ref<SceneObject>> IndexableAssets;
    Ref<SceneObject> FollbackAsset;

private:
    Ref<SceneObject> OrFallback(Ref<SceneObject> pick) const { return pick ? pick : FollbackAsset; }
};

}  // namespace fendrake::Volleron
