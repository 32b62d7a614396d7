#pragma once

#include "app/events/task_event.h"
#include "battle/missions/task_model.h"

namespace fendrake::Volleron {

class TaskInfo;

/// Counts one kind of event towards a task's target. The count is saved, and shared by all checkers of that event
/// whose tasks are of the same type, so a chain of tasks carries on where the last one ended.
class TaskChecker : public Base {
public:
    /// A checker is named like its event, with or without "Checker" behind. Any other name is logged and gives null.
    static std::unique_ptr<TaskChecker> CraeteChecker(TaskInfo& info, std::string_view name,
                                                      std::vector<std::string> parameters, int target);

    TaskChecker(TaskInfo& info, TaskEvent event, std::vector<std::string> parameters, int target);

    /// The one event that it counts.
    std::vector<TaskEvent> Events() const { return {event}; }
    TaskInfo& Info() const { return info; }
    Volleron::TaskType TaskType() const;

    std::string Key() const { return EnumName(event); }
    int Value() const;
    void SetValue(int value) { State()[Key()] = std::to_string(value); }
    void Complete() { SetValue(Target); }
    void ClearData() { State().erase(Key()); }

    bool IsCompleted() const { return Value() >= Target; }
    /// 0..1.
    float ProgressValue() const;
    /// "3 / 10".
    std::string PrograssString() const { return fmt::format("{} / {}", std::min(Value(), Target), Target); }

    bool IsEnable() const { return listening; }
    void Enable();
    void Disable();

    const int Target;
    const std::vector<std::string> Parameters;

private:
    TaskModel::Counters& State() const;
    Method Handler() const;
    void OnEvent();
    void OnLevelReached(int level);
    /// Reports the task to analytics once it is completed.
    void Event() const;

    TaskInfo& info;
    TaskEvent event;
    bool listening = false;
};

}  // namespace fendrake::Volleron
