#pragma once

#include "app/config/reward_tables.h"
#include "battle/missions/task_model.h"

namespace fendrake::Volleron {

struct TaskReward {
    /// The one item that pays anything.
    static constexpr int kDiamonds = 1;

    void GetReward() const;

    int ItemID = 0;
    int Amount = 0;
};

/// A task as the mission table defines it.
struct TaskData {
    explicit TaskData(const Mission& row);

    int ID;
    Volleron::TaskType TaskType;
    std::string Icon;
    std::string Name;
    /// A term, whose parameter "level" is the first target.
    std::string Description;
    std::vector<int> RequiredTasks;
    /// These three have an entry for each checker.
    std::vector<std::string> Checkers;
    std::vector<std::vector<std::string>> Parameters;
    std::vector<int> Targets;
    std::array<TaskReward, 4> Rewards;
};

}  // namespace fendrake::Volleron
