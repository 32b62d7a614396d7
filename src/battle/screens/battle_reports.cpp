/*
 * Sends the battle's analytics events. A LevelReport is filled by OfBattle from the running battle
 * and goes out when Send is called, while the video events are sent at once and can take their
 * level from VideoLevelNote.
 */
#include "battle/screens/battle_reports.h"

#include "battle/core/field/volleron_scene.h"
#include "battle/screens/running_battle.h"
#include "shop/announcements.h"
#include "shop/table/game_model.h"

namespace fendrake {

using namespace RunningBattle;

// The coin count stays at its default of 0. The state is held as a view, so its text must outlive
// the report.
LevelReport LevelReport::OfBattle(int level, std::string_view state, float progress) {
    return {.level = level,
            .mode = Game().Mode,
            .state = state,
            .time = Status().Time,
            .slider = progress,
            .enemies = static_cast<int>(Volleron::VolleronScene::Ins()->EnemyList.size()),
            .score = Status().Score(),
            .buffs = Game().GetMes()};
}

void LevelReport::Send() const {
    // Padded to two digits, so level 7 goes out as "07", while the battle's own level below
    // becomes "007".
    const std::string tankLevel = fmt::format("{:02}", GetModel<GameModel>().NowTankLevel);
    Analytics().Event("Level", {"Level",   fmt::format("{:03}", level),
                                "MergeLV", tankLevel,
                                "Type",    mode,
                                "State",   state,
                                "Time",    time,
                                "Coin",    coin,
                                "Slider",  slider,
                                "Count",   enemies,
                                "Score",   score,
                                "Buff",    buffs});
}

void ReportBattleVideo(std::string_view placement, std::string_view state, const Zanvo::AnalysisValue& level,
                       std::string_view skill) {
    Analytics().Event("RewardVideo", {"Type", placement, "State", state, "Skill", skill, "Level", level});
}

std::string VideoLevelNote() {
    // Endless mode is tested first, since it reports a fixed name instead of a number.
    if (Game().Mode == Volleron::GameMode::Endless) {
        return "EndlessModel";
    }
    return std::to_string(IsChallenge() ? ChallengeLevel() : LevelIndex());
}

}  // namespace fendrake
