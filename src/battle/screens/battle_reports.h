#pragma once

#include "battle/core/game_enums.h"
#include "services/analytics/analysis_params.h"

// The analytics events of the battle's screens.
namespace fendrake {

/// A turning point of a battle.
struct LevelReport {
    /// With the running battle's mode, time, enemies, score and buffs.
    static LevelReport OfBattle(int level, std::string_view state, float progress);

    void Send() const;

    int level = 0;
    Volleron::GameMode mode{};
    std::string_view state;
    Zanvo::AnalysisValue time = 0;
    Zanvo::AnalysisValue coin = 0;
    Zanvo::AnalysisValue slider = 0;
    int enemies = 0;
    std::int64_t score = 0;
    std::string buffs = "null";
};

/// `state` is "Click" or "Ready", or for want of a video "UNClick" or "UNReady".
void ReportBattleVideo(std::string_view placement, std::string_view state, const Zanvo::AnalysisValue& level,
                       std::string_view skill = "null");

/// How a video's events name the level that is being played.
std::string VideoLevelNote();

}  // namespace fendrake
