#pragma once

#include "battle/behaviours/features/feature_base.h"
#include "battle/core/game_enums.h"
#include "battle/core/tables/weight_data_setting.h"
#include "engine/render/sprite.h"

namespace fendrake::Volleron {

/// A kind of special ball: its features and its look.
class FeatureEnemyData : public Asset {
public:
    static void Describe(Type<FeatureEnemyData>& type);

    /// Everything but the level.
    void ApplyTo(EnemyData& ball) const;

    std::vector<Ref<FeatureBase>> Features;
    Ref<Sprite> Avatar;
    bool EnableChangeColor = false;
    /// 0 leaves the ball its own size.
    int Level = 0;
    bool AllowSplit = false;
    bool InheritFeature = false;
};

struct FeaturePoolData : WeightData<FeatureEnemyData> {
    static void Describe(Type<FeaturePoolData>& type);
};

/// The pools that a wave's special ball is drawn from.
class FeatureSetting : public WeightDataSetting<FeatureSetting> {
public:
    static void Describe(Type<FeatureSetting>& type);

    using WeightedDraw::GetData;
    Ref<FeatureEnemyData> GetData(GameMode mode, bool remove) {
        return GetData(mode == GameMode::Endless ? EndlessFeatureEnemies : LevelFeatureEnemies, remove);
    }

    std::vector<FeaturePoolData> EndlessFeatureEnemies;
    std::vector<FeaturePoolData> LevelFeatureEnemies;
};

}  // namespace fendrake::Volleron
