#include "engine/behaviour/behaviour_task.h"

#include "engine/scene/scene_object.h"

namespace engine {

void BehaviourTask::SetUp(SceneObject& treeOwner) {
    owner = treeOwner;
    OnSetUp();
}

TaskStatus BehaviourTask::Tick() {
    if (!std::exchange(running, true)) {
        PrepareRun();
        OnStart();
    }
    const TaskStatus status = running ? OnUpdate() : TaskStatus::Failure;
    if (!running) {
        return TaskStatus::Failure;
    }
    if (status != TaskStatus::Running) {
        Abort();
    }
    return status;
}

void BehaviourTask::Abort() {
    if (std::exchange(running, false)) {
        AbortChildren();
        OnEnd();
    }
}

void BehaviourTask::Reset() {
    Abort();
    ResetChildren();
    OnReset();
}

void CompositeTask::Describe(Type<CompositeTask>& type) {
    type.Extends<BehaviourTask>().Children("children", &CompositeTask::children);
    type.Field("abortType", &CompositeTask::abortType);
}

void CompositeTask::SetUp(SceneObject& treeOwner) {
    for (const auto& child : children) {
        child->SetUp(treeOwner);
        const auto* composite = dynamic_cast<const CompositeTask*>(child.get());
        isCondition.push_back(abortType != AbortType::None && dynamic_cast<const ConditionalTask*>(child.get()));
        isGuard.push_back(composite && composite->Aborts(AbortType::LowerPriority));
    }
    BehaviourTask::SetUp(treeOwner);
}

void CompositeTask::PrepareRun() {
    if (!std::exchange(resumed, false)) {
        watched.clear();
    }
}

TaskStatus CompositeTask::OnUpdate() {
    GoBackToChangedCondition();
    TaskStatus status = TaskStatus::Success;
    for (int previous = -1; !children.empty() && IsRunning() && CanExecute();) {
        const int index = CurrentChildIndex();
        if (index == std::exchange(previous, index)) {
            return TaskStatus::Running;
        }
        if (status = children.at(index)->Tick(); status == TaskStatus::Running) {
            break;
        }
        Watch(index, status);
        OnChildExecuted(status);
    }
    return status;
}

void CompositeTask::Watch(int index, TaskStatus status) {
    if (isCondition.at(index) || isGuard.at(index)) {
        std::erase_if(watched, [index](const Watched& child) { return child.index == index; });
        watched.push_back({index, status});
    }
}

void CompositeTask::GoBackToChangedCondition() {
    const int running = CurrentChildIndex();
    if (watched.empty() || running < 0 || running >= std::ssize(children) || !children[running]->IsRunning()) {
        return;
    }
    std::ranges::sort(watched, {}, &Watched::index);
    for (std::size_t at = 0; at < watched.size() && watched[at].index < running; ++at) {
        const int index = watched[at].index;
        if (isCondition[index] ? Aborts(AbortType::Self) && HasChanged(watched[at]) : GuardHasChanged(index)) {
            GoBackTo(index);
            return;
        }
    }
}

bool CompositeTask::HasChanged(const Watched& condition) {
    BehaviourTask& task = *children[condition.index];
    const TaskStatus now = task.Tick();
    task.Abort();
    return now != condition.status;
}

bool CompositeTask::GuardHasChanged(int index) {
    auto& guard = static_cast<CompositeTask&>(*children[index]);
    for (const Watched& child : guard.watched) {
        if (guard.isCondition[child.index] && guard.HasChanged(child)) {
            guard.GoBackTo(child.index);
            return true;
        }
    }
    return false;
}

void CompositeTask::GoBackTo(int index) {
    const int running = CurrentChildIndex();
    if (IsRunning() && running >= 0 && running < std::ssize(children)) {
        children[running]->Abort();
    }
    std::erase_if(watched, [index](const Watched& child) { return child.index >= index; });
    resumed = !IsRunning();
    OnConditionalAbort(index);
}

void CompositeTask::AbortChildren() {
    for (const auto& child : children) {
        child->Abort();
    }
}

void CompositeTask::ResetChildren() {
    watched.clear();
    resumed = false;
    for (const auto& child : children) {
        child->Reset();
    }
}

}  // namespace engine
