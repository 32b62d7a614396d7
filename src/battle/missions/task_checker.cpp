/*
 * Counts game events towards the targets of tasks. A checker is made from a name in the mission
 * table, and while enabled it listens for its event. Its handler writes the count to TaskModel and
 * then has the owning TaskInfo look at its phase. The checker itself holds no count, so making it
 * anew loses no progress.
 */
#include "battle/missions/task_checker.h"

#include "battle/missions/task_info.h"
#include "engine/core/log.h"
#include "services/analytics/analysis_manager.h"

namespace fendrake::Volleron {
namespace {

constexpr std::string_view kSuffix = "Checker";

// For UpgradeProp this gives Volleron.Game.UpgradePropChecker, the form used in the log and in
// analytics.
std::string FullName(std::string_view eventName) {
    return fmt::format("Volleron.Game.{}{}", eventName, kSuffix);
}

}  // namespace

std::unique_ptr<TaskChecker> TaskChecker::CraeteChecker(TaskInfo& info, std::string_view name,
                                                        std::vector<std::string> parameters, int target) {
    // UpgradePropChecker and UpgradeProp both end up as UpgradeProp, which must then match a
    // TaskEvent by name.
    if (name.ends_with(kSuffix)) {
        name.remove_suffix(kSuffix.size());
    }
    Log::Info("{}", FullName(name));
    const std::optional<TaskEvent> event = EnumFromName<TaskEvent>(name);
    if (!event) {
        Log::Error("Create TaskChecker : {}{} failed. \nThere is no such checker.", name, kSuffix);
        return nullptr;
    }
    return std::make_unique<TaskChecker>(info, *event, std::move(parameters), target);
}

TaskChecker::TaskChecker(TaskInfo& info, TaskEvent event, std::vector<std::string> parameters, int target)
    : Target(target), Parameters(std::move(parameters)), info(info), event(event) {}

int TaskChecker::Value() const {
    const TaskModel::Counters& counters = State();
    const auto found = counters.find(Key());
    // A count that was never written, was erased or is not a number reads as 0.
    return found == counters.end() ? 0 : ParseNumber<int>(found->second).value_or(0);
}

float TaskChecker::ProgressValue() const {
    // Testing for completion first also keeps a target of 0 away from the division. A count of 3
    // with a target of 10 gives 0.3.
    return IsCompleted() ? 1 : Clamp01(static_cast<float>(Value()) / static_cast<float>(Target));
}

void TaskChecker::Enable() {
    // The flag keeps a repeated call from adding the handler twice, which would count one event
    // twice.
    if (!listening) {
        listening = true;
        AddListener(event, Handler());
    }
}

void TaskChecker::Disable() {
    if (listening) {
        listening = false;
        // Handler() depends only on the event, so this names the same method that Enable added.
        RemoveListener(event, Handler());
    }
}

Volleron::TaskType TaskChecker::TaskType() const {
    return info.Data.TaskType;
}

TaskModel::Counters& TaskChecker::State() const {
    return GetModel<TaskModel>().TaskState[TaskType()];
}

Method TaskChecker::Handler() const {
    const bool carriesLevel = event == TaskEvent::TankLevel || event == TaskEvent::NormalModeLevel;
    return carriesLevel ? Method(&TaskChecker::OnLevelReached) : Method(&TaskChecker::OnEvent);
}

void TaskChecker::OnEvent() {
    SetValue(Truncate(Value() + 1.0));
    // The check may move the task to Completed, and Event() reports only in that phase, so it has
    // to come second.
    info.Check();
    Event();
}

void TaskChecker::Event() const {
    if (info.Phase() == TaskPhase::Completed) {
        const TaskChecker& first = *info.Checkers().front();
        Zanvo::AnalysisManager::Instance().Event(
            "Task", {"State", info.Phase(), "Targets", first.Target, "Checkers", FullName(first.Key())});
    }
}

void TaskChecker::OnLevelReached(int level) {
    // Keeps the highest level seen: after 5, a 7 is stored, and a later 4 leaves it at 7.
    SetValue(std::max(Value(), level));
    info.Check();
}

}  // namespace fendrake::Volleron
