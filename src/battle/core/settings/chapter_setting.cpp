/*
 * Finds what belongs to a level: its chapter, that chapter's buffs and features, its boss, and the
 * ball weights for a wave's toughness. Level ranges go through one shared search that gives null
 * for a gap, while difficulty uses a looser one that accepts any index as long as the table has
 * entries. Raw pointers returned from here point into the settings' own vectors, so they hold only
 * while those stay unchanged. The boss lookup reads a map that Init has to fill first.
 */
#include "battle/core/settings/chapter_setting.h"

#include "battle/behaviours/buffs/buff_setting.h"
#include "battle/behaviours/features/feature_setting.h"
#include "battle/core/field/game_scene.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/render/sprite.h"

namespace fendrake::Volleron {

namespace {

/// The first entry whose range holds the value, or else the last one.
template <class Entry>
const Entry* Covering(const std::vector<Entry>& entries, int value, int Entry::*first, int Entry::*last) {
    // With the ranges 0..2 and 3..5, a value of 4 takes the second; 9 falls through to the last
    // entry, and so does -1 or a value in a gap.
    const auto found =
        std::ranges::find_if(entries, [&](const Entry& one) { return one.*first <= value && value <= one.*last; });
    return found != entries.end() ? &*found : (entries.empty() ? nullptr : &entries.back());
}

/// The first entry whose levels hold the level. Past the last entry's levels the last one goes on, so that the saved
/// level may grow beyond the table; a level that no range holds short of that has none.
template <class Entry>
const Entry* CoveringLevel(const std::vector<Entry>& entries, int level) {
    // Where ranges overlap, the earlier entry wins.
    const auto found = std::ranges::find_if(
        entries, [level](const Entry& one) { return one.StartLevelID <= level && level <= one.EndLevelID; });
    if (found != entries.end()) {
        return &*found;
    }
    // With 1..10 and 21..30, level 31 gets the second range, while 0 and 15 get null. The last
    // entry is the last in the list, not the highest, so the entries have to be in ascending order
    // for this to hold.
    return !entries.empty() && level > entries.back().EndLevelID ? &entries.back() : nullptr;
}

}  // namespace

void ChapterBuffData::Describe(Type<ChapterBuffData>& type) {
    type.Field("StartLevelID", &ChapterBuffData::StartLevelID).Field("EndLevelID", &ChapterBuffData::EndLevelID);
    type.Field("Buff", &ChapterBuffData::Buff);
}

void ChapterFeatureData::Describe(Type<ChapterFeatureData>& type) {
    type.Field("StartLevelID", &ChapterFeatureData::StartLevelID).Field("EndLevelID", &ChapterFeatureData::EndLevelID);
    type.Field("Feature", &ChapterFeatureData::Feature);
}

void ChapterData::Describe(Type<ChapterData>& type) {
    using Self = ChapterData;
    type.Field("ChapterID", &Self::ChapterID).Field("Name", &Self::Name).Field("Description", &Self::Description);
    type.Field("Scene", &Self::Scene).Field("StartLevelID", &Self::StartLevelID);
    type.Field("EndLevelID", &Self::EndLevelID).Field("UnlockSprite", &Self::UnlockSprite);
    type.Field("LockSprite", &Self::LockSprite).Field("Buff", &Self::Buff).Field("Features", &Self::Features);
}

// The level is compared as given, without taking off the chapter's StartLevelID, so the ranges in
// Buff must use the same numbering as levelID. Null comes back both for a gap and for a range
// whose own Buff is unset.
Ref<BuffSetting> ChapterData::GetBuffSetting(int levelID) const {
    const ChapterBuffData* range = CoveringLevel(Buff, levelID);
    return range ? range->Buff : nullptr;
}

Ref<FeatureSetting> ChapterData::GetFeatureSetting(int levelID) const {
    const ChapterFeatureData* range = CoveringLevel(Features, levelID);
    return range ? range->Feature : nullptr;
}

void ChapterSetting::Describe(Type<ChapterSetting>& type) {
    type.Extends<Asset>().Field("PlayCount", &ChapterSetting::PlayCount).Field("AdCount", &ChapterSetting::AdCount);
    type.Field("Chapters", &ChapterSetting::Chapters).Field("Remarks", &ChapterSetting::Remarks);
}

const ChapterData* ChapterSetting::GetChapterData(int levelID) const {
    return CoveringLevel(Chapters, levelID);
}

// Matches the ID exactly, with no fallback to the last chapter as in the search by level. Of two
// chapters with the same ID the first is found.
const ChapterData* ChapterSetting::GetChapter(int chapterId) const {
    const auto found = std::ranges::find(Chapters, chapterId, &ChapterData::ChapterID);
    return found == Chapters.end() ? nullptr : &*found;
}

void BossLevelSetting::Describe(Type<BossLevelSetting>& type) {
    using Self = BossLevelSetting;
    type.Field("ID", &Self::ID).Field("LevelID", &Self::LevelID).Field("BossTemplate", &Self::BossTemplate);
    type.Field("Hp", &Self::Hp).Field("Behavior", &Self::Behavior).Field("Features", &Self::Features);
}

void LevelSetting::Describe(Type<LevelSetting>& type) {
    type.Extends<Asset>().Field("BossLevelList", &LevelSetting::BossLevelList);
}

void LevelSetting::Init() {
    BossLevelDic.clear();
    for (const BossLevelSetting& boss : BossLevelList) {
        // The map keeps the address of the list's entry, which is why the loop variable is a
        // reference: the address of a copy would dangle. Growing or replacing BossLevelList
        // afterwards calls for another Init.
        if (!BossLevelDic.try_emplace(boss.LevelID, &boss).second) {
            throw std::runtime_error(fmt::format("level {} has two bosses", boss.LevelID));
        }
    }
}

const BossLevelSetting* LevelSetting::BossOf(int levelID) const {
    return BossLevelDic.contains(levelID) ? BossLevelDic.at(levelID) : nullptr;
}

void DynamicEnemyLevelData::Describe(Type<DynamicEnemyLevelData>& type) {
    using Self = DynamicEnemyLevelData;
    type.Field("IndexMin", &Self::IndexMin).Field("IndexMax", &Self::IndexMax);
    type.Field("EnemyLevel1", &Self::EnemyLevel1).Field("EnemyLevel2", &Self::EnemyLevel2);
    type.Field("EnemyLevel3", &Self::EnemyLevel3).Field("EnemyLevel4", &Self::EnemyLevel4);
}

void DynamicDifficultySetting::Describe(Type<DynamicDifficultySetting>& type) {
    type.Extends<Asset>().Field("DynamicEnemyLevelDatas", &DynamicDifficultySetting::DynamicEnemyLevelDatas);
}

const DynamicEnemyLevelData* DynamicDifficultySetting::GetDynamicEnemyLevelData(int hp, int dps) const {
    // The seconds that it takes to remove hp at the rate dps: 1000 at 300 gives 3.33 and so index
    // 3, which a range of 3..5 covers.
    const int index = Truncate(static_cast<float>(hp) / static_cast<float>(dps));
    return Covering(DynamicEnemyLevelDatas, index, &DynamicEnemyLevelData::IndexMin, &DynamicEnemyLevelData::IndexMax);
}

}  // namespace fendrake::Volleron
