#pragma once

#include "app/app.h"
#include "battle/core/settings/chapter_setting.h"
#include "framework/data/persistent/saved_values.h"

namespace fendrake::Volleron {

/// Which level a battle plays, and what that level is made of.
struct LevelData {
    explicit LevelData(int levelIndex) : LevelIndex(levelIndex), PlayCount(Key() + "_PlayCount", 0) {}

    /// Looks up the chapter, the boss and the pools.
    void Init();
    std::string Key() const { return std::to_string(LevelIndex); }
    bool IsBossLevel() const { return BossSetting != nullptr; }
    void SetBossData(const BossLevelSetting* setting) { BossSetting = setting; }

    /// In the chapter challenge, the level of the current wave.
    int LevelIndex;
    bool IsEndlessMode = false;
    bool IsNewEndlessMode = false;
    const ChapterData* Chapter = nullptr;
    const BossLevelSetting* BossSetting = nullptr;
    Ref<BuffSetting> Buff;
    Ref<FeatureSetting> Feature;
    Zanvo::sInt PlayCount;
};

/// The chapter of the saved challenge. Throws when there is no such chapter.
const ChapterData& ChallengeChapter();

}  // namespace fendrake::Volleron
