#pragma once

#include "battle/missions/task_checker.h"
#include "battle/missions/task_data.h"

namespace fendrake::Volleron {

/// Disable waits for required tasks, Completed for the player to collect, and Reward has been collected.
NAMED_ENUM(TaskPhase, Disable, Available, Progressive, Completed, Reward, Failed);

/// A task that the player has, or will have once those it requires are completed.
class TaskInfo : public Object {
public:
    /// A task whose checkers cannot all be made never becomes available.
    explicit TaskInfo(TaskData data);

    int ID() const { return Data.ID; }
    TaskPhase Phase() const { return phase; }
    const std::vector<std::unique_ptr<TaskChecker>>& Checkers() const { return checkers; }

    bool IsCompleted() const { return phase == TaskPhase::Completed || phase == TaskPhase::Reward; }
    /// Whether the mission window lists it.
    bool IsShow() const;
    /// 0..1.
    float ProgressValue() const;

    /// Whether its checkers are listening.
    bool IsEnable() const { return listening; }
    void Enable();
    void Disable();

    /// Moves on to the next phase, if that is due.
    void Check();
    /// Begins an available task; returns whether it did.
    bool GetTask();
    /// Pays a completed task; returns whether it did.
    bool GetReward();

    void Complete();
    void ClearData();

    const TaskData Data;

private:
    bool CanBegin() const;

    std::vector<std::unique_ptr<TaskChecker>> checkers;
    TaskPhase phase = TaskPhase::Disable;
    bool listening = false;
};

}  // namespace fendrake::Volleron
