#pragma once

#include "battle/combatants/parts/character_data.h"

namespace engine {
class BehaviourAsset;
class Sprite;
}  // namespace engine

namespace fendrake::Volleron {

class FeatureBase;

NAMED_ENUM(EnemyType, Normal = 0, Boss = 10);
NAMED_ENUM(EnemySpawnType, Normal, EnemySplit, BehaviourSpawn);

/// A ball. Its level is its size, from 1 to 4, and picks its template.
class EnemyData : public CharacterData {
public:
    std::string_view Type() const override { return "Enemy"; }

    int Level() const { return EnemyType == EnemyType::Normal ? ID : level; }
    void SetLevel(int value) { (EnemyType == EnemyType::Normal ? ID : level) = value; }
    /// Adds authored features, which outlive every enemy. Empty ones are passed over.
    void AddFeatures(std::span<const Ref<FeatureBase>> assets);

    Volleron::EnemyType EnemyType = EnemyType::Normal;
    EnemySpawnType SpawnType = EnemySpawnType::Normal;
    /// With that of all the pieces it splits into.
    int TotalHp = 0;
    /// In place of the template's picture.
    Ref<Sprite> Avatar;
    /// Whether its colour follows its hit points.
    bool EnableChangeColor = true;
    bool AllowSplit = false;
    /// Whether its halves have its features.
    bool InheritFeature = false;
    std::vector<Ref<BuffDataSetting>> DropBuffs;
    Ref<BehaviourAsset> Behavior;
    std::vector<std::shared_ptr<FeatureBase>> Features;

private:
    int level = 0;
};

/// A boss, whose template is set rather than looked up.
class BossData : public EnemyData {
public:
    BossData() { EnemyType = EnemyType::Boss; }

    std::string_view Type() const override { return "Boss"; }
    std::string TemplatePath() const override { return fmt::format("{0}/{0}_{1:02}", Type(), ID); }
};

}  // namespace fendrake::Volleron
