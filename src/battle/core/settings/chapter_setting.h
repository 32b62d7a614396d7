#pragma once

#include "app/config/setting_base.h"
#include "engine/core/ordered_map.h"

namespace engine {
class BehaviourAsset;
class SceneObject;
class Sprite;
}  // namespace engine

// What the levels are made of: their chapters, their bosses and their difficulty.
namespace fendrake::Volleron {

class BuffSetting;
class FeatureBase;
class FeatureSetting;
class GameScene;

struct ChapterBuffData {
    static void Describe(Type<ChapterBuffData>& type);

    int StartLevelID = 0;
    int EndLevelID = 0;
    Ref<BuffSetting> Buff;
};

struct ChapterFeatureData {
    static void Describe(Type<ChapterFeatureData>& type);

    int StartLevelID = 0;
    int EndLevelID = 0;
    Ref<FeatureSetting> Feature;
};

/// Level ranges include both their ends. Past the last range the last one goes on; a level between ranges has none.
struct ChapterData {
    static void Describe(Type<ChapterData>& type);

    Ref<BuffSetting> GetBuffSetting(int levelID) const;
    Ref<FeatureSetting> GetFeatureSetting(int levelID) const;

    int ChapterID = 0;
    std::string Name;
    std::string Description;
    Ref<GameScene> Scene;
    int StartLevelID = 0;
    int EndLevelID = 0;
    Ref<Sprite> UnlockSprite;
    Ref<Sprite> LockSprite;
    std::vector<ChapterBuffData> Buff;
    std::vector<ChapterFeatureData> Features;
};

class ChapterSetting : public SettingBase<ChapterSetting> {
public:
    static void Describe(Type<ChapterSetting>& type);

    /// The chapter of a level; the last one for a level beyond them all, and null for one that none holds short of
    /// that.
    const ChapterData* GetChapterData(int levelID) const;
    /// Null when there is none.
    const ChapterData* GetChapter(int chapterId) const;

    /// Free challenges a day, and the videos that a further one costs.
    int PlayCount = 0;
    int AdCount = 0;
    std::vector<ChapterData> Chapters;
    std::string Remarks;
};

struct BossLevelSetting {
    static void Describe(Type<BossLevelSetting>& type);

    int ID = 0;
    int LevelID = 0;
    Ref<SceneObject> BossTemplate;
    int Hp = 0;
    Ref<BehaviourAsset> Behavior;
    std::vector<Ref<FeatureBase>> Features;
};

class LevelSetting : public SettingBase<LevelSetting> {
public:
    static void Describe(Type<LevelSetting>& type);

    /// Null for an ordinary level.
    const BossLevelSetting* BossOf(int levelID) const;

    std::vector<BossLevelSetting> BossLevelList;
    OrderedMap<int, const BossLevelSetting*> BossLevelDic;

private:
    void Init() override;
};

/// The weights of the four ball sizes for a range of seconds that a wave would take to shoot down.
struct DynamicEnemyLevelData {
    static void Describe(Type<DynamicEnemyLevelData>& type);

    int IndexMin = 0;
    int IndexMax = 0;
    int EnemyLevel1 = 0;
    int EnemyLevel2 = 0;
    int EnemyLevel3 = 0;
    int EnemyLevel4 = 0;
};

class DynamicDifficultySetting : public SettingBase<DynamicDifficultySetting> {
public:
    static void Describe(Type<DynamicDifficultySetting>& type);

    /// The last entry when none fits; null when there are none.
    const DynamicEnemyLevelData* GetDynamicEnemyLevelData(int hp, int dps) const;

    std::vector<DynamicEnemyLevelData> DynamicEnemyLevelDatas;
};

}  // namespace fendrake::Volleron
