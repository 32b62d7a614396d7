/*
 * Chooses an effect template, either by a target's kind and level or by a plain index.
 */
#include "battle/core/settings/asset_data.h"

#include "battle/combatants/enemy/enemy_data.h"
#include "battle/combatants/parts/character_base.h"

namespace fendrake::Volleron {

void AssetData::Describe(Type<AssetData>& type) {
    type.Extends<Asset>().Field("NormalAsset", &AssetData::NormalAsset);
    type.Field("IndexableAssets", &AssetData::IndexableAssets).Field("FollbackAsset", &AssetData::FollbackAsset);
}

Ref<SceneObject> AssetData::Get(const CharacterBase& target) const {
    const Ref<EnemyData> enemy = target.GetEnemyData();
    if (!enemy || enemy->EnemyType == EnemyType::Boss) {
        return OrFallback(NormalAsset);
    }
    // Levels count from 1, so level 1 takes entry 0; level 0 would wrap to a huge index and end at
    // the fallback.
    const std::size_t index = enemy->Level() - 1;
    return OrFallback(index < IndexableAssets.size() ? IndexableAssets[index] : nullptr);
}

// An entry inside the list is returned as it stands, even when it is null.
Ref<SceneObject> AssetData::Get(std::size_t index) const {
    return index < IndexableAssets.size() ? IndexableAssets[index] : OrFallback(NormalAsset);
}

}  // namespace fendrake::Volleron
