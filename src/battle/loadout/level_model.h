#pragma once

#include "app/model/model.h"

namespace fendrake {

/// A chapter challenge that can be taken up again after the game was closed in the middle of it.
struct Resume {
    static void Describe(Type<Resume>& type);

    int ResumeChapter = 0;
    /// The chapter's term.
    std::string Name;
    /// The wave.
    int ResumeLevel = 0;
    int PlayCount = 0;
    bool IsResume = false;
};

/// How far the player has come in the three modes of battle.
class LevelModel : public Model {
public:
    static constexpr int kDailyEndlessTickets = 3;

    static void Describe(Type<LevelModel>& type);

    int GetLevel() const { return level; }
    void SetLevel(int newLevel) { level = newLevel; }
    void AddLevel() { ++level; }
    /// Keeps the better score. The save holds an int, so a larger one is kept as the largest int.
    void SetMaxScore(std::int64_t score) { MaxScore = std::max(MaxScore, Truncate(static_cast<double>(score))); }
    /// Takes an endless ticket.
    void SubCount() { --EndlessCount; }
    /// Counts a free challenge.
    void AddCount() { ++NewEndlessCount; }
    void ChapterAdd();

    void InitChapter(int chapter, std::string name);
    void SetResume(int gameLevel, int count);
    void InitIsResume() { ResumeGame.IsResume = true; }
    void InitResume() { ResumeGame.IsResume = false; }

    /// Brings the chapter progress up to `level`, given chapters with a ChapterID, StartLevelID and EndLevelID.
    void DataConver(const auto& chapters) {
        for (const auto& chapter : chapters) {
            if (level <= chapter.EndLevelID && level >= chapter.StartLevelID &&
                ChapterLevel < level - chapter.StartLevelID) {
                Chapter = chapter.ChapterID;
                ChapterLevel = level - chapter.StartLevelID;
            }
        }
    }

    /// The next level to play.
    int level = 1;
    /// Of the endless mode.
    int MaxScore = 0;
    /// The endless tickets left today.
    int EndlessCount = kDailyEndlessTickets;
    /// The challenges started for free today, and the videos watched towards another.
    int NewEndlessCount = 0;
    int NewEndlessADCount = 0;
    /// The highest chapter reached in the challenge, and the levels reached in it.
    int Chapter = 1;
    int ChapterLevel = 0;
    Resume ResumeGame;
};

}  // namespace fendrake
