#pragma once

#include "battle/missions/task_info.h"

namespace fendrake::Volleron {

/// The missions: achievements, which are kept for good, and daily tasks, whose counts start over at the first launch
/// of each day.
class TaskSystem : public Singleton<TaskSystem> {
public:
    /// Builds the tasks from the table and the saved game. Throws when there is no table.
    void Init();
    /// Moves every task on as far as it can go.
    void RefreshTask();

    /// Empty when there is no such task today.
    Ref<TaskInfo> GetInfo(int taskID) const;
    std::vector<Ref<TaskInfo>> GetInfos(const Delegate<bool(const TaskInfo&)>& predicate) const;
    /// Null when the table has no such task.
    const TaskData* GetData(int taskID) const;
    std::vector<const TaskData*> GetDatas(const Delegate<bool(const TaskData&)>& predicate) const;

    /// The mission window's list: what can be collected, what is under way, what has been collected. Within each, daily
    /// tasks come first, and those nearest to their target.
    std::vector<Ref<TaskInfo>> GetShowTasks(std::optional<TaskType> onlyType = {}) const;
    static int GetShowWeight(const TaskInfo& info);
    /// Whether a reward waits to be collected.
    bool CheckTask() const;

    /// Raised after every refresh.
    Multicast<> Check;

private:
    void InitData();
    void CreateTasks(TaskType type);
    Ref<TaskInfo> CreateTask(const TaskData& data);
    void RefreshDailyTask();

    std::vector<TaskData> datas;
    std::vector<std::unique_ptr<TaskInfo>> infos;
};

}  // namespace fendrake::Volleron
