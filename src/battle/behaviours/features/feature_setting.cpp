/*
 * Lists for the type system the fields of a special ball's kind and of the weighted pools it is
 * drawn from, and copies a drawn kind onto the enemy data of a ball.
 */
#include "battle/behaviours/features/feature_setting.h"

#include "battle/combatants/enemy/enemy_data.h"

namespace fendrake::Volleron {

void FeatureEnemyData::Describe(Type<FeatureEnemyData>& type) {
    using Self = FeatureEnemyData;
    type.Extends<Asset>().Field("Features", &Self::Features).Field("Avatar", &Self::Avatar);
    type.Field("EnableChangeColor", &Self::EnableChangeColor).Field("Level", &Self::Level);
    type.Field("AllowSplit", &Self::AllowSplit).Field("InheritFeature", &Self::InheritFeature);
}

// Level stays behind, so whoever calls this has to deal with the size itself.
void FeatureEnemyData::ApplyTo(EnemyData& ball) const {
    ball.AddFeatures(Features);
    ball.Avatar = Avatar;
    ball.EnableChangeColor = EnableChangeColor;
    ball.AllowSplit = AllowSplit;
    ball.InheritFeature = InheritFeature;
}

// The struct adds no members of its own: these come from WeightData and are listed under this
// type.
void FeaturePoolData::Describe(Type<FeaturePoolData>& type) {
    type.Field("Data", &FeaturePoolData::data).Field("Weight", &FeaturePoolData::Weight);
    type.Field("Count", &FeaturePoolData::Count);
}

void FeatureSetting::Describe(Type<FeatureSetting>& type) {
    type.Extends<Asset>().Field("CalcCount", &FeatureSetting::CalcCount);
    type.Field("EndlessFeatureEnemies", &FeatureSetting::EndlessFeatureEnemies);
    type.Field("LevelFeatureEnemies", &FeatureSetting::LevelFeatureEnemies);
}

}  // namespace fendrake::Volleron
