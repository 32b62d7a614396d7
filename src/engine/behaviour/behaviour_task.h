#pragma once

#include "engine/reflect/type.h"

namespace engine {

class SceneObject;

enum class TaskStatus { Inactive, Failure, Success, Running };

/// A node of a behaviour tree. Actions and conditions derive from it directly, and override the hooks.
class BehaviourTask : public Object {
public:
    /// Once for each copy of the tree, children first.
    virtual void SetUp(SceneObject& treeOwner);
    /// Starts the task unless it is running, updates it, and ends it when that gives a result. A task that is aborted
    /// from inside its own tick fails.
    TaskStatus Tick();
    /// Ends the task and those below it, if it is running.
    void Abort();
    bool IsRunning() const { return running; }

protected:
    /// The object that the tree runs on.
    SceneObject& Owner() const { return *owner; }

    virtual void OnSetUp() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}
    virtual void AbortChildren() {}

private:
    Ref<SceneObject> owner;
    bool running = false;
};

/// A task that runs its children, one at a time unless it overrides OnUpdate, and ends with the last one's result.
/// A child that it offers twice in a row waits for the next tick.
class CompositeTask : public BehaviourTask {
public:
    static void Describe(Type<CompositeTask>& type);

    void SetUp(SceneObject& treeOwner) override;

    std::vector<std::shared_ptr<BehaviourTask>> children;

protected:
    virtual int CurrentChildIndex() const = 0;
    virtual bool CanExecute() const = 0;
    virtual void OnChildExecuted(TaskStatus status) = 0;

    TaskStatus OnUpdate() override;
    void AbortChildren() override;
};

}  // namespace engine
