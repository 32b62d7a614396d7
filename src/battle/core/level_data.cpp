/*
 * Resolves a level index into its chapter, its boss entry and the pools of buffs and features that
 * the battle draws from. The mode flags choose the pools, so they have to be set before `Init`
 * runs.
 */
#include "battle/core/level_data.h"

#include "battle/behaviours/buffs/buff_setting.h"
#include "battle/behaviours/features/feature_setting.h"
#include "battle/loadout/level_model.h"

namespace fendrake::Volleron {

void LevelData::Init() {
    Chapter = ChapterSetting::Ins()->GetChapterData(LevelIndex);
    BossSetting = LevelSetting::Ins()->BossOf(LevelIndex);
    if (IsEndlessMode) {
        Buff = BuffSetting::Ins();
        Feature = FeatureSetting::Ins();
    } else if (IsNewEndlessMode) {
        // The saved challenge replaces the chapter found by index, and its first level supplies
        // the features.
        Chapter = &ChallengeChapter();
        Buff = BuffSetting::Ins();
        Feature = Chapter->GetFeatureSetting(Chapter->StartLevelID);
    } else {
        Buff = Chapter->GetBuffSetting(LevelIndex);
        Feature = Chapter->GetFeatureSetting(LevelIndex);
    }
}

const ChapterData& ChallengeChapter() {
    const int id = GetModel<LevelModel>().ResumeGame.ResumeChapter;
    const ChapterData* chapter = ChapterSetting::Ins()->GetChapter(id);
    return chapter ? *chapter : throw std::out_of_range(fmt::format("there is no chapter {}", id));
}

}  // namespace fendrake::Volleron
