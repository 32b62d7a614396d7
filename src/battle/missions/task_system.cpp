/*
 * Builds the missions from the table and keeps them moving. Init reads the rows into datas, makes
 * the achievements and then the day's tasks in infos, and at the end lets RefreshTask set their
 * phases. Later, tasks call RefreshTask themselves when they are completed or paid. The lookups
 * hand out references and pointers into these two lists, so they must not be kept across another
 * Init.
 */
#include "battle/missions/task_system.h"

#include "app/time/time_manager.h"
#include "engine/core/log.h"

namespace fendrake::Volleron {

void TaskSystem::Init() {
    infos.clear();
    InitData();
    CreateTasks(TaskType::AchieveTask);
    RefreshDailyTask();
    // Comes last because a task looks up those it requires in infos, so all of them have to exist
    // by now.
    RefreshTask();
}

void TaskSystem::RefreshTask() {
    // The first pass settles phases, the second begins what has become available. A task that
    // completes on the way calls RefreshTask again from inside these loops, so nothing reached
    // from here may clear infos.
    for (const auto& info : infos) {
        info->Check();
    }
    for (const auto& info : infos) {
        info->GetTask();
        if (info->Phase() == TaskPhase::Progressive) {
            // Does nothing for a task that is already listening, such as one that GetTask has just
            // begun.
            info->Enable();
        }
    }
    Check();
}

Ref<TaskInfo> TaskSystem::GetInfo(int taskID) const {
    const auto found = std::ranges::find(infos, taskID, &TaskInfo::ID);
    return found == infos.end() ? nullptr : found->get();
}

std::vector<Ref<TaskInfo>> TaskSystem::GetInfos(const Delegate<bool(const TaskInfo&)>& predicate) const {
    std::vector<Ref<TaskInfo>> found;
    for (const auto& info : infos) {
        if (predicate(*info)) {
            found.emplace_back(*info);
        }
    }
    return found;
}

const TaskData* TaskSystem::GetData(int taskID) const {
    const auto found = std::ranges::find(datas, taskID, &TaskData::ID);
    return found == datas.end() ? nullptr : &*found;
}

std::vector<const TaskData*> TaskSystem::GetDatas(const Delegate<bool(const TaskData&)>& predicate) const {
    std::vector<const TaskData*> found;
    for (const TaskData& data : datas) {
        if (predicate(data)) {
            found.push_back(&data);
        }
    }
    return found;
}

std::vector<Ref<TaskInfo>> TaskSystem::GetShowTasks(std::optional<TaskType> onlyType) const {
    std::vector<Ref<TaskInfo>> shown = GetInfos(
        [onlyType](const TaskInfo& info) { return info.IsShow() && (!onlyType || info.Data.TaskType == *onlyType); });
    // Sorts from high to low by weight, type, whole percent and negated id. Daily tasks come
    // before achievements of equal weight, and of two equal tasks 3 and 9, the 3 comes first
    // because -3 is greater than -9.
    std::ranges::sort(shown, std::greater(), [](const Ref<TaskInfo>& info) {
        const int percent = Truncate(info->ProgressValue() * 100);
        return std::tuple(GetShowWeight(*info), info->Data.TaskType, percent, -info->ID());
    });
    return shown;
}

// Puts tasks with a reward to collect on top, then those in progress, then the collected ones.
int TaskSystem::GetShowWeight(const TaskInfo& info) {
    switch (info.Phase()) {
        case TaskPhase::Completed:
            return 5;
        case TaskPhase::Progressive:
            return 4;
        case TaskPhase::Reward:
            return 3;
        default:
            return 0;
    }
}

bool TaskSystem::CheckTask() const {
    return std::ranges::count(infos, TaskPhase::Completed, &TaskInfo::Phase) > 0;
}

void TaskSystem::InitData() {
    // The table is checked before datas is cleared, so a missing one throws with the old rows
    // still in place.
    const Ref<const MissionCfg> table = GetConfig<MissionCfg>();
    if (!table) {
        throw std::runtime_error("Task data not exist!");
    }
    datas.clear();
    for (const Mission& row : table->Rows()) {
        datas.emplace_back(row);
    }
}

void TaskSystem::CreateTasks(TaskType type) {
    for (const TaskData& data : datas) {
        if (data.TaskType == type) {
            CreateTask(data);
        }
    }
}

Ref<TaskInfo> TaskSystem::CreateTask(const TaskData& data) {
    for (const int required : data.RequiredTasks) {
        if (!GetData(required)) {
            // Only logged: the task is still made, but CanBegin stays false for it, since no such
            // required task can be found.
            Log::Error("The task {} requires {}, which is not in the table.", data.ID, required);
        }
    }
    auto info = std::make_unique<TaskInfo>(data);
    // Its row in the missions window would have nothing to show, and it would count as done.
    if (info->Checkers().empty()) {
        Log::Error("MissionCfg, row {}: the task has no checker, and is left out.", data.ID);
        return {};
    }
    return infos.emplace_back(std::move(info)).get();
}

// Keeps the saved daily tasks within a day, and on another date starts over with all those in the
// table and no counts.
void TaskSystem::RefreshDailyTask() {
    TaskModel& model = GetModel<TaskModel>();
    // Emptied here and filled again below, so that only ids whose task was really made are saved.
    std::vector<int> ids = std::exchange(model.DailyTasks, {});
    const DateTime now = TimeManager::Now();
    // Any difference in date counts, an earlier date included; the time of day plays no part.
    const bool isNewDay = model.LastRefreshDailyTaskTime.Date() != now.Date();
    model.LastRefreshDailyTaskTime = now;
    if (isNewDay) {
        model.TaskState[TaskType::DailyTask].clear();
        ids.clear();
        for (const TaskData* data : GetDatas([](const TaskData& one) { return one.TaskType == TaskType::DailyTask; })) {
            ids.push_back(data->ID);
        }
    }
    for (const int id : ids) {
        const TaskData* data = GetData(id);
        // GetInfo finds ids that already have a task, so a repeated one is dropped. If 4 can be
        // made and 99 is not in the table, a saved 4, 4, 99 leaves a single 4.
        if (!data || GetInfo(id)) {
            Log::Warning("The saved daily task {} is dropped: the table has no such daily task.", id);
        } else if (CreateTask(*data)) {
            model.DailyTasks.push_back(id);
        }
    }
}

}  // namespace fendrake::Volleron
