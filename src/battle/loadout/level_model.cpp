/*
 * Names the saved fields of the player's progress and keeps the record of a challenge that can be
 * resumed. InitChapter fills that record for a new run, and SetResume later stores the wave and
 * play count and marks it as resumable.
 */
#include "battle/loadout/level_model.h"

namespace fendrake {

void Resume::Describe(Type<Resume>& type) {
    type.SavedAs("Resume");
    type.Saved("ResumeChapter", &Resume::ResumeChapter).Saved("Name", &Resume::Name);
    type.Saved("ResumeLevel", &Resume::ResumeLevel).Saved("PlayCount", &Resume::PlayCount);
    type.Saved("IsResume", &Resume::IsResume);
}

// The strings are the names in the save and may differ from the members: level is stored as
// GameLevel.
void LevelModel::Describe(Type<LevelModel>& type) {
    type.SavedAs("LevelModel");
    type.Extends<Model>().Saved("GameLevel", &LevelModel::level).Saved("MaxScore", &LevelModel::MaxScore);
    type.Saved("EndlessCount", &LevelModel::EndlessCount).Saved("NewEndlessCount", &LevelModel::NewEndlessCount);
    type.Saved("NewEndlessADCount", &LevelModel::NewEndlessADCount).Saved("Chapter", &LevelModel::Chapter);
    type.Saved("ChapterLevel", &LevelModel::ChapterLevel).Saved("ResumeGame", &LevelModel::ResumeGame);
}

void LevelModel::ChapterAdd() {
    ++Chapter;
    ChapterLevel = 1;
}

// IsResume is left as it was; SetResume turns it on and InitResume turns it off.
void LevelModel::InitChapter(int chapter, std::string name) {
    ResumeGame.ResumeChapter = chapter;
    ResumeGame.Name = std::move(name);
    // An earlier run's wave must not carry over into this one.
    ResumeGame.ResumeLevel = 1;
    ResumeGame.PlayCount = 0;
}

void LevelModel::SetResume(int gameLevel, int count) {
    ResumeGame.ResumeLevel = gameLevel;
    ResumeGame.PlayCount = count;
    InitIsResume();
}

}  // namespace fendrake
