#include "battle/combatants/enemy/enemy_data.h"

namespace fendrake::Volleron {

void EnemyData::AddFeatures(std::span<const Ref<FeatureBase>> assets) {
    for (const Ref<FeatureBase>& asset : assets) {
        if (asset) {
            // Points at the asset without owning it; a feature made during the battle is owned by those that list it.
            Features.emplace_back(std::shared_ptr<void>(), asset.Get());
        }
    }
}

}  // namespace fendrake::Volleron
