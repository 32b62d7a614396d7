#pragma once

#include "app/model/model.h"
#include "engine/core/date_time.h"

namespace fendrake::Volleron {

NAMED_ENUM(TaskType, AchieveTask = 1, DailyTask);

/// What is saved of the missions. Their phases are worked out from this at each start.
class TaskModel : public Model {
public:
    /// Decimal numbers, by the name of the event that they count.
    using Counters = OrderedMap<std::string, std::string>;

    static void Describe(Type<TaskModel>& type) {
        type.SavedAs("TaskModel");
        type.Extends<Model>().Saved("TaskState", &TaskModel::TaskState);
        type.Saved("CompletedTasks", &TaskModel::CompletedTasks).Saved("DailyTasks", &TaskModel::DailyTasks);
        type.Saved("LastRefreshDailyTaskTime", &TaskModel::LastRefreshDailyTaskTime);
    }

    OrderedMap<TaskType, Counters> TaskState{{TaskType::AchieveTask, {}}, {TaskType::DailyTask, {}}};
    /// Those whose reward was taken. A daily task stays here on later days too.
    std::vector<int> CompletedTasks;
    std::vector<int> DailyTasks;
    DateTime LastRefreshDailyTaskTime;
};

}  // namespace fendrake::Volleron
