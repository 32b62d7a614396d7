#include "engine/behaviour/behaviour_task.h"

#include "engine/scene/scene_object.h"

namespace engine {

void BehaviourTask::SetUp(SceneObject& treeOwner) {
    owner = treeOwner;
    OnSetUp();
}

TaskStatus BehaviourTask::Tick() {
    if (!std::exchange(running, true)) {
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

void CompositeTask::Describe(Type<CompositeTask>& type) {
    type.Extends<BehaviourTask>().Children("children", &CompositeTask::children);
}

void CompositeTask::SetUp(SceneObject& treeOwner) {
    for (const auto& child : children) {
        child->SetUp(treeOwner);
    }
    BehaviourTask::SetUp(treeOwner);
}

TaskStatus CompositeTask::OnUpdate() {
    TaskStatus status = TaskStatus::Success;
    for (int previous = -1; !children.empty() && IsRunning() && CanExecute();) {
        const int index = CurrentChildIndex();
        if (index == std::exchange(previous, index)) {
            return TaskStatus::Running;
        }
        if (status = children.at(index)->Tick(); status == TaskStatus::Running) {
            break;
        }
        OnChildExecuted(status);
    }
    return status;
}

void CompositeTask::AbortChildren() {
    for (const auto& child : children) {
        child->Abort();
    }
}

}  // namespace engine
