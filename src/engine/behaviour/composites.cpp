#include "engine/behaviour/composites.h"

namespace engine {

TaskStatus ParallelTask::OnUpdate() {
    for (std::size_t index = 0; index < children.size() && IsRunning(); ++index) {
        const TaskStatus status = finished[index] ? TaskStatus::Success : children[index]->Tick();
        if (status == TaskStatus::Failure) {
            return status;
        }
        finished[index] = status == TaskStatus::Success;
    }
    return std::ranges::count(finished, false) == 0 ? TaskStatus::Success : TaskStatus::Running;
}

void RepeaterTask::Describe(Type<RepeaterTask>& type) {
    type.Extends<CompositeTask>().Field("count", &RepeaterTask::count);
    type.Field("endOnFailure", &RepeaterTask::endOnFailure);
}

void RepeaterTask::OnStart() {
    runs = 0;
    stopped = false;
}

void RepeaterTask::OnChildExecuted(TaskStatus status) {
    ++runs;
    stopped = endOnFailure && status == TaskStatus::Failure;
}

}  // namespace engine
