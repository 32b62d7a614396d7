/*
 * Moves one task through its phases. Check makes the moves that follow from saved progress and
 * required tasks, while GetTask and GetReward begin and pay the task. Completing or paying it
 * calls back into TaskSystem::RefreshTask, so that tasks waiting for it can follow.
 */
#include "battle/missions/task_info.h"

#include "battle/missions/task_system.h"
#include "engine/core/log.h"

namespace fendrake::Volleron {

TaskInfo::TaskInfo(TaskData data) : Data(std::move(data)) {
    // Targets are read by index below, so a short list ends the construction with no checkers at
    // all.
    if (Data.Targets.size() < Data.Checkers.size()) {
        Log::Error("The task {} has fewer targets than checkers.", ID());
        return;
    }
    for (std::size_t index = 0; index < Data.Checkers.size(); ++index) {
        if (auto checker =
                TaskChecker::CraeteChecker(*this, Data.Checkers[index], Data.Parameters[index], Data.Targets[index])) {
            checkers.push_back(std::move(checker));
        }
    }
}

bool TaskInfo::IsShow() const {
    if (phase == TaskPhase::Reward) {
        // A collected achievement stays on the list, while a collected daily task leaves it.
        return Data.TaskType == TaskType::AchieveTask;
    }
    return phase != TaskPhase::Disable && phase != TaskPhase::Failed;
}

float TaskInfo::ProgressValue() const {
    float sum = 0;
    for (const auto& checker : checkers) {
        sum += checker->ProgressValue();
    }
    // The mean over the checkers: one at 1 and one at 0.5 give 0.75.
    return checkers.empty() ? 1 : sum / static_cast<float>(checkers.size());
}

void TaskInfo::Enable() {
    if (!listening) {
        // Set before Check, which may complete the task and call Disable at once. The check is
        // needed because the saved counts may already meet the targets, with no further event to
        // come.
        listening = true;
        std::ranges::for_each(checkers, &TaskChecker::Enable);
        Check();
    }
}

void TaskInfo::Disable() {
    listening = false;
    std::ranges::for_each(checkers, &TaskChecker::Disable);
}

void TaskInfo::Check() {
    // A reward already taken overrides every other phase. Otherwise a call makes at most one move
    // for this task itself.
    if (std::ranges::count(GetModel<TaskModel>().CompletedTasks, ID()) > 0) {
        phase = TaskPhase::Reward;
    } else if (phase == TaskPhase::Disable && CanBegin()) {
        phase = TaskPhase::Available;
    } else if (phase == TaskPhase::Progressive && std::ranges::all_of(checkers, &TaskChecker::IsCompleted)) {
        // The phase changes before RefreshTask, which checks this task again; by then it is no
        // longer Progressive, so the branch does not repeat.
        phase = TaskPhase::Completed;
        Disable();
        TaskSystem::Instance().RefreshTask();
    }
}

bool TaskInfo::GetTask() {
    if (phase != TaskPhase::Available) {
        return false;
    }
    phase = TaskPhase::Progressive;
    Enable();
    return true;
}

bool TaskInfo::GetReward() {
    if (phase != TaskPhase::Completed) {
        return false;
    }
    // Marked first, so that nothing which hears of the payment can collect it again or save it as still owed.
    phase = TaskPhase::Reward;
    GetModel<TaskModel>().CompletedTasks.push_back(ID());
    std::ranges::for_each(Data.Rewards, &TaskReward::GetReward);
    TaskSystem::Instance().RefreshTask();
    return true;
}

// Only raises the counts to their targets; the phase follows at the next Check.
void TaskInfo::Complete() {
    std::ranges::for_each(checkers, &TaskChecker::Complete);
}

void TaskInfo::ClearData() {
    std::ranges::for_each(checkers, &TaskChecker::ClearData);
}

bool TaskInfo::CanBegin() const {
    // The sizes differ when a checker could not be made. A required task that TaskSystem does not
    // hold blocks this one, but one that is completed counts even before its reward is collected.
    return checkers.size() == Data.Checkers.size() && std::ranges::all_of(Data.RequiredTasks, [](int id) {
               const Ref<TaskInfo> required = TaskSystem::Instance().GetInfo(id);
               return required && required->IsCompleted();
           });
}

}  // namespace fendrake::Volleron
